/*
 * Drives the guild's red packets, help calls, rallies, death notices and task tab through a
 * running client. Most tests push server messages with Push or List, tap nodes or icons, and then
 * read the model getters, the widgets on screen or the requests recorded in Sent(). The model, the
 * role, the settings and the server clock are process-wide state, so SetUp puts known values there
 * before a test body runs. Sent() keeps growing until it is cleared, so a test that counts
 * requests clears it just before the step it measures. The last fixture takes its help call from a
 * practice server instead of a pushed message.
 */
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "app/script/driver.h"
#include "base/format.h"
#include "features/hud/hud_api.h"
#include "features/hud/hud_tip.h"
#include "features/hud/mainui_icon.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/red_pocket/guild_red_packet_tips.h"
#include "features/social/guild/red_pocket/guild_red_pockets.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/tables/fb_scene_config_table.h"
#include "framework/time_ctrl.h"
#include "player/guild/guild_posts.h"
#include "player/role/role_data.h"
#include "player/task/task_data.h"
#include "protocol/chat.h"
#include "protocol/game_enum.h"
#include "protocol/guild_red_pocket.h"
#include "protocol/guild_storage.h"
#include "protocol/task.h"
#include "support/scene_fixture.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace Status = GUILD_RED_POCKET_STATUS;
namespace Operate = GUILD_RED_POCKET_OPERATE_TYPE;

// Written to both the role and the guild record in SetUp. The death notice test later sets the
// role's guild to 0 to show that a role outside a guild sends nothing.
constexpr int kOwnGuild = 31;
constexpr double kNow = 1'800'000'000;
// The first age at which a packet counts as expired: at kTwoDays - 1 it is still live, at kTwoDays
// it is not.
constexpr int64_t kTwoDays = GuildRedPocketData::kLiveSeconds;
// The daily top-up packet and a VIP packet of the shipped table.
constexpr int kDaily = 1;
constexpr int kVip = 2;

GuildCtrl& Ctrl() { return GuildCtrl::Instance(); }
GuildRedPocketData& Packets() { return Ctrl().Data().red_pockets; }
// Read afresh on each call, so a packet built with owner 0 takes the id of whichever role is
// loaded then. Such packets have to be built after SetUp has entered the scene.
int64_t Self() { return RoleData::Vo().role_id; }

// A packet `age` seconds old; an owner of 0 stands for the main role.
GuildRedPocketEntry Packet(int id, int status, int64_t owner = 0, int is_fetch = 0,
                           int64_t age = 60, int type = kDaily, int level = 0) {
  // Age is measured back from kNow, not from the current server time, so a test can age a packet
  // that is already listed by moving the clock. The foreign owner's name contains "<b>" so that a
  // label which parsed it as markup would show a different text.
  return {.id = id,
          .type = type,
          .level = level,
          .status = status,
          .is_fetch = is_fetch,
          .owner_role_id = owner == 0 ? Self() : owner,
          .owner_role_name = owner == 0 ? "Me" : "Ash <b>",
          .create_timestamp = static_cast<int64_t>(kNow) - age,
          .total_count = 10,
          .fetch_count = 2};
}

// Keeps the order of the views, so a comparison with ElementsAre checks the sorting as well as the
// membership.
std::vector<int> IdsOf(const std::vector<GuildRedPocketView>& views) {
  std::vector<int> ids;
  for (const GuildRedPocketView& view : views) ids.push_back(view.entry.id);
  return ids;
}

// A member of guild 31 in the open world, at the server time kNow.
class GuildRedPocketTest : public SceneTest {
 protected:
  // The order matters. The role and guild values are written after the scene is entered and the
  // chat button is up, the clock is set before any packet list arrives, and Sent() is cleared last
  // so that start-up traffic is not counted by the tests.
  void SetUp() override {
    StartClient();
    EnterScene();
    hud::Open();
    Play("until btn_open_chat");
    RoleData& role = RoleData::Instance();
    role.SetMainRoleVoValue(&RoleVo::guild_id, kOwnGuild);
    role.SetMainRoleVoValue(&RoleVo::guild_post, 1);
    Ctrl().Data().GUILDVO.guild_id = kOwnGuild;
    // Upper limit for the number of shares an owner can hand out; the hand-out test lowers it to
    // 25.
    Ctrl().Data().GUILDVO.max_member_count = 40;
    TimeCtrl::SetServerTime(kNow);
    Sent().Clear();
  }
  void TearDown() override {
    // The audit flag is a global setting that one test turns on. Resetting it here rather than in
    // that test covers an early return from a failed ASSERT, which would otherwise leak the flag
    // into later tests.
    GLOBAL_CONFIG().settings.is_audit_version = false;
    SceneTest::TearDown();
  }

