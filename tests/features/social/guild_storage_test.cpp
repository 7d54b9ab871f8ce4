/*
 * Drives the guild window through its CK, DH, FL and LL tabs, and the blessing tips on the HUD,
 * checking both what is shown and which requests go out. The fixture tests push server messages or
 * set guild data directly, tap nodes by path, then read node text and the Sent() log. The filter
 * list and the merit bar are also checked as plain functions, without a window. The practice tests
 * send their requests to a practice server and poll until the client's data changes. State sits in
 * singletons such as GuildCtrl and RoleData, so GuildStorageTest puts role, post and warehouse in
 * place before a page opens.
 */
#include <string>
#include <vector>

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/hud/hud_api.h"
#include "features/hud/hud_tip.h"
#include "features/hud/mainui_icon.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/model/guild_data_const.h"
#include "features/social/guild/storage/guild_exchange_page.h"
#include "features/social/guild/storage/guild_fuli_page.h"
#include "features/social/guild/storage/guild_lingyu_page.h"
#include "features/social/guild/storage/guild_storage.h"
#include "features/social/guild/storage/guild_storage_page.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/game_net.h"
#include "framework/language.h"
#include "player/guild/guild_posts.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/guild_storage.h"
#include "support/client_fixture.h"
#include "support/item_fixture.h"
#include "support/scene_fixture.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kOwnGuild = 7;

GuildCtrl& Ctrl() { return GuildCtrl::Instance(); }

// Equipment by (grade, colour, class): a helm of any class, and class-1 mail.
constexpr int kHelm3Green = 512;     // 3, 1, any
constexpr int kMail3Blue = 1113;     // 3, 2, class 1
constexpr int kHelm3Pink = 517;      // 3, 6, any
constexpr int kGreaves4Blue = 2519;  // 4, 2, any
constexpr int kMail4Purple = 1120;   // 4, 3, class 1
constexpr int kMail5Purple = 1126;   // 5, 3, class 1

// Warehouse indices run from 0 in the order of the list. On the unfiltered page the exchange item
// takes grid cell 0, so a piece sits one cell further on: kMail3Blue has index 1 and is drawn in
// ph_storge_grid_2. Tests that tap a cell and then check a storge_index depend on this shift, and
// reordering the list changes their expected numbers.
std::vector<GuildStorgeCell> Stock() {
  std::vector<GuildStorgeCell> cells;
  int index = 0;
  for (const int item :
       {kHelm3Green, kMail3Blue, kHelm3Pink, kGreaves4Blue, kMail4Purple, kMail5Purple}) {
    cells.push_back({.index = index++, .item_id = item, .num = 1});
  }
  return cells;
}

// A member of guild 7 whose warehouse holds the stock above.
class GuildStorageTest : public ItemTest {
 protected:
  // Membership is written to both the role and the guild data before the warehouse is pushed. The
  // post starts as CHENG_YUAN, which doesn't get the batch button, so a test of officers' actions
  // has to raise it.
  void SetUp() override {
    ItemTest::SetUp();
    RoleData& role = RoleData::Instance();
    // The leader tests compare this id with tuanzhang_uid: 1001 there makes this role the leader,
    // 2002 makes it someone else.
    role.SetMainRoleVoValue(&RoleVo::role_id, int64_t{1001});
    role.SetMainRoleVoValue(&RoleVo::level, 60);
    role.SetMainRoleVoValue(&RoleVo::guild_id, kOwnGuild);
    SetPost(GUILD_POST::CHENG_YUAN);
    Ctrl().Data().GUILDVO.guild_id = kOwnGuild;
    // Ten cells are open but six are filled, so the open count and the stock can be told apart.
    Push(SCGuildStorgeInfo{.open_grid_count = 10, .item_list = Stock(), .guild_storage_score = 90});
  }

  // The post is held in two places, the role's values and the guild data, and both are set so they
  // can't disagree. It redraws nothing: a page that is already open needs a flush before its
  // buttons follow the new post.
  static void SetPost(int post) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_post, post);
    Ctrl().Data().GUILDVO.guild_post = post;
  }

  // Clearing the log after the wait drops the requests that opening the page sends, so a test's
  // counts start from zero with its own taps.
  void OpenAt(int tab) {
    Ctrl().Open(tab);
    Wait(0.5);
    Sent().Clear();
  }

  // Keeps the order of the list, so comparing the result checks the order of the items as well as
  // which ones are there.
  static std::vector<int> Ids(const std::vector<ItemDataWrapper>& list) {
    std::vector<int> ids;
    for (const ItemDataWrapper& item : list) ids.push_back(item.item_id);
    return ids;
  }

  // The index is the position on the page, with 0 for the exchange item, not the warehouse index.
  // The page must be open, as the node is dereferenced without a check; a node of another type
  // makes the cast throw std::bad_cast.
  static BaseCell& Cell(int index) {
    return dynamic_cast<BaseCell&>(*FindNode(Format("GuildView/ph_storge_grid_%d", index)));
  }
};