  void List(std::vector<GuildRedPocketEntry> packets) {
    Push(SCGuildRedPocketListInfo{std::move(packets)});
  }
  static int ShownTips(MAINUI_TIP_TYPE type) {
    // Counts visible icons, so one that is still in the list but hidden reads as gone.
    return static_cast<int>(std::ranges::count_if(
        hud::GetTipIconList(type), [](MainUiIcon* icon) { return icon->IsVisible(); }));
  }
  // Returns the guild-channel lines recorded since Sent() was last cleared, not just those of the
  // latest push. Chat on other channels is skipped.
  std::vector<std::string> GuildLines() {
    std::vector<std::string> lines;
    for (const CSChannelChatReq& chat : Sent().All<CSChannelChatReq>()) {
      if (chat.channel_type == CHANNEL_TYPE::GUILD) lines.push_back(chat.content);
    }
    return lines;
  }
  void OpenPage() {
    // The half second gives the window time to appear before nodes are looked up or tapped.
    Ctrl().Open(GuildViewIndex::HB);
    Wait(0.5);
  }
  // The packet id that each cell of the grid shows, in order.
  static std::vector<std::string> CellOwners() {
    // Cells are numbered from 1 and the walk ends at the first number that has no node. What is
    // gathered is the text of lbl_red_owner, so tests tell cells apart by owner name.
    std::vector<std::string> owners;
    for (int cell = 1; FindNode(Format("ph_red_scroll_%d/lbl_red_owner", cell)); ++cell)
      owners.push_back(TextOf(Format("ph_red_scroll_%d/lbl_red_owner", cell)));
    return owners;
  }
};

// ---- The model ----

TEST_F(GuildRedPocketTest, APacketExactlyTwoDaysOldIsGoneFromEveryViewButTheRecord) {
  List({Packet(1, Status::DISTRIBUTED, 99, 0, kTwoDays),
        Packet(2, Status::DISTRIBUTED, 99, 0, kTwoDays - 1)});
  // The full list keeps both packets. GetRedPocketListInfoIsOut, despite its name, returns the
  // live ones, here packet 2 alone.
  EXPECT_EQ(Packets().GetRedPocketListInfo().size(), 2u);
  ASSERT_EQ(Packets().GetRedPocketListInfoIsOut().size(), 1u);
  EXPECT_EQ(Packets().GetRedPocketListInfoIsOut()[0].id, 2);
  EXPECT_THAT(IdsOf(Packets().GetRedPocketListInfoPrune()), ElementsAre(2));
  // Packet 2 counts because it is live, handed out by someone else and not yet taken by this role.
  EXPECT_EQ(Packets().GetRedPacketRemindNum(), 1);
  // A second later the other goes too, with no new list.
  TimeCtrl::SetServerTime(kNow + 1);
  // Packet 2 was kTwoDays - 1 seconds old, and one more second brings it to exactly kTwoDays. No
  // message arrives in between, so the getters must compare against the clock when they are
  // called.
  EXPECT_TRUE(Packets().GetRedPocketListInfoPrune().empty());
  EXPECT_EQ(Packets().GetRedPacketRemindNum(), 0);
}

TEST_F(GuildRedPocketTest, PacketsShowByClassAndNewestFirstWithinOne) {
  constexpr int64_t kOther = 99;
  List({Packet(1, Status::DISTRIBUTED, 0, 0, 10),           // own, sent: 2
        Packet(2, Status::UN_DISTRIBUTED, 0, 0, 9000),      // own, unsent: 1, though older
        Packet(3, Status::DISTRIBUTED, kOther, 0, 500),     // 3
        Packet(4, Status::DISTRIBUTED, kOther, 0, 50),      // 3, newer
        Packet(5, Status::UN_DISTRIBUTED, kOther, 0, 5),    // 4
        Packet(6, Status::DISTRIBUTED, kOther, 1, 5),       // 5
        Packet(7, Status::DISTRIBUTE_OUT, kOther, 1, 5),    // 7
        Packet(8, Status::UN_DISTRIBUTED, kOther, 1, 5)});  // taken yet unsent: 6
  const std::vector<GuildRedPocketView> shown = Packets().GetRedPocketListInfoPrune();
  // Class outranks age: packet 2 leads at 9000 seconds old because its class is 1, while packet 1
  // is 10 seconds old in class 2. Age decides inside class 3, where packet 4 (50 seconds) comes
  // before packet 3 (500 seconds).
  EXPECT_THAT(IdsOf(shown), ElementsAre(2, 1, 4, 3, 5, 6, 8, 7));
  std::vector<int> flags;
  for (const GuildRedPocketView& view : shown) flags.push_back(view.flag);
  EXPECT_THAT(flags, ElementsAre(1, 2, 3, 3, 4, 5, 6, 7));
}