TEST_F(GuildStorageTest, FiltersKeepTheExchangeItemFirstAndEveryMatchAfterIt) {
  // The exchange item comes from the configuration, so its id is read here instead of being
  // written into the table. The assertion stops the test early if there is no such item, since
  // each row below begins with it.
  const int exchange = Ctrl().Data().GetGuildConvertItem().item_id;
  ASSERT_GT(exchange, 0);
  struct Case {
    GuildStorageFilter filter;
    std::vector<int> shown;
  };
  // Grade and colour match exactly and are not minimums: grade 3 leaves out the grade 4 and 5
  // pieces, and colour 3 leaves out the pink helm of colour 6. With both set a piece must meet
  // both, so grade 5 with colour 6 matches nothing and the exchange item stands alone.
  const std::vector<Case> cases = {
      {{},
       {exchange, kHelm3Green, kMail3Blue, kHelm3Pink, kGreaves4Blue, kMail4Purple, kMail5Purple}},
      // A grade or colour below 3 is no filter.
      {{.grade = 2, .color = 2},
       {exchange, kHelm3Green, kMail3Blue, kHelm3Pink, kGreaves4Blue, kMail4Purple, kMail5Purple}},
      {{.grade = 3}, {exchange, kHelm3Green, kMail3Blue, kHelm3Pink}},
      {{.color = 3}, {exchange, kMail4Purple, kMail5Purple}},
      {{.grade = 4, .color = 3}, {exchange, kMail4Purple}},
      {{.grade = 3, .color = 6}, {exchange, kHelm3Pink}},
      {{.grade = 5, .color = 6}, {exchange}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(Format("grade %d colour %d", test.filter.grade, test.filter.color));
    EXPECT_EQ(Ids(GuildStorageGridList(Ctrl().Data(), test.filter)), test.shown);
  }
}

TEST_F(GuildStorageTest, OpenCellsStopAtTheCountAndNeverPassTheGrid) {
  OpenAt(GuildViewIndex::CK);
  // The open count covers stored pieces and leaves out the exchange cell at 0. A count of 10
  // therefore opens cells 1 to 10, and cell 11 is the first locked one.
  EXPECT_TRUE(Cell(10).IsOpen());
  EXPECT_FALSE(Cell(11).IsOpen());
  Tap("GuildView/ph_storge_grid_12");
  EXPECT_TRUE(Shows(Lang("Guild", "OpenGuildCkTip")));

  // A count beyond the grid opens every cell the grid has, and no more.
  GuildStorageGrid grid;
  grid.CreateCells(GuildStorageGrid::kCells);
  // Counts just under, at and far over the grid's size are tried. As cell 0 is open on top of the
  // count, 199 is already expected to unlock the last cell.
  for (const int count : {199, 200, 5000}) {
    grid.SetOpenCount(count);
    EXPECT_FALSE(grid.IsLocked(GuildStorageGrid::kCells - 1)) << count;
  }
  // A negative count behaves as zero: the exchange cell stays open and the first storage cell is
  // locked.
  grid.SetOpenCount(-4);
  EXPECT_FALSE(grid.IsLocked(0));
  EXPECT_TRUE(grid.IsLocked(1));
}

TEST_F(GuildStorageTest, OnlyOfficersManageAndADiscardAsksWithTheCountFirst) {
  OpenAt(GuildViewIndex::CK);
  EXPECT_FALSE(IsShown("GuildView/btn_batch_gongxian"));
  SetPost(GUILD_POST::FU_TUANGZHANG);
  // The page was drawn for an ordinary member, so it has to be flushed for the new post to bring
  // up the batch button.
  Ctrl().GuildViewFlush(GuildViewIndex::CK);
  Wait(0.2);
  ASSERT_TRUE(IsShown("GuildView/btn_batch_gongxian"));

  // Batch mode comes up on the first colour of the list, its pieces marked.
  Tap("GuildView/btn_batch_gongxian");
  Wait(0.2);
  // The colour filter now stands at 3, which leaves the exchange item in cell 0 and the two purple
  // pieces in cells 1 and 2. Those two are the marked pieces counted in the question below.
  EXPECT_EQ(TextOf("GuildView/lbl_pinjie_name"), Lang("Guild", "GuildPinJieName.3"));
  Tap("GuildView/btn_ck_destroy");
  // The first tap may only ask. The request has to wait for the confirmation, since a discard
  // names pieces that leave the warehouse.
  EXPECT_EQ(Sent().Count<CSGuildStorgeDiscardItem>(), 0);
  ASSERT_TRUE(Shows(PlainTextOf(Lang("Guild", "DestroyConfirm", 2))));
  Tap("Alert/btn_ok");
  ASSERT_EQ(Sent().Count<CSGuildStorgeDiscardItem>(), 1);
  const CSGuildStorgeDiscardItem sent = *Sent().Last<CSGuildStorgeDiscardItem>();
  EXPECT_EQ(sent.item_count, 2);
  ASSERT_EQ(sent.item_list.size(), 2u);
  // The request carries warehouse indices, not places in the filtered view: the purple mails are
  // drawn in cells 1 and 2 but are stored at 4 and 5. Sending the drawn positions would name other
  // pieces.
  EXPECT_EQ(sent.item_list[0].storge_index, 4);
  EXPECT_EQ(sent.item_list[0].item_id, kMail4Purple);
  EXPECT_EQ(sent.item_list[1].storge_index, 5);
  EXPECT_EQ(sent.item_list[1].item_id, kMail5Purple);

  // The exchange cell is never discarded; an empty choice asks for one.
  Tap("GuildView/ph_storge_grid_0");
  Tap("GuildView/btn_ck_destroy");
  EXPECT_TRUE(Shows(Lang("Guild", "DestroyConvert")));
  // A second tap takes a mark off. Cell 0 is cleared first, then the two pieces marked on entry,
  // which leaves an empty choice.
  Tap("GuildView/ph_storge_grid_0");
  Tap("GuildView/ph_storge_grid_1");
  Tap("GuildView/ph_storge_grid_2");
  Tap("GuildView/btn_ck_destroy");
  EXPECT_TRUE(Shows(Lang("Guild", "DestroyTips")));
  // Still the one request confirmed earlier: neither refusal sent anything.
  EXPECT_EQ(Sent().Count<CSGuildStorgeDiscardItem>(), 1);
}

// Leaving batch mode clears the marks and puts every filter back to none.
TEST_F(GuildStorageTest, LeavingBatchModeClearsTheMarksAndEveryFilter) {
  // The post is set before the page opens, so the batch button is there from the first draw and no
  // flush is needed.
  SetPost(GUILD_POST::TUANGZHANG);
  OpenAt(GuildViewIndex::CK);
  // Turns the class filter on first, so that entering batch mode has something to reset; the hook
  // disappearing shows that it did.
  Tap("GuildView/layout_checkbox_prof");
  ASSERT_TRUE(IsShown("GuildView/img_hook"));
  Tap("GuildView/btn_batch_gongxian");
  Wait(0.2);
  EXPECT_FALSE(IsShown("GuildView/img_hook"));
  EXPECT_FALSE(Cell(0).IsSelect()) << "the exchange cell is never marked";
  EXPECT_TRUE(Cell(1).IsSelect());
  EXPECT_EQ(TextOf("GuildView/btn_batch_gongxian"), Lang("Guild", "ManagementEnd"));

  Tap("GuildView/btn_batch_gongxian");
  Wait(0.2);
  EXPECT_EQ(TextOf("GuildView/btn_batch_gongxian"), Lang("Guild", "BatchProcessing"));
  EXPECT_EQ(TextOf("GuildView/btn_ck_destroy"), Lang("Guild", "DonateEquip"));
  EXPECT_EQ(TextOf("GuildView/lbl_pinjie_name"), Lang("Guild", "GuildPinJieName.0"));
  EXPECT_EQ(TextOf("GuildView/lbl_pinzhi_name"), Lang("Guild", "GuildPinZhiName.0"));
  for (int cell = 0; cell <= 6; ++cell) EXPECT_FALSE(Cell(cell).IsSelect()) << cell;
  // The whole warehouse again: the exchange item and the six pieces.
  EXPECT_EQ(Cell(6).GetData().item_id, kMail5Purple);
}

// The bag's changes redraw the warehouse once a frame, and only for unbound equipment.
TEST_F(GuildStorageTest, OnlyUnboundEquipmentInTheBagRefreshesTheWarehouseOnce) {
  constexpr int kDust = 26091;
  OpenAt(GuildViewIndex::CK);
  // A warehouse refresh is recognised by the guild event list request it sends. Other guild info
  // requests go through the same message type, so they are told apart by guild_info_type; the
  // comparison adds 1 for a match and 0 otherwise.
  const auto refreshes = [this] {
    int count = 0;
    for (const CSGetGuildInfo& asked : Sent().All<CSGetGuildInfo>()) {
      count += asked.guild_info_type == GuildDataConst::GUILD_INFO_TYPE::GUILD_EVENT_LIST;
    }
    return count;
  };
  // Neither change may refresh: the first item is not equipment, and the second is equipment but
  // bound.
  Put(3, {.item_id = kDust, .num = 1});
  Put(4, {.item_id = kHelm3Green, .num = 1, .is_bind = 1});
  Wait(0.2);
  EXPECT_EQ(refreshes(), 0);
  // Two pieces arriving in one frame.
  for (const auto& [index, item] : {std::pair{5, kHelm3Green}, std::pair{6, kMail3Blue}}) {
    // Both changes are delivered back to back with no wait between them, so they fall in the same
    // frame. One request for two pieces shows that the refreshes are merged, not merely that they
    // happen.
    GameNet::Instance().Deliver(
        SCKnapsackItemChangeParam{{.index = index, .item_id = item, .num = 1, .has_param = 1}});
  }
  Wait(0.2);
  EXPECT_EQ(refreshes(), 1);
}

// The tip of a stored piece takes that piece out of that cell; a donation's notice counts both.
TEST_F(GuildStorageTest, AStoredPiecesTipTakesItOutAndADonationCountsMeritAndExperience) {
  OpenAt(GuildViewIndex::CK);
  Tap("GuildView/ph_storge_grid_2");
  Tap("ItemTip/btn_guild_take");
  ASSERT_EQ(Sent().Count<CSGuildStorgeOperate>(), 1);
  const CSGuildStorgeOperate sent = *Sent().Last<CSGuildStorgeOperate>();
  EXPECT_EQ(sent.operate_type, GUILD_STORGE_OPERATE::GUILD_STORGE_OPERATE_TAKE_ITEM);
  // The second storage cell on the page is warehouse index 1. The item id travels with it, so the
  // request names both the place and the piece expected there.
  EXPECT_EQ(sent.param1, 1);
  EXPECT_EQ(sent.param2, kMail3Blue);

  // The message carries a single number, 30, and the notice shows it beside ten times as much,
  // 300.
  Push(SCAddGuildExpSucc{30});
  EXPECT_TRUE(Shows(Lang("Guild", "AddGongXianVal", 30, 300)));
}

TEST_F(GuildStorageTest, AChangedCellEmptiesAndTheLogListsOnlyWarehouseEventsNewestFirst) {
  OpenAt(GuildViewIndex::CK);
  // An item id of 0 means the cell is now empty. The entry is erased from the client's map, not
  // kept as a blank piece, which is why the check counts keys.
  Push(SCGuildStorgeChange{{.index = 0, .item_id = 0}});
  Wait(0.2);
  EXPECT_EQ(Ctrl().Data().GetGuildStorgeCells().count(0), 0u);
  EXPECT_NE(Cell(1).GetData().item_id, kHelm3Green);

  // The events arrive out of order, at times 100, 300 and 200. The one at 300 is of type 2 and
  // would head the list if it were let in, so two rows with \"New\" on top check the filter and
  // the sorting together.
  Push(
      SCGuildEventList{.count = 3,
                       .event_list = {{.event_type = 10,
                                       .event_owner = "Old{red}",
                                       .event_time = 100,
                                       .param0 = 2,
                                       .param1 = kHelm3Green},
                                      {.event_type = 2, .event_owner = "Joiner", .event_time = 300},
                                      {.event_type = 10,
                                       .event_owner = "New",
                                       .event_time = 200,
                                       .param0 = 2,
                                       .param1 = kMail3Blue}}});
  Wait(0.2);
  EXPECT_TRUE(IsShown("GuildView/ph_cangku_list_2"));
  EXPECT_FALSE(IsShown("GuildView/ph_cangku_list_3"));
  const std::string newest = TextOf("GuildView/ph_cangku_list_1/rich_cangku_tips");
  EXPECT_NE(newest.find("New"), std::string::npos);
  // A name shows as written, never as markup.
  EXPECT_NE(TextOf("GuildView/ph_cangku_list_2/rich_cangku_tips").find("Old{red}"),
            std::string::npos);
}

TEST_F(GuildStorageTest, ExchangeCountsNeverGoNegativeAndATapBuysOne) {
  // The level decides which rows can be exchanged: at level 1 the first row shows its remaining
  // count, while the second shows its level requirement.
  Ctrl().Data().GUILDVO.guild_level = 1;
  OpenAt(GuildViewIndex::DH);
  const GuildExchangeRow& first = Ctrl().Data().Config().exchange_config.at(0);
  // Reports three more exchanges than the day allows. A plain subtraction would give -3, and the
  // label must stop at 0.
  Push(SCExchangeInfo{{{first.item_id, first.max_day_times + 3}}});
  Wait(0.2);
  EXPECT_EQ(TextOf("GuildView/ph_exchange_grid_1/lbl_exchange_count"), "0");
  EXPECT_TRUE(IsShown("GuildView/ph_exchange_grid_1/layout_exchange_limit"));
  // A row above the guild's level tells the level instead.
  EXPECT_FALSE(IsShown("GuildView/ph_exchange_grid_2/layout_exchange_limit"));
  Tap("GuildView/ph_exchange_grid_1/btn_guild_exchange");
  ASSERT_EQ(Sent().Count<CSGuildExchange>(), 1);
  EXPECT_EQ(Sent().Last<CSGuildExchange>()->item_id, first.item_id);
  EXPECT_EQ(Sent().Last<CSGuildExchange>()->item_num, 1);
}

// Lights 100 px apart, 20 wide, on a bar from 0 to 400.
GuildFuliBarGeometry EvenBar() {
  return {.left = 0, .width = 400, .light_x = {100, 200, 300, 400}, .light_w = {20, 20, 20, 20}};
}

// A segment runs between two neighbouring thresholds, lo and hi, counted from 1. Merit equal to a
// threshold stays in the segment that ends there but lights its lamp: 200 gives segment 2, from
// 100 to 200, with two lights on. An empty list, or a single threshold of 0, gives a span of zero
// and must yield 0 percent instead of a division.
TEST(GuildFuliBarTest, TheBarWalksTheThresholdsAndNeverDividesByZero) {
  const std::vector<int64_t> rows = {100, 200, 500, 1000};
  struct Case {
    std::vector<int64_t> thresholds;
    int64_t merit;
    int segment;
    int64_t lo, hi;
    std::array<bool, 4> lights;
  };
  const std::vector<Case> cases = {
      {rows, 0, 1, 0, 100, {false, false, false, false}},
      {rows, 150, 2, 100, 200, {true, false, false, false}},
      {rows, 200, 2, 100, 200, {true, true, false, false}},
      {rows, 1000, 4, 500, 1000, {true, true, true, true}},
      {rows, 5000, 4, 1000, 0, {true, true, true, true}},
      {{}, 50, 1, 0, 0, {false, false, false, false}},
      {{0}, 0, 1, 0, 0, {false, false, false, false}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(Format("merit %d over %d rows", test.merit, test.thresholds.size()));
    const GuildFuliBar bar = GuildFuliBarOf(test.thresholds, test.merit, EvenBar());
    EXPECT_EQ(bar.segment, test.segment);
    EXPECT_EQ(bar.lo, test.lo);
    EXPECT_EQ(bar.hi, test.hi);
    EXPECT_GE(bar.percent, 0);
    EXPECT_LE(bar.percent, 100);
    // With fewer than two thresholds just the percentage is compared, so the lights listed in
    // those two rows are not used.
    if (test.thresholds.size() < 2) {
      EXPECT_EQ(bar.percent, 0);
    } else {
      EXPECT_EQ(bar.lights, test.lights);
    }
  }
  EXPECT_EQ(GuildFuliBarOf(rows, 0, EvenBar()).percent, 0);
  EXPECT_EQ(GuildFuliBarOf(rows, 5000, EvenBar()).percent, 100);
  // Half way between the first and second light: (0.5 * 96 + 100 - 10 + 4) / 400.
  EXPECT_DOUBLE_EQ(GuildFuliBarOf(rows, 150, EvenBar()).percent, 35.5);
}

TEST_F(GuildStorageTest, TheLeadersTributeIsTakenOnceAndOnlyByTheLeader) {
  // Someone else leads at first, so the tap must answer with a message. The lead then passes to
  // this role's own id, 1001.
  Ctrl().Data().GUILDVO.tuanzhang_uid = 2002;
  OpenAt(GuildViewIndex::FL);
  Tap("GuildView/btn_fuli_bangzhu_reward");
  EXPECT_TRUE(Shows(Lang("Guild", "CanRewardGuildFuli")));
  Ctrl().Data().GUILDVO.tuanzhang_uid = 1001;
  // Before the day's flags arrive nothing is known to be claimable.
  Tap("GuildView/btn_fuli_bangzhu_reward");
  EXPECT_EQ(Sent().Count<CSGuildLingdiReward>(), 0);
  // A flag of 0 means the day's tribute is still open, 1 that it has been taken. Until either is
  // set the state is unknown, and a tap sends nothing.
  Ctrl().Data().SetDaycountLingDiReward(0);
  Tap("GuildView/btn_fuli_bangzhu_reward");
  ASSERT_EQ(Sent().Count<CSGuildLingdiReward>(), 1);
  EXPECT_EQ(Sent().Last<CSGuildLingdiReward>()->seq, 0);
  Ctrl().Data().SetDaycountLingDiReward(1);
  Wait(0.2);
  EXPECT_TRUE(IsShown("GuildView/img_bangzhu_yilingqu"));
  Tap("GuildView/btn_fuli_bangzhu_reward");
  // The count stays at the one request made earlier, so the tap after claiming added none.
  EXPECT_EQ(Sent().Count<CSGuildLingdiReward>(), 1);
}

// The shipped tribute rows are all of rank 0: a leader whose guild holds a siege place finds no
// row for it, so no dot may promise what the button then refuses.
TEST_F(GuildStorageTest, TheLeadersDotNeverLeadsToARefusal) {
  struct Case {
    int siege_rank;  // 0: the guild is not in the siege ranking.
    bool refused;
  };
  for (const Case& each : {Case{0, false}, Case{4, true}}) {
    SCOPED_TRACE(each.siege_rank);
    std::vector<GuildSiegeEntry> ranking;
    // Rank 0 is expressed by leaving the guild out of the ranking altogether, not by an entry with
    // rank 0.
    if (each.siege_rank != 0) {
      ranking.push_back({.guild_id = kOwnGuild, .guild_name = "Lotus", .rank = each.siege_rank});
    }
    Ctrl().Data().OnGongChengZhanOwnerInfo(0, 0, ranking);
    Ctrl().Data().GUILDVO.tuanzhang_uid = 1001;
    Ctrl().Data().SetDaycountLingDiReward(0);
    OpenAt(GuildViewIndex::FL);
    EXPECT_FALSE(IsShown("GuildView/img_bangzhu_lingqu_num"));
    Tap("GuildView/btn_fuli_bangzhu_reward");
    EXPECT_EQ(Shows(Lang("Guild", "CanRewardGuildNotLingDi")), each.refused);
    EXPECT_EQ(Sent().Count<CSGuildLingdiReward>(), each.refused ? 0 : 1);
    // The window is closed and given time to go, so the next round opens it anew with that round's
    // ranking. OpenAt also clears the log, so each round counts its own requests.
    Ctrl().Close();
    Wait(0.5);
  }
}

TEST_F(GuildStorageTest, TheStarsShowTheirLevelAndTheRaiseNamesTheSlotFromZero) {
  OpenAt(GuildViewIndex::LL);
  EXPECT_EQ(Sent().Count<CSLingyuOperate>(), 0) << "asked once, when the page was built";
  std::vector<std::vector<int>> levels(GuildLingYuPage::kSlots,
                                       std::vector<int>(GuildLingYuPage::kColors, 0));
  // The first colour of the first slot is put at its top level and everything else at 0. One
  // message then covers both ends: a full row with no next level and no material to ask for, and
  // an untouched slot.
  levels[0][0] = GuildLingYuPage::kStars;
  Push(SCLingyuInfo{levels});
  Wait(0.2);
  const auto picture = [](int star) {
    return dynamic_cast<Sprite&>(*FindNode(Format("GuildView/img_ly_star_%d", star))).PicturePath();
  };
  EXPECT_EQ(picture(10), GuildLingYuPage::StarPicture(0));
  EXPECT_EQ(TextOf("GuildView/rich_ly_nextattr_txt"), Lang("EquipShen", "DJYM"));
  EXPECT_EQ(TextOf("GuildView/lbl_need_stuff_num"), "");

  // Slot buttons are numbered from 1, but the request counts slots from 0, so this one is sent as
  // param1 = 1. Colour buttons already count from 0: btn_ly_color_3 is sent as 3.
  Tap("GuildView/btn_ll_2");
  Wait(0.2);
  EXPECT_EQ(TextOf("GuildView/rich_ly_curattr_txt"), Lang("EquipShen", "ZWSX"));
  EXPECT_EQ(picture(1), "res/xui/common/start_1_lock.png");
  EXPECT_NE(TextOf("GuildView/lbl_need_stuff_num"), "");
  Tap("GuildView/btn_ly_color_3");
  Tap("GuildView/btn_lingyu_up");
  ASSERT_EQ(Sent().Count<CSLingyuOperate>(), 1);
  EXPECT_EQ(Sent().Last<CSLingyuOperate>()->param1, 1);
  EXPECT_EQ(Sent().Last<CSLingyuOperate>()->param2, 3);
}

// With the HUD up: members' requests for a blessing become tips on it.
class GuildBlessingTest : public SceneTest {
 protected:
  void SetUp() override {
    StartClient();
    EnterScene();
    hud::Open();
    Play("until btn_open_chat");
    Sent().Clear();
  }
  // Counts visible icons instead of taking the list's size, so an icon that has been hidden but is
  // still listed doesn't count as a tip.
  static int ShownTips() {
    return static_cast<int>(
        std::ranges::count_if(hud::GetTipIconList(MAINUI_TIP_TYPE::YUNSHI),
                              [](MainUiIcon* icon) { return icon->IsVisible(); }));
  }
};

TEST_F(GuildBlessingTest, AtMostThreeTipsNoneForOneselfAndATapAsksBeforeBlessing) {
  const int64_t me = RoleData::Vo().role_id;
  Push(SCInviteLuckyZhufu{.req_invite_uid = me, .req_invite_name = "Me"});
  EXPECT_EQ(ShownTips(), 0);
  // Four members ask but three tips appear. The braces in the names would be read as markup if the
  // text weren't escaped, which the alert below checks.
  for (int64_t uid = 2001; uid <= 2004; ++uid) {
    Push(SCInviteLuckyZhufu{.req_invite_uid = uid, .req_invite_name = Format("Ask{%d}", uid)});
  }
  ASSERT_EQ(ShownTips(), 3);

  MainUiIcon* tip = hud::GetTipIcon(MAINUI_TIP_TYPE::YUNSHI);
  ASSERT_NE(tip, nullptr);
  tip->Click();
  Wait(0.2);
  // Two remain, so the fourth member's request does not move up into the freed place.
  EXPECT_EQ(ShownTips(), 2) << "the tip goes at once";
  EXPECT_TRUE(Shows("Ask{2001}")) << "a name shows as written";
  Tap("Alert/btn_ok");
  ASSERT_EQ(Sent().Count<CSGuildZhuLuckyReq>(), 1);
  // The icon fetched was the first member's, and the request goes out after the confirmation, to
  // that same member.
  EXPECT_EQ(Sent().Last<CSGuildZhuLuckyReq>()->be_zhufu_uid, 2001);
}

// A tip looks up its member's request when tapped and does not keep the name it arrived with. An
// empty name gives nothing to ask about, so the tap neither opens the alert nor uses up the tip.
TEST_F(GuildBlessingTest, ATipWithoutANameStaysAndATapUsesTheMembersLatestAsk) {
  Push(SCInviteLuckyZhufu{.req_invite_uid = 2001, .req_invite_name = ""});
  ASSERT_EQ(ShownTips(), 1);
  MainUiIcon* nameless = hud::GetTipIcon(MAINUI_TIP_TYPE::YUNSHI);
  ASSERT_NE(nameless, nullptr);
  nameless->Click();
  Wait(0.2);
  EXPECT_EQ(ShownTips(), 1) << "a tip without a name stays";
  EXPECT_FALSE(IsShown("Alert"));

  // The same member asks again, named this time: the first tip now asks for that entry.
  Push(SCInviteLuckyZhufu{.req_invite_uid = 2001, .req_invite_name = "Later"});
  ASSERT_EQ(ShownTips(), 2);
  // The old icon is tapped, not the new one. It finds the later request of member 2001, shows that
  // name and goes, leaving the second tip.
  nameless->Click();
  Wait(0.2);
  EXPECT_EQ(ShownTips(), 1);
  EXPECT_TRUE(Shows("Later"));
}

TEST_F(GuildBlessingTest, NoTipOnceTheDaysBlessingsAreGiven) {
  GuildData& data = GuildCtrl::Instance().Data();
  // Sets the number of blessings given to the configured limit, so the next request arrives with
  // none left.
  data.SetGuildZhuFuNum(data.GetLuckyZhufuCfg());
  Push(SCInviteLuckyZhufu{.req_invite_uid = 2001, .req_invite_name = "Friend"});
  EXPECT_EQ(ShownTips(), 0);
}

// Against the practice server: the leader discards only what still lies where it was seen.
class GuildStoragePracticeTest : public PracticeTest {};

TEST_F(GuildStoragePracticeTest, ADiscardChecksTheCellAndItsItem) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return Ctrl().Data().GetGuildStorgeCells().size() > 2; }, 5));
  // A copy taken before anything is sent; the final size is compared with it after the live map
  // has changed.
  const auto cells = Ctrl().Data().GetGuildStorgeCells();
  const GuildStorgeCell first = cells.begin()->second;
  const GuildStorgeCell second = std::next(cells.begin())->second;
  // Three entries that must have no effect: a real cell with another piece's item, an index far
  // out of range and a negative one. The first needs the two cells to hold different items, or it
  // would be a valid discard.
  GuildStorage::SendStorgetDiscardItem({{.storge_index = first.index, .item_id = second.item_id},
                                        {.storge_index = 500, .item_id = first.item_id},
                                        {.storge_index = -1, .item_id = first.item_id}});
  // The valid discard goes last on purpose. Once its cell is seen to empty, the earlier request
  // has had its turn too, so the first cell still being there means it was refused, not merely
  // late.
  GuildStorage::SendStorgetDiscardItem({{.storge_index = second.index, .item_id = second.item_id}});
  ASSERT_TRUE(
      WaitFor([&] { return Ctrl().Data().GetGuildStorgeCells().count(second.index) == 0; }, 5));
  EXPECT_EQ(Ctrl().Data().GetGuildStorgeCells().count(first.index), 1u);
  EXPECT_EQ(Ctrl().Data().GetGuildStorgeCells().size(), cells.size() - 1);
}

// Only unbound equipment goes in; what comes out is what the cell held.
TEST_F(GuildStoragePracticeTest, PuttingInAndTakingOutMoveOnePieceBetweenBagAndWarehouse) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return !Ctrl().Data().GetGuildStorgeCells().empty(); }, 5));
  // Finds a piece by item id and binding, since the two copies added below differ in nothing else.
  // It returns the bag index, which the put request needs, or nothing if there is no such piece.
  const auto bag_index = [](int item_id, int is_bind) -> std::optional<int> {
    for (const auto& [index, item] : ItemData::Instance().GetBagItemDataList()) {
      if (item.item_id == item_id && item.is_bind == is_bind) return index;
    }
    return std::nullopt;
  };
  const auto stored = [](int item_id) -> std::optional<int> {
    for (const auto& [index, cell] : Ctrl().Data().GetGuildStorgeCells()) {
      if (cell.item_id == item_id) return index;
    }
    return std::nullopt;
  };
  // The lookups go by item id, so the veteran must not already have this piece in the bag or the
  // warehouse; otherwise the waits could be met by the old one.
  constexpr int kPiece = 1421;
  Play("/gm additem:1421 1 1\n/gm additem:1421 1 0");
  ASSERT_TRUE(WaitFor([&] { return bag_index(kPiece, 0) && bag_index(kPiece, 1); }, 5));
  // The bound piece is offered before the unbound one. When the second shows up in the warehouse
  // the first request has been dealt with, so finding the bound piece still in the bag is a real
  // refusal.
  GuildStorage::SendStorgetPutItem(*bag_index(kPiece, 1), 1);
  GuildStorage::SendStorgetPutItem(*bag_index(kPiece, 0), 1);
  ASSERT_TRUE(WaitFor([&] { return stored(kPiece).has_value(); }, 5));
  EXPECT_FALSE(bag_index(kPiece, 0).has_value());
  EXPECT_TRUE(bag_index(kPiece, 1).has_value()) << "bound equipment stays in the bag";

  const int cell = *stored(kPiece);
  // Names an item the cell doesn't hold, then the one it does. The piece has to end up back in the
  // bag, still unbound.
  GuildStorage::SendStorgetOutItem(cell, kPiece + 1, 1);
  GuildStorage::SendStorgetOutItem(cell, kPiece, 1);
  ASSERT_TRUE(WaitFor([&] { return !stored(kPiece).has_value(); }, 5));
  EXPECT_TRUE(WaitFor([&] { return bag_index(kPiece, 0).has_value(); }, 5));
}