TEST_F(GuildRedPocketTest, BestLuckIsTheLargestShareAndTheLaterOneOnTies) {
  struct Case {
    std::vector<int64_t> gold;
    int best;
  };
  // The expected value is a position counted from 1, with 0 for an empty list. {5, 9, 9} gives 3
  // because an equal later share replaces the earlier one, and {0, 0, 0} also gives 3, so a share
  // of zero can still be the best.
  for (const Case& c :
       std::vector<Case>{{{5, 9, 9}, 3}, {{0, 0, 0}, 3}, {{}, 0}, {{30, 50, 40}, 2}}) {
    SCGuildRedPocketDistributeInfo info;
    // The shares all carry the same role id, so the result can come only from the amounts and
    // their positions.
    for (const int64_t gold : c.gold)
      info.fetch_info_list.push_back({.role_id = 500, .gold_num = gold});
    Packets().SetRedPocketDistributeInfo(info);
    EXPECT_EQ(Packets().GetRedPocketZuiJia(), c.best) << testing::PrintToString(c.gold);
  }
}

// The hand-out is found by the packet's id: a new packet in front, which shifts every position,
// announces nothing, and the packet that really went out is announced once.
TEST_F(GuildRedPocketTest, AHandOutIsAnnouncedOnceMatchedByIdNotByPosition) {
  // The table row supplies the announcement text expected at the end, so the test follows the
  // table instead of a copied string.
  const GuildRedPocketRow* vip3 = Ctrl().Data().GetRedPocketListDesc(kVip, 2);
  ASSERT_NE(vip3, nullptr);
  List({Packet(1, Status::UN_DISTRIBUTED, 0, 0, 60, kVip, 2), Packet(2, Status::UN_DISTRIBUTED)});
  EXPECT_TRUE(GuildLines().empty());  // The first list since start-up has nothing to compare.

  // Packet 3 pushes packet 1 from first to second place. Compared by position, the first slot
  // would seem to change from unsent to sent, although no known packet did. Packet 3 itself is
  // already sent when first seen, which is not announced either.
  List({Packet(3, Status::DISTRIBUTED), Packet(1, Status::UN_DISTRIBUTED, 0, 0, 60, kVip, 2),
        Packet(2, Status::UN_DISTRIBUTED)});
  EXPECT_TRUE(GuildLines().empty());

  // Packet 1 now turns from unsent to sent while it also moves to third place. Sent() has not been
  // cleared since SetUp, so the single line expected below covers all three lists.
  List({Packet(3, Status::DISTRIBUTED), Packet(2, Status::UN_DISTRIBUTED),
        Packet(1, Status::DISTRIBUTED, 0, 0, 60, kVip, 2)});
  EXPECT_THAT(GuildLines(), ElementsAre(vip3->Chanel_descript));
}

TEST_F(GuildRedPocketTest, TheHudTipFollowsWaitingPacketsAndLeavesWithTheLastLivePacket) {
  List({Packet(1, Status::UN_DISTRIBUTED)});
  EXPECT_EQ(ShownTips(MAINUI_TIP_TYPE::REDPOCKET), 1);
  // Taken: nothing waits.
  List({Packet(1, Status::DISTRIBUTED, 0, 1)});
  EXPECT_EQ(ShownTips(MAINUI_TIP_TYPE::REDPOCKET), 0);
  // Another member's packet that is handed out and not yet taken raises the tip again, just as the
  // role's own unsent packet did.
  List({Packet(2, Status::DISTRIBUTED, 99)});
  EXPECT_EQ(ShownTips(MAINUI_TIP_TYPE::REDPOCKET), 1);
  // Expired: the tip goes with it.
  List({Packet(2, Status::DISTRIBUTED, 99, 0, kTwoDays)});
  EXPECT_EQ(ShownTips(MAINUI_TIP_TYPE::REDPOCKET), 0);
}