// The exchange cell sells its item for the warehouse's score, which the server takes; gold stays.
TEST_F(GuildStoragePracticeTest, TheExchangeCellSellsItsItemForWarehouseScore) {
  Play("enter veteran");
  // The score is empty until the server has sent it, so it has to arrive before it can be read as
  // the starting value.
  ASSERT_TRUE(WaitFor([] { return Ctrl().Data().GetStorgeScore().has_value(); }, 5));
  const int64_t score = *Ctrl().Data().GetStorgeScore();
  const int64_t gold = RoleData::Instance().GetRoleInfo().gold;
  const ConvertShopRow exchange = Ctrl().Data().GetGuildConvertItem();
  ASSERT_GT(exchange.item_id, 0);
  // Score, gold and the number held are all noted before the purchase, as the checks at the end
  // are on differences: one item more, the score down by exactly the price, gold unchanged.
  const int64_t held = ItemData::Instance().GetItemNumInBagById(exchange.item_id);
  Ctrl().Open(GuildViewIndex::CK);
  Play("tap GuildView/ph_storge_grid_0\nuntil ShopTip/btn_buy");
  EXPECT_FALSE(IsShown("ShopTip/img_price")) << "no gold coin beside a price in score";
  Play("tap ShopTip/btn_buy");
  ASSERT_TRUE(WaitFor(
      [&] { return ItemData::Instance().GetItemNumInBagById(exchange.item_id) == held + 1; }, 5));
  // The item and the score are waited for separately, so the exact comparison isn't made while the
  // score is still the old one.
  ASSERT_TRUE(WaitFor([&] { return Ctrl().Data().GetStorgeScore() < score; }, 5));
  EXPECT_EQ(*Ctrl().Data().GetStorgeScore(), score - exchange.price.AsNumber());
  EXPECT_EQ(RoleData::Instance().GetRoleInfo().gold, gold);
}