TEST_F(GuildRedPocketTest, TheHudTipOpensTheGuildWindowAtItsRedPacketPage) {
  List({Packet(1, Status::UN_DISTRIBUTED)});
  MainUiIcon* tip = nullptr;
  // The list may hold hidden icons, so the visible one is picked before its place on screen is
  // used.
  for (MainUiIcon* icon : hud::GetTipIconList(MAINUI_TIP_TYPE::REDPOCKET)) {
    if (icon->IsVisible()) tip = icon;
  }
  ASSERT_NE(tip, nullptr);
  // A tap at the icon's screen position goes through real hit testing, unlike the direct Click()
  // used for the help tips.
  GetDriver().Tap(tip->BoundsOnScreen().Center());
  Wait(0.5);
  ASSERT_TRUE(Ctrl().GetGuildView().IsOpen());
  EXPECT_EQ(Ctrl().GetGuildView().GetShowIndex(), GuildViewIndex::HB);
}

TEST_F(GuildRedPocketTest, TheAuditBuildRaisesNoTipButStillCountsTheRedDot) {
  // Set before the list is pushed, because the arrival of the list is what raises the tip.
  GLOBAL_CONFIG().settings.is_audit_version = true;
  List({Packet(1, Status::UN_DISTRIBUTED)});
  EXPECT_EQ(ShownTips(MAINUI_TIP_TYPE::REDPOCKET), 0);
  // The red dot number comes from the model and ignores the audit flag, so the one waiting packet
  // still counts.
  EXPECT_EQ(Packets().GetRedPacketRemindNum(), 1);
}

// ---- The page and the pop-up ----

TEST_F(GuildRedPocketTest, ShowingThePageAsksForTheListAndEachCellOpensItsOwnWay) {
  OpenPage();
  EXPECT_EQ(Sent().Last<CSGuildRedPocketOperate>()->operate_type,
            Operate::GUILD_RED_POCKET_OPERATE_INFO_LIST);
  List({Packet(1, Status::UN_DISTRIBUTED, 99, 0, 40), Packet(2, Status::DISTRIBUTED, 99, 0, 30),
        Packet(3, Status::DISTRIBUTED, 98, 1, 20)});
  // In display order: 2 (sent, open), 1 (another's unsent), 3 (sent, taken).
  const auto operations = [this] {
    // Reads the recorded operations as pairs of type and packet id and then clears the record, so
    // each call reports just what was sent since the previous one.
    std::vector<std::pair<int, int>> sent;
    for (const CSGuildRedPocketOperate& op : Sent().All<CSGuildRedPocketOperate>())
      sent.emplace_back(op.operate_type, op.red_pocket_id);
    Sent().Clear();
    return sent;
  };
  // Drops the list request sent when the page opened, which would otherwise show up in the first
  // check.
  Sent().Clear();
  // Cell 2 holds packet 1, which its owner has not handed out yet. The tap answers with a notice,
  // sends nothing and opens no pop-up.
  Tap("ph_red_scroll_2");
  EXPECT_TRUE(operations().empty());
  EXPECT_TRUE(Shows(Lang("Guild", "RenPocketTips")));
  EXPECT_FALSE(Ctrl().RedPockets().GetRedPacketTips().IsOpen());

  // An open packet is taken first and its shares are requested second; ElementsAre fixes that
  // order.
  Tap("ph_red_scroll_1");
  EXPECT_THAT(operations(),
              ElementsAre(std::pair{Operate::GUILD_RED_POCKET_OPERATE_GET_POCKET, 2},
                          std::pair{Operate::GUILD_RED_POCKET_OPERATE_DISTRIBUTE_INFO, 2}));
  EXPECT_TRUE(Ctrl().RedPockets().GetRedPacketTips().IsOpen());
  // The pop-up has to be closed before the grid can be tapped again.
  Ctrl().RedPockets().GetRedPacketTips().Close();
  Wait(0.3);
  // Packet 3 has already been taken, so the tap asks for the shares without another attempt to
  // take it.
  Tap("ph_red_scroll_3");
  EXPECT_THAT(operations(),
              ElementsAre(std::pair{Operate::GUILD_RED_POCKET_OPERATE_DISTRIBUTE_INFO, 3}));
}

TEST_F(GuildRedPocketTest, TheSameIdsUpdateCellsInPlaceAndOneMoreRebuildsTheGrid) {
  OpenPage();
  // Packet 2 is the newer of the two (20 seconds against 30), so it fills cell 1 and packet 1
  // fills cell 2.
  List({Packet(1, Status::DISTRIBUTED, 99, 0, 30), Packet(2, Status::DISTRIBUTED, 98, 0, 20)});
  EXPECT_THAT(CellOwners(), ElementsAre("Ash <b>", "Ash <b>"));
  const std::string second_before = TextOf("ph_red_scroll_2");
  // Packet 2 was taken: its class changes, yet it keeps the first cell until a rebuild.
  auto first = Packet(2, Status::DISTRIBUTED, 98, 1, 20);
  // Both owners had the same name, so the rename is what makes the updated cell recognisable.
  first.owner_role_name = "Birch";
  List({Packet(1, Status::DISTRIBUTED, 99, 0, 30), first});
  // Sorted afresh, packet 2 would now be class 5 and fall behind packet 1 in class 3. The set of
  // ids is unchanged, so the cells are refreshed where they stand.
  EXPECT_THAT(CellOwners(), ElementsAre("Birch", "Ash <b>"));
  EXPECT_EQ(TextOf("ph_red_scroll_2"), second_before);

  List(
      {Packet(1, Status::DISTRIBUTED, 99, 0, 30), first, Packet(3, Status::DISTRIBUTED, 97, 0, 5)});
  // A third id forces a rebuild in display order: packet 3 (5 seconds old), packet 1 (30 seconds),
  // then the taken packet 2, whose owner is Birch.
  EXPECT_THAT(CellOwners(), ElementsAre("Ash <b>", "Ash <b>", "Birch"));
}

TEST_F(GuildRedPocketTest, AnAllExpiredListShowsTheBlankNoticeAndAnEmptyListKeepsTheRecord) {
  OpenPage();
  List({Packet(1, Status::DISTRIBUTED, 99, 0, kTwoDays + 5)});
  EXPECT_TRUE(IsShown("layout_blank_tip"));
  EXPECT_FALSE(IsShown("ph_red_scroll_1"));
  // The record still has a row for a packet too old for the grid.
  ASSERT_TRUE(IsShown("ph_jilu_list_1"));
  // The owner's name is shown as written, never read as markup.
  EXPECT_THAT(TextOf("ph_jilu_list_1"), HasSubstr("Ash <b>"));
  // Pushing an empty list leaves the row already in the record on screen.
  List({});
  EXPECT_TRUE(IsShown("ph_jilu_list_1"));
}

TEST_F(GuildRedPocketTest, TheOwnerHandsOutAtLeastTenSharesNoMoreThanTheGuildHolds) {
  const GuildRedPocketRow* daily = Ctrl().Data().GetRedPocketListDesc(kDaily, 0);
  ASSERT_NE(daily, nullptr);
  // Lowered before the page opens, so that typing 99 runs into a limit above ten.
  Ctrl().Data().GUILDVO.max_member_count = 25;
  OpenPage();
  List({Packet(7, Status::UN_DISTRIBUTED)});
  // Clears the page's own list request, so the zero count below speaks for the tap alone: opening
  // the role's own unsent packet sends nothing.
  Sent().Clear();
  Tap("ph_red_scroll_1");
  EXPECT_EQ(Sent().Count<CSGuildRedPocketOperate>(), 0);
  ASSERT_TRUE(IsShown("layout_red_view1"));
  EXPECT_FALSE(IsShown("layout_red_view2"));
  EXPECT_EQ(TextOf("lbl_red_num"), "10");
  EXPECT_EQ(TextOf("ph_red_gold_num"), Format("%d", daily->bind_gold));

  // The keypad stops at the guild's size; a count below ten becomes ten.
  Tap("btn_pen");
  // Two nines make 99, which is cut to the guild's 25 places.
  for (const char* key : {"btn_num_9", "btn_num_9", "btn_ok"}) Tap(key);
  EXPECT_EQ(Ctrl().RedPockets().GetRedPacketTips().ShareCount(), 25);
  Tap("btn_pen");
  // A 3 is raised to the minimum of ten. The earlier 25 plays no part, so the keypad begins a new
  // number each time it is opened here.
  for (const char* key : {"btn_num_3", "btn_ok"}) Tap(key);
  EXPECT_EQ(TextOf("lbl_red_num"), "10");
  Tap("btn_ren_send");
  ASSERT_EQ(Sent().Count<CSGuildRedPocketOperate>(), 1);
  const CSGuildRedPocketOperate sent = *Sent().Last<CSGuildRedPocketOperate>();
  EXPECT_EQ(sent.operate_type, Operate::GUILD_RED_POCKET_OPERATE_DISTRIBUTE);
  EXPECT_EQ(sent.red_pocket_id, 7);
  // param1 carries the number of shares, after the minimum has been applied.
  EXPECT_EQ(sent.param1, 10);
  EXPECT_FALSE(Ctrl().RedPockets().GetRedPacketTips().IsOpen());
}