// The veteran's first slot holds a colour at its top and another part raised, which it can raise.
TEST_F(GuildStoragePracticeTest, TheVeteransFirstSlotShowsATopColourAndRaisesAnother) {
  Play("enter veteran\nuntil btn_open_chat");
  Ctrl().Open(GuildViewIndex::LL);
  // Polled from the moment the page is asked for, so a star that doesn't exist yet gives an empty
  // string, which matches no picture, instead of a null dereference.
  const auto picture = [](int star) {
    const Node* node = FindNode(Format("GuildView/img_ly_star_%d", star));
    return node ? dynamic_cast<const Sprite&>(*node).PicturePath() : std::string();
  };
  ASSERT_TRUE(WaitFor([&] { return picture(10) == GuildLingYuPage::StarPicture(0); }, 5));
  EXPECT_EQ(TextOf("GuildView/rich_ly_nextattr_txt"), Lang("EquipShen", "DJYM"));
  EXPECT_EQ(TextOf("GuildView/lbl_need_stuff_num"), "");
  // Moves from the full colour 0 to colour 1, which stands at level 4: star 4 is lit and star 5
  // locked. After the raise star 5 must light up in the same colour, once the server has answered.
  Play("tap GuildView/btn_ly_color_1\nwait 0.3");
  EXPECT_EQ(picture(4), GuildLingYuPage::StarPicture(1));
  EXPECT_EQ(picture(5), "res/xui/common/start_1_lock.png");
  Play("tap GuildView/btn_lingyu_up");
  EXPECT_TRUE(WaitFor([&] { return picture(5) == GuildLingYuPage::StarPicture(1); }, 5));
}

}  // namespace
}  // namespace corvanth