TEST_F(GuildRedPocketTest, TheSharesListMarksTheBestLuckAndTheOwnAmount) {
  OpenPage();
  // Handed out by another member and already taken, so the tap opens the list of shares instead of
  // taking one.
  List({Packet(4, Status::DISTRIBUTED, 99, 1)});
  Tap("ph_red_scroll_1");
  Push(SCGuildRedPocketDistributeInfo{{{.role_id = 500, .role_name = "Ash", .gold_num = 30},
                                       {.role_id = Self(), .role_name = "Me", .gold_num = 50},
                                       {.role_id = 501, .role_name = "Elm", .gold_num = 50}}});
  ASSERT_TRUE(IsShown("layout_red_view2"));
  EXPECT_FALSE(IsShown("ph_fetch_list_1/lbl_zuijia"));
  EXPECT_FALSE(IsShown("ph_fetch_list_2/lbl_zuijia"));
  // Shares of 30, 50 and 50 tie for best, and the mark goes to the later one, in row 3, as in the
  // model test above.
  EXPECT_TRUE(IsShown("ph_fetch_list_3/lbl_zuijia"));
  // The large number is this role's own share, 50, not the sum of the three, which is 130.
  EXPECT_EQ(TextOf("ph_red_gold_num"), "50");
}

// ---- Help, rallies and deaths ----

TEST_F(GuildRedPocketTest, AtMostThreeCallsForHelpStandAndEachMemberHasOne) {
  const auto sos = [](int64_t uid) {
    return SCGuildMemberSos{.member_uid = uid,
                            .member_pos_x = 20,
                            .member_pos_y = 22,
                            .member_scene_id = 101,
                            .member_name = "Wren"};
  };
  // The role's own call comes back from the server too and must not raise a tip.
  Push(sos(Self()));
  EXPECT_EQ(ShownTips(MAINUI_TIP_TYPE::YUAN), 0);
  // Members 601 and 602 make two tips, the repeated 602 adds none, 603 makes three, and 604 leaves
  // the count at three.
  for (const int64_t uid : {601, 602, 602, 603, 604}) Push(sos(uid));
  EXPECT_EQ(ShownTips(MAINUI_TIP_TYPE::YUAN), 3);
}

TEST_F(GuildRedPocketTest, AnAnsweredCallForHelpMakesRoomForTheNextFromThatMember) {
  Push(SCGuildMemberSos{.member_uid = 601, .member_name = "Wren <i>"});
  ASSERT_EQ(ShownTips(MAINUI_TIP_TYPE::YUAN), 1);
  hud::GetTipIcon(MAINUI_TIP_TYPE::YUAN)->Click();
  Wait(0.3);
  // The caller's name appears with its "<i>" intact, so it is shown as text and not read as
  // markup.
  EXPECT_TRUE(Shows("Wren <i>"));
  // Declining also counts as an answer and removes the tip. The rule of one call per member holds
  // while a call stands, so the same member can raise another afterwards.
  Tap("Alert/btn_cancel");
  EXPECT_EQ(ShownTips(MAINUI_TIP_TYPE::YUAN), 0);
  Push(SCGuildMemberSos{.member_uid = 601, .member_name = "Wren"});
  EXPECT_EQ(ShownTips(MAINUI_TIP_TYPE::YUAN), 1);
}

// Answering flies straight to the member's scene, and the tip goes.
TEST_F(GuildRedPocketTest, AnsweringACallForHelpFliesToTheMember) {
  constexpr int kOtherScene = 102;
  Push(SCGuildMemberSos{.member_uid = 601,
                        .member_pos_x = 30,
                        .member_pos_y = 31,
                        .member_scene_id = kOtherScene,
                        .member_name = "Wren"});
  hud::GetTipIcon(MAINUI_TIP_TYPE::YUAN)->Click();
  Wait(0.3);
  // Cleared after the alert is open, so the single flight request counted below belongs to the OK
  // button.
  Sent().Clear();
  Tap("Alert/btn_ok");
  ASSERT_EQ(Sent().Count<CSFlyByShoe>(), 1);
  EXPECT_EQ(Sent().Last<CSFlyByShoe>()->scene_id, kOtherScene);
  // With no reason cached, the request goes out at once and no move is stored alongside it.
  EXPECT_TRUE(GetScene().GetMoveToPosCache().cache_reason.empty());
  EXPECT_EQ(ShownTips(MAINUI_TIP_TYPE::YUAN), 0);
}

TEST_F(GuildRedPocketTest, ARallyFliesExceptIntoTheClosedScenes) {
  // The values sit on both sides of each end of the closed range: 1300 and 1309 are refused, 1299
  // and 1310 are allowed.
  for (const int scene : {1299, 1300, 1309, 1310}) {
    Sent().Clear();
    Push(SCGuildCall{.target_sceneid = scene, .caller_x = 12, .caller_y = 14});
    // The alert is answered in every round, closed scenes included; what differs is whether a
    // flight request follows.
    Tap("Alert/btn_ok");
    const bool closed = scene >= 1300 && scene <= 1309;
    EXPECT_EQ(Sent().Count<CSFlyByShoe>(), closed ? 0 : 1) << scene;
  }
}

TEST_F(GuildRedPocketTest, TheDeathNoticeEscapesTheKillerAndLinksThePlace) {
  // The killer's name is shaped like a place link. It must arrive escaped, so that the one real
  // link in the line is the one built from the current scene's name.
  Push(SCGuildTuanZhangBeenKilled{.killer_name = "{point;x;1;1;1}Rook"});
  const std::vector<std::string> lines = GuildLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr(EscapeMarkup("{point;x;1;1;1}Rook")));
  EXPECT_THAT(lines[0], HasSubstr(Format("{point;%s;", GetScene().GetSceneName())));
  // The notice opens with the role's post, and with nothing where the role has no known post.
  for (const auto& [post, opening] :
       {std::pair(GUILD_POST::TUANGZHANG, "Our Leader "),
        std::pair(GUILD_POST::ZHANG_LAO, "Our Elder "), std::pair(0, "Our  ")}) {
    // An unknown post such as 0 yields an empty title between two spaces, hence the double space
    // in "Our  ".
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_post, post);
    Sent().Clear();
    Push(SCGuildTuanZhangBeenKilled{.killer_name = "Rook"});
    ASSERT_EQ(GuildLines().size(), 1u) << post;
    EXPECT_THAT(GuildLines()[0], testing::StartsWith(opening)) << post;
  }

  Sent().Clear();
  // Without a guild there is no channel to tell, so the same message sends no line.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 0);
  Push(SCGuildTuanZhangBeenKilled{.killer_name = "Rook"});
  EXPECT_TRUE(GuildLines().empty());
}

// A scene whose row does not announce deaths keeps a member's fall quiet.
TEST_F(GuildRedPocketTest, TheDeathNoticeWaitsForASceneThatAnnouncesDeaths) {
  constexpr int kQuietScene = 1500;
  EnterScene(kQuietScene);
  // Guards the premise: if the table row of this scene began to announce deaths, the test would
  // stop here instead of failing on the silence below.
  ASSERT_NE(GetScene().GetCurFbSceneCfg().be_killed_rumor, 1);
  Sent().Clear();
  Push(SCGuildTuanZhangBeenKilled{.killer_name = "Rook"});
  EXPECT_TRUE(GuildLines().empty());
}

// ---- The guild task tab ----

class GuildTaskTabTest : public GuildRedPocketTest {
 protected:
  static constexpr int kGuildTask = 9201;  // A guild task of the shipped table.
  // A task that is not a guild task, used to show that taking it leaves the guild count alone.
  static constexpr int kSideTask = 1010;
  static constexpr int kWeekMost = 10;  // Guild tasks in a week.

  // The server's record of the week says how many were handed in.
  void OpenTab(int tasks_left) {
    // The server reports tasks handed in, not tasks left: OpenTab(7) pushes 10 - 7 = 3.
    Push(SCGuildTaskInfo{.commit_times = kWeekMost - tasks_left});
    Ctrl().Open(GuildViewIndex::RW);
    Wait(0.5);
    // Cleared last, so requests sent by opening the tab do not count towards a button's requests.
    Sent().Clear();
  }
};

TEST_F(GuildTaskTabTest, TheCountIsWhatWasDoneOfTheWeeksMostAndFollowsTheWeeksRecord) {
  Ctrl().Open(GuildViewIndex::RW);
  Wait(0.5);
  EXPECT_EQ(TextOf("lbl_task_times_tips"), "0/10");  // Nothing heard yet: none done.
  Push(SCGuildTaskInfo{.commit_times = 3});
  EXPECT_EQ(TextOf("lbl_task_times_tips"), "3/10");
  // Tasks left are the week's ten minus the three handed in.
  EXPECT_EQ(TaskData::Instance().GetTaskRemainTimes(GameEnum::TASK_TYPE_MENG), 7);
  // Twelve exceeds the week's most, so the label stops at 10/10 and the tasks left stop at 0
  // instead of reaching -2.
  Push(SCGuildTaskInfo{.commit_times = 12});
  EXPECT_EQ(TextOf("lbl_task_times_tips"), "10/10");
  EXPECT_EQ(TaskData::Instance().GetTaskRemainTimes(GameEnum::TASK_TYPE_MENG), 0);
}

TEST_F(GuildTaskTabTest, WithoutAGuildTaskBothButtonsOnlySayThatNoneWaits) {
  // No task list has been pushed, so the role holds no guild task even though seven are left for
  // the week.
  OpenTab(7);
  Tap("btn_task_finish");
  Tap("btn_open_task");
  EXPECT_TRUE(Shows(Lang("Task", "guild_task_complete")));
  EXPECT_EQ(Sent().Count<CSFinishAllGuildTask>(), 0);
  // With no task to go to, the window stays open; with an active guild task the same button closes
  // it.
  EXPECT_TRUE(Ctrl().GetGuildView().IsOpen());
}

TEST_F(GuildTaskTabTest, FinishingAllAsksForTheTasksLeftTimesThePriceAndSendsOnce) {
  Push(SCTaskListAck{.accepted = {{.task_id = kGuildTask}}});
  OpenTab(7);
  const int64_t price = 10;  // Each guild task of the shipped table.
  Tap("btn_task_finish");
  // Seven tasks at 10 each give 70. The text is compared in plain form because the screen shows it
  // without markup.
  EXPECT_TRUE(Shows(PlainTextOf(Lang("Guild", "AutoGuildTaskTip", 7 * price))));
  Tap("Alert/btn_ok");
  // One request covers all seven tasks; it is not sent once per task.
  EXPECT_EQ(Sent().Count<CSFinishAllGuildTask>(), 1);
}

TEST_F(GuildTaskTabTest, GoingToTheActiveGuildTaskClosesTheGuildWindow) {
  Push(SCTaskListAck{.accepted = {{.task_id = kGuildTask}}});
  OpenTab(7);
  Tap("btn_open_task");
  EXPECT_FALSE(Shows(Lang("Task", "guild_task_complete")));
  EXPECT_FALSE(Ctrl().GetGuildView().IsOpen());
}

TEST_F(GuildTaskTabTest, OnlyTakingOrHandingInAGuildTaskRedrawsTheCount) {
  // Declared before the token so that it outlives the callback, which reads it by reference.
  int left = 7;
  // A count of the test's own, so that only the task changes can redraw it.
  Token count = TaskData::Instance().remain_times.Override(GameEnum::TASK_TYPE_MENG,
                                                           [&left] { return left; });
  Ctrl().Open(GuildViewIndex::RW);
  Wait(0.5);
  // Changing the variable notifies nobody, so the label goes on showing 10 - 7 = 3 until something
  // redraws it.
  left = 6;
  // An update to a guild task and the addition of a side task must both leave the label at 3/10.
  Push(SCTaskInfo{.reason = GameEnum::DATALIST_CHANGE_REASON_UPDATE,
                  .task = {.task_id = kGuildTask}});
  Push(SCTaskInfo{.reason = GameEnum::DATALIST_CHANGE_REASON_ADD, .task = {.task_id = kSideTask}});
  EXPECT_EQ(TextOf("lbl_task_times_tips"), "3/10");
  // Adding a guild task triggers the redraw, which reads the new value: 10 - 6 = 4.
  Push(SCTaskInfo{.reason = GameEnum::DATALIST_CHANGE_REASON_ADD, .task = {.task_id = kGuildTask}});
  EXPECT_EQ(TextOf("lbl_task_times_tips"), "4/10");
}

// ---- Against the practice server ----

class GuildHelpPracticeTest : public PracticeTest {
 protected:
  // Static, so that the captureless lambda passed to WaitFor can call it.
  static int HelpTips() {
    return static_cast<int>(
        std::ranges::count_if(hud::GetTipIconList(MAINUI_TIP_TYPE::YUAN),
                              [](MainUiIcon* icon) { return icon->IsVisible(); }));
  }
};

// A guild mate of the veteran calls for help once, as the veteran first walks the open world.
TEST_F(GuildHelpPracticeTest, AGuildMateCallsTheVeteranForHelpOnceASession) {
  Play("enter veteran\nuntil btn_open_chat\ntap 900 400\nwait 2");
  // The call comes from the practice server in its own time, so the test polls for it with a limit
  // instead of checking at once.
  ASSERT_TRUE(WaitFor([] { return HelpTips() == 1; }, 5));
  // A second walk gives the server another chance to call; the count must stay at one.
  Play("tap 500 500\nwait 2");
  EXPECT_EQ(HelpTips(), 1) << "one call a session";
  hud::GetTipIcon(MAINUI_TIP_TYPE::YUAN)->Click();
  // The alert needs a moment to open, so the script waits for its OK button before tapping.
  // Accepting the call removes the tip.
  Play("until Alert/btn_ok\ntap Alert/btn_ok");
  EXPECT_EQ(HelpTips(), 0);
}

}  // namespace
}  // namespace corvanth
