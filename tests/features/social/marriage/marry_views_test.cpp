/*
 * Runs the marriage windows inside a loaded scene: proposals and their answers, the propose list
 * and the lover picker, the tabs, divorce, wedding bookings, the bow and the banquet panel. A test
 * pushes the server's messages, waits for the windows to open or redraw, taps nodes by path, and
 * then compares texts, pictures and sent requests. The fixtures for missing prices and for the bow
 * build on the common one, which enters the scene and empties the request log. Tests that count
 * requests empty the log again just before the tap in question, because opening a window may send
 * requests of its own.
 */
#include <string>
#include <string_view>
#include <utility>

#include "base/event_bus.h"
#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/social/marriage/marry_banquet_views.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_data.h"
#include "features/social/marriage/marry_view.h"
#include "framework/constants/colors.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "player/shop/operate_results.h"
#include "protocol/knapsack.h"
#include "protocol/marry.h"
#include "protocol/marry_love_box.h"
#include "protocol/shop.h"
#include "protocol/society.h"
#include "protocol/wedding.h"
#include "support/hall_page_fixture.h"
#include "support/scene_fixture.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/tabbar.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

namespace Opera = QINGYUAN_OPERA_TYPE;
namespace Info = QINGYUAN_INFO_TYPE;

// Only a starting instant: tests that depend on the hour move it to the time of day they need, so
// they do not rely on what hour it falls on.
constexpr double kSomeDay = 1'800'000'000;
// A name that looks like rich-text mark-up; the windows must show it letter for letter and not act
// on it.
constexpr std::string_view kForger = "Ash{wordcolor;ff0000;x}";

class MarryViewsTest : public SceneTest {
 protected:
  void SetUp() override {
    StartClient();
    EnterScene();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 200);
    Sent().Clear();
  }
  // Changes the player's own marriage the way the server does, by a message naming the player's
  // scene object, so that open windows hear of it. A lover_uid of 0 with an empty name makes the
  // player single again.
  void Marry(int64_t lover_uid, std::string name) {
    Push(SCRoleMarryInfoChange{
        .obj_id = RoleData::Vo().obj_id, .lover_uid = lover_uid, .lover_name = std::move(name)});
    Step(2);
  }
  // The picture behind a booking row tells its state: yueyu_bg1 is open or the couple's own,
  // yueyu_bg2 is the one chosen, yueyu_bg3 is taken by others. Rows count from 1 and follow the
  // sorted list, so a row number is not a slot number. A missing row gives an empty string, which
  // fails the comparison instead of crashing the test.
  static std::string Background(int row) {
    const auto* bg =
        dynamic_cast<Sprite*>(FindNode(Format("MarryYuYueView/ph_yuyue_list_%d/img_bg", row)));
    return bg ? bg->PicturePath() : "";
  }
};

TEST_F(MarryViewsTest, TheReplyAnswersTheProposalItShowsAndANewOneTakesItsPlace) {
  Push(SCMarryReqRoute{.marry_type = 1, .req_uid = 501, .GameName = std::string(kForger)});
  Wait(0.5);
  const std::string first = TextOf("MarryProposeBackView/rich_back");
  EXPECT_THAT(first, testing::HasSubstr(std::string(kForger))) << "the name shows as it is";
  // Arrives while the first proposal is still on screen. The answer must carry the kind and uid of
  // the one now shown, 2 and 502; a window that kept the first sender would reply to 501.
  Push(SCMarryReqRoute{.marry_type = 2, .req_uid = 502, .GameName = "Bryn"});
  Wait(0.5);
  EXPECT_THAT(TextOf("MarryProposeBackView/rich_back"), testing::HasSubstr("Bryn"));
  Tap("MarryProposeBackView/btn_marry_jieshou");
  const std::optional<CSMarryRet> yes = Sent().Last<CSMarryRet>();
  ASSERT_TRUE(yes);
  EXPECT_EQ(std::tuple(yes->marry_type, yes->req_uid, yes->is_accept), std::tuple(2, 502, 1));
  EXPECT_FALSE(IsShown("MarryProposeBackView"));

  Push(SCMarryReqRoute{.marry_type = 0, .req_uid = 503, .GameName = "Cade"});
  Wait(0.5);
  // Closing the window counts as a refusal: it sends an answer with is_accept 0, so the proposer
  // is not left waiting.
  Tap("MarryProposeBackView/btn_close");
  const std::optional<CSMarryRet> no = Sent().Last<CSMarryRet>();
  EXPECT_EQ(std::tuple(no->marry_type, no->req_uid, no->is_accept), std::tuple(0, 503, 0));
}

TEST_F(MarryViewsTest, AProposalCarriesTheKindLastChosenAndTheFirstKindBeforeAnyChoice) {
  MarryCtrl& ctrl = MarryCtrl::Instance();
  // No row of the propose list has been tapped yet, so the request falls back on the first row of
  // the marriage table.
  ctrl.OpenProposeView(77, "Wren", std::nullopt);
  Wait(0.5);
  Tap("MarryProposeView/btn_marry_qiuhun");
  ASSERT_TRUE(Sent().Last<CSMarryReq>());
  EXPECT_EQ(Sent().Last<CSMarryReq>()->marry_type, ctrl.Data().GetMarryCfg().front().marry_type);

  ctrl.OpenTiQinView();
  Wait(0.5);
  // The kind is chosen in one window and sent from another, so the choice has to outlive the list.
  // Rows count from 1, so the third row is element 2 of the table.
  Tap("MarryTiQinView/ph_marry_type_list_3");
  ctrl.OpenProposeView(77, "Wren", std::nullopt);
  Wait(0.5);
  Tap("MarryProposeView/btn_marry_qiuhun");
  EXPECT_EQ(Sent().Last<CSMarryReq>()->marry_type, ctrl.Data().GetMarryCfg()[2].marry_type);
  EXPECT_EQ(Sent().Last<CSMarryReq>()->target_uid, 77);

  Sent().Clear();
  // A uid of 0 stands for no target, and the window does not open for it.
  ctrl.OpenProposeView(0, "", std::nullopt);
  Wait(0.5);
  EXPECT_FALSE(IsShown("MarryProposeView")) << "nobody to propose to";
}

// A role asked for is chosen with the friend panel put away; one who is no friend is refused.
TEST_F(MarryViewsTest, TheProposeListChoosesTheRoleAskedForOrSaysItIsNoFriend) {
  // Read from the table, so that the friends below stay on their side of the limit when the table
  // changes.
  const int limit = MarryCtrl::Instance().Data().GetMarryOtherCfg().marry_limit_intimacy;
  // Both friends qualify, and Birch is the closer by 4. Left to itself the list would pick Birch,
  // so finding Ash proves that the role asked for was used.
  Push(SCFriendInfoAck{{{.user_id = 32, .gamename = "Ash", .sex = 0, .intimacy = limit + 5},
                        {.user_id = 34, .gamename = "Birch", .sex = 0, .intimacy = limit + 9}}});
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::sex, 1);
  MarryCtrl::Instance().OpenTiQinView(32, "Ash");
  Wait(0.5);
  EXPECT_EQ(TextOf("MarryTiQinView/lbl_target_name"), "Ash") << "not the closest, Birch";
  EXPECT_FALSE(IsShown("MarryTiQinView/layout_friend_list"));
  // The first list is closed so that the next opening starts from its own target and not from Ash.
  Play("key escape\nwait 0.5");
  MarryCtrl::Instance().OpenTiQinView(77, "Stranger");
  Wait(0.5);
  EXPECT_TRUE(Shows(Lang("Marry", "MarryLimitTips")));
  // The role is offered as a friend, and the request goes only once the player agrees.
  ASSERT_TRUE(IsShown("Alert"));
  SaveShot("propose_list_add_friend");
  EXPECT_THAT(TextOf("Alert/rich_dialog"), testing::HasSubstr("Stranger"));
  // Checked before the tap on OK, to show that the question alone sends nothing.
  EXPECT_EQ(Sent().Count<CSAddFriendReq>(), 0);
  Tap("Alert/btn_ok");
  ASSERT_TRUE(Sent().Last<CSAddFriendReq>());
  EXPECT_EQ(Sent().Last<CSAddFriendReq>()->user_id, 77);
}

TEST_F(MarryViewsTest, TheProposeListPicksTheBestFriendAboveTheLimitAndOffersFlowersBelowIt) {
  const int limit = MarryCtrl::Instance().Data().GetMarryOtherCfg().marry_limit_intimacy;
  // Each friend tests one rule for a player of sex 1. Low is one point short of the limit; Same
  // has the most intimacy but is of the player's own sex; the two Ties are equal at limit + 5, and
  // the later one wins.
  Push(SCFriendInfoAck{{{.user_id = 31, .gamename = "Low", .sex = 0, .intimacy = limit - 1},
                        {.user_id = 32, .gamename = "Tie A", .sex = 0, .intimacy = limit + 5},
                        {.user_id = 33, .gamename = "Same", .sex = 1, .intimacy = limit + 90},
                        {.user_id = 34, .gamename = "Tie B", .sex = 0, .intimacy = limit + 5}}});
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::sex, 1);
  MarryCtrl::Instance().OpenTiQinView();
  Wait(0.5);
  EXPECT_EQ(TextOf("MarryTiQinView/lbl_target_name"), "Tie B") << "the later of equals";
  Tap("MarryTiQinView/img_open_friend_list");
  // The first row is Low. The tap is refused and leaves the target as it was, but it opens the
  // flower window with Low as the receiver.
  Tap("MarryTiQinView/ph_friend_list_1");
  EXPECT_EQ(TextOf("MarryTiQinView/lbl_target_name"), "Tie B") << "too little intimacy";
  Wait(0.5);
  EXPECT_EQ(TextOf("FlowerView/accept_name_txt"), "Low") << "flowers are offered instead";
  EXPECT_TRUE(Shows(Lang("Marry", "TiqinIntimacy", limit)));
  Tap("FlowerView/btn_close_window");
  Tap("MarryTiQinView/btn_tiqin");
  Wait(0.5);
  Tap("MarryProposeView/btn_marry_qiuhun");
  ASSERT_TRUE(Sent().Last<CSMarryReq>());
  // The request goes to 34, Tie B, so the refused tap on Low did not change the target behind the
  // name on screen either.
  EXPECT_EQ(Sent().Last<CSMarryReq>()->target_uid, 34);
}

// Each kind of marriage is drawn in the pictures of its place in the list, with the title it gives
// and its banquets in the marriage digits, its gifts at seven tenths.
TEST_F(MarryViewsTest, EachKindOfMarriageShowsThePicturesOfItsPlaceItsTitleAndItsBanquetsInDigits) {
  MarryCtrl::Instance().OpenTiQinView();
  Wait(0.5);
  EXPECT_THAT(TitlePictures("MarryTiQinView"),
              testing::Contains("res/xui/marry/marry_title_2.png"));
  const std::vector<MarryTypeRow>& kinds = MarryCtrl::Instance().Data().GetMarryCfg();
  // Guards the loop below, which would pass without checking anything if the table came out empty.
  ASSERT_GE(kinds.size(), 2u);
  for (int place = 1; place <= static_cast<int>(kinds.size()); ++place) {
    SCOPED_TRACE(place);
    const std::string row = Format("MarryTiQinView/ph_marry_type_list_%d/", place);
    const auto picture = [&row](std::string_view node) {
      const auto* image = dynamic_cast<Sprite*>(FindNode(row + std::string(node)));
      return image ? image->PicturePath() : "";
    };
    // These pictures are numbered by the row's place in the list, from 1, and not by the
    // marriage_type of the table; the title further down goes by its item id instead.
    const auto ours = [place](std::string_view name) {
      return ResPath::GetMarryResPath(Format("%s%d", name, place));
    };
    EXPECT_EQ(picture("img_bg"), ours("tiqin_bg"));
    EXPECT_EQ(picture("img_kind_item"), ours("img_item_"));
    EXPECT_EQ(picture("img_heart_1"), ours("marry_heart_"));
    EXPECT_EQ(picture("img_heart_2"), ours("marry_heart_"));
    EXPECT_EQ(picture("img_kind"), ours("tiqin_title_"));
    const MarryTypeRow& kind = kinds[static_cast<size_t>(place - 1)];
    EXPECT_EQ(picture("img_title"), ResPath::GetTitle(Format("title_%d", kind.title_item_id)));
    // The placeholder holds the number bar as its first child, so an empty placeholder is told
    // apart from a bar that shows the wrong number.
    Node* digits = FindNode(row + "ph_wedding_times");
    ASSERT_NE(digits, nullptr);
    const auto* bar = digits->Children().empty()
                          ? nullptr
                          : dynamic_cast<NumberBar*>(digits->Children().front().get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetRootPath(), "res/xui/marry/num100_");
    EXPECT_EQ(bar->GetNumber(), kind.wedding_times);
    const Node* cell = FindNode(row + "ph_cell_1");
    ASSERT_NE(cell, nullptr);
    ASSERT_FALSE(cell->Children().empty());
    EXPECT_FLOAT_EQ(cell->Children().front()->Scale().x, 0.7F);
  }
  SaveShot("marry_propose_list");
}

// The propose list leads to the lover picker, which offers every friend and proposes to the one
// picked; a married role is offered no picker.
TEST_F(MarryViewsTest, TheProposeListOpensTheLoverPickerWhichProposesToTheFriendPicked) {
  // Rowan has no intimacy set, and the picker still takes the friend, unlike the propose list with
  // its limit.
  Push(SCFriendInfoAck{
      {{.user_id = 41, .gamename = "Rowan", .sex = 0, .level = 200, .is_online = true}}});
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::sex, 1);
  MarryCtrl::Instance().OpenTiQinView();
  Wait(0.5);
  Tap("MarryTiQinView/btn_select_lover");
  Wait(0.5);
  // Going on with nobody chosen is refused by a tip that stands clear of the picker's lines.
  Tap("MarrySelectLoverView/btn_select_ring");
  Wait(0.5);
  ASSERT_TRUE(Shows(Lang("Marry", "MarryNoLoverTips")));
  // The tip is compared with the picker's whole panel, so no tip may cover any line of it.
  const Rect picker = FindNode("MarrySelectLoverView/layout_select_lover")->BoundsOnScreen();
  const Node* tips = FindNode("SystemHint/tips");
  ASSERT_TRUE(tips && !tips->Children().empty());
  for (const auto& tip : tips->Children()) {
    EXPECT_FALSE(tip->BoundsOnScreen().Intersects(picker));
  }
  Tap("MarrySelectLoverView/layout_selectfriend");
  Wait(0.3);
  // A target in quotes is found by the text it shows, which spares the test from knowing the row's
  // path.
  Tap("\"Rowan\"");
  EXPECT_EQ(TextOf("MarrySelectLoverView/lbl_friend_name"), "Rowan");
  Tap("MarrySelectLoverView/btn_select_ring");
  Wait(0.5);
  EXPECT_FALSE(IsShown("MarrySelectLoverView"));
  Tap("MarryProposeView/btn_marry_qiuhun");
  ASSERT_TRUE(Sent().Last<CSMarryReq>());
  EXPECT_EQ(Sent().Last<CSMarryReq>()->target_uid, 41);

  Play("key escape\nwait 0.5");
  // The list must be gone before the marriage, so that the next opening builds its buttons for a
  // married role.
  ASSERT_FALSE(IsShown("MarryTiQinView"));
  Marry(41, "Rowan");
  MarryCtrl::Instance().OpenTiQinView();
  Wait(0.5);
  EXPECT_FALSE(IsShown("MarryTiQinView/btn_select_lover"));
}

// The bar holds the window's own six tabs; the pages that the keepsakes, the babies and the fairy
// tree plug in have no entry there, and each opens by its route.
TEST_F(MarryViewsTest, TheBarHoldsTheSixTabsAndThePluggedPagesOpenByTheirRoutes) {
  MarryCtrl::Instance().Open(MARRY_TAB_TYPE::JH);
  Wait(0.5);
  const Tabbar* bar = MarryCtrl::Instance().View().GetTabbar();
  ASSERT_NE(bar, nullptr);
  // Walks the tabs by number, so it relies on the numbers from JH to BB following one another.
  for (int tab = MARRY_TAB_TYPE::JH; tab <= MARRY_TAB_TYPE::BB; ++tab) {
    EXPECT_NE(bar->GetToggleByIndex(tab), nullptr) << tab;
  }
  const std::pair<std::string_view, int> routes[] = {
      {"couple_halo", TabIndex::TabOf(TabIndex::marry_couple_halo)},
      {"love_stamp", MARRY_EXTRA_TAB::LOVE_STAMP},
      {"love_stamp_look", MARRY_EXTRA_TAB::LOVE_STAMP_LOOK},
      {"love_card", MARRY_EXTRA_TAB::LOVE_CARD},
      {"marry_bless_sprite", MARRY_EXTRA_TAB::BLESS_SPRITE},
      {"marry_guard_sprite", MARRY_EXTRA_TAB::GUARD_SPRITE},
      {"fairy_tree", MARRY_EXTRA_TAB::FAIRY_TREE_LEVEL},
      {"fairy_tree_lottery", MARRY_EXTRA_TAB::FAIRY_TREE_LOTTERY},
      {"fairy_tree_upgrade", MARRY_EXTRA_TAB::FAIRY_TREE_UPGRADE}};
  for (const auto& [route, tab] : routes) {
    EXPECT_EQ(bar->GetToggleByIndex(tab), nullptr) << route << " has no entry on the bar";
    Play("route " + std::string(route));
    // Waits for the page itself, up to five seconds, since pages may differ in how long they take
    // to appear. The shown index is compared after that, once the switch is over.
    EXPECT_TRUE(WaitFor([tab] { return IsShown(Format("MarryView/page_%d", tab)); }, 5)) << route;
    EXPECT_EQ(MarryCtrl::Instance().View().GetShowIndex(), tab) << route;
  }
}

TEST_F(MarryViewsTest, MarryingRedrawsTheTabAndTheDivorceNamesTheLoverOfNow) {
  MarryCtrl::Instance().Open(MARRY_TAB_TYPE::JH);
  Wait(0.5);
  EXPECT_EQ(TextOf("MarryView/label_lover_name"), Lang("Marry", "NoLover"));
  EXPECT_TRUE(IsShown("MarryView/btn_open_nearby_single"));
  // Looks the pictures up anew at each call, because marrying replaces the caption while the tab
  // stays open.
  const auto caption = [] { return PicturesUnder(FindNode("MarryView/img_lihun")); };
  EXPECT_EQ(caption(), std::vector{ResPath::GetMarryResPath("t_zhenghun")}) << "seek a spouse";
  SaveShot("marry_seek_caption");
  Marry(900, "Ivy");
  Wait(0.3);
  EXPECT_EQ(TextOf("MarryView/label_lover_name"), "Ivy");
  EXPECT_FALSE(IsShown("MarryView/btn_open_nearby_single"));
  EXPECT_EQ(caption(), std::vector{ResPath::GetMarryResPath("t_lihun")}) << "divorce";
  SaveShot("marry_divorce_caption");
  Tap("MarryView/layout_lihun");
  Wait(0.3);
  EXPECT_THAT(TextOf("Alert/rich_dialog"), testing::HasSubstr("Ivy"));
  Tap("Alert/btn_cancel");
  // The lover changes between the two questions. The second must name the new one, so a question
  // kept from the first tap, with Ivy in it, would fail here.
  Marry(901, std::string(kForger));
  Tap("MarryView/layout_lihun");
  Wait(0.3);
  EXPECT_THAT(TextOf("Alert/rich_dialog"), testing::HasSubstr(std::string(kForger)));
  Tap("Alert/btn_ok");
  // One request for two questions: the cancelled one sent nothing.
  EXPECT_EQ(Sent().Count<CSQingyuanDivorceReqCS>(), 1);
  Marry(0, "");
  Wait(0.3);
  EXPECT_EQ(TextOf("MarryView/label_lover_name"), Lang("Marry", "NoLover"));
}

// Without its row of prices the divorce names no cost: the button does nothing.
class MarryWithoutPricesTest : public MarryViewsTest {
 protected:
  void SetUp() override {
    // Written before the base fixture starts the client, so that the client reads its tables with
    // this one in place.
    WriteContent("scripts/config/auto_new/qingyuanconfig_auto.json", R"({"marry_cfg": []})");
    MarryViewsTest::SetUp();
  }
};

TEST_F(MarryWithoutPricesTest, TheDivorceButtonDoesNothing) {
  MarryCtrl::Instance().Open(MARRY_TAB_TYPE::JH);
  Wait(0.5);
  // The player has to be married for the button to mean divorce; a single player's button would
  // seek a spouse.
  Marry(900, "Ivy");
  Tap("MarryView/layout_lihun");
  Wait(0.3);
  EXPECT_FALSE(IsShown("Alert"));
  EXPECT_EQ(Sent().Count<CSQingyuanDivorceReqCS>(), 0);
}

// Each partner's side of the tab marks whether that partner holds a love box.
TEST_F(MarryViewsTest, EachSideOfTheMarriageTabMarksThatPartnersLoveBox) {
  // The left side stands for the player and the right for the lover.
  const auto mark = [](std::string_view side) {
    const auto* image = dynamic_cast<Sprite*>(FindNode(Format("MarryView/img_bx%s_tips", side)));
    return image ? image->PicturePath() : "";
  };
  const std::string have = ResPath::GetMarryResPath("have_bx_tips");
  const std::string none = ResPath::GetMarryResPath("no_bx_tips");
  MarryCtrl::Instance().Open(MARRY_TAB_TYPE::JH);
  Wait(0.5);
  EXPECT_EQ(std::tuple(mark("left"), mark("right")), std::tuple(none, none));
  // Both flags are set while the player is single. The right side stays unmarked until there is a
  // lover, and then shows the flag already held, with no new box record needed.
  Push(SCLoveboxBuyInfo{.lovebox_buy_flag = 1, .lovebox_buy_loverflag = 1});
  Wait(0.3);
  EXPECT_EQ(std::tuple(mark("left"), mark("right")), std::tuple(have, none)) << "no lover yet";
  Marry(900, "Ivy");
  Wait(0.3);
  EXPECT_EQ(std::tuple(mark("left"), mark("right")), std::tuple(have, have));
  // The flags are now opposite, so two sides reading the same flag would be caught.
  Push(SCLoveboxBuyInfo{.lovebox_buy_flag = 0, .lovebox_buy_loverflag = 1});
  Wait(0.3);
  EXPECT_EQ(std::tuple(mark("left"), mark("right")), std::tuple(none, have));
}

TEST_F(MarryViewsTest, ABookingNeedsASlotChosenAndAWeddingLeftAndTheChoiceOutlastsClosing) {
  // At eight in the morning every slot of the day is open.
  const CalendarTime day = TimeUtil::ToCalendar(kSomeDay);
  // Shifts the instant to 08:00:00 of the same day. Were it 16:20:05, the minutes would be (8 -
  // 16) * 60 - 20 = -500, which makes -30000 seconds, and a further -5 gives -30005, landing on
  // eight exactly.
  TimeCtrl::SetServerTime(kSomeDay + ((8 - day.hour) * 60 - day.min) * 60 - day.sec);
  // The marriage tab's propose opens the road map, and the answer brings up the booking.
  MarryCtrl::Instance().OpenExplainView();
  Wait(0.5);
  // The state BOOK with -1 in param_ch4 describes a couple that may book and has no slot yet; a
  // booked couple has its slot number there.
  Push(SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_ROLE_INFO,
                         .param_ch1 = 1,
                         .param_ch2 = 1,
                         .param_ch3 = MARRY_STATE::BOOK,
                         .param_ch4 = -1});
  // param2 is a set of bits, one for each slot, with bit n set when slot n is taken; 0 leaves the
  // whole day free.
  Push(SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_WEDDING_YUYUE_FLAG, .param2 = 0});
  Wait(0.5);
  ASSERT_TRUE(IsShown("MarryYuYueView")) << "a couple with a wedding left is asked to book";
  EXPECT_TRUE(IsShown("MarryExplainView")) << "the road map stays under the booking";
  Sent().Clear();
  Tap("MarryYuYueView/btn_go_yuyue");
  EXPECT_EQ(Sent().Count<CSQingYuanOperaReq>(), 0) << "no slot chosen yet";
  Tap("MarryYuYueView/ph_yuyue_list_2");
  Play("key escape");
  MarryCtrl::Instance().OpenYuYueView();
  Wait(0.5);
  // Emptied after the window is open again, so the first request found below is the booking and
  // not one made by the opening.
  Sent().Clear();
  Tap("MarryYuYueView/btn_go_yuyue");
  const std::vector<CSQingYuanOperaReq> sent = Sent().All<CSQingYuanOperaReq>();
  ASSERT_FALSE(sent.empty()) << "the slot chosen before closing is kept";
  // Slots count from 0 and rows from 1: with nothing taken the second row is slot 1.
  EXPECT_EQ(std::pair(sent.front().opera_type, sent.front().param1),
            std::pair(Opera::QINGYUAN_OPERA_TYPE_WEDDING_YUYUE, int64_t{1}));

  // The mark follows the slot chosen when the rows are sorted again.
  Push(SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_WEDDING_YUYUE_FLAG,
                         .param2 = 1 << 2});
  Wait(0.5);
  EXPECT_EQ(Background(1), ResPath::GetMarryResPath("yueyu_bg3")) << "slot 2, taken, on top";
  EXPECT_EQ(Background(3), ResPath::GetMarryResPath("yueyu_bg2")) << "slot 1 after slot 0";

  // Another couple takes the slot chosen: the choice is forgotten, and nothing is booked unseen.
  Push(SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_WEDDING_YUYUE_FLAG,
                         .param2 = 1 << 1});
  Wait(0.5);
  EXPECT_EQ(Background(1), ResPath::GetMarryResPath("yueyu_bg3"));
  Sent().Clear();
  Tap("MarryYuYueView/btn_go_yuyue");
  EXPECT_EQ(Sent().Count<CSQingYuanOperaReq>(), 0);
  // The refusal is the same as for a player who never chose a slot.
  EXPECT_TRUE(Shows(Lang("Marry", "YuYueTime")));
}

TEST_F(MarryViewsTest, ASlotWhoseBookingClosedSinceTheListWasDrawnIsRefusedAtTheTap) {
  // The first slot of the day can be booked until 9:50.
  const CalendarTime day = TimeUtil::ToCalendar(kSomeDay);
  // 9:49:00 of the same day, one minute before the first slot closes to booking.
  const double before_close = kSomeDay + ((9 - day.hour) * 60 + 49 - day.min) * 60 - day.sec;
  TimeCtrl::SetServerTime(before_close);
  Push(SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_ROLE_INFO,
                         .param_ch1 = 1,
                         .param_ch2 = 1,
                         .param_ch3 = MARRY_STATE::BOOK,
                         .param_ch4 = -1});
  Push(SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_WEDDING_YUYUE_FLAG, .param2 = 0});
  MarryCtrl::Instance().OpenYuYueView();
  Wait(0.5);
  ASSERT_TRUE(IsShown("MarryYuYueView"));
  ASSERT_EQ(Background(1), ResPath::GetMarryResPath("yueyu_bg1")) << "still open when drawn";
  // Moves the clock to 9:51 without any message that would redraw the list. The row still looks
  // open, so the tap has to compare the time itself and cannot rely on how the row was drawn.
  TimeCtrl::SetServerTime(before_close + 120);
  Tap("MarryYuYueView/ph_yuyue_list_1");
  EXPECT_EQ(Background(1), ResPath::GetMarryResPath("yueyu_bg1")) << "not chosen";
  Sent().Clear();
  Tap("MarryYuYueView/btn_go_yuyue");
  EXPECT_EQ(Sent().Count<CSQingYuanOperaReq>(), 0);
  EXPECT_TRUE(Shows(Lang("Marry", "YuYueTime")));
}

TEST_F(MarryViewsTest, ANewDayAsksTheOpenBookingWindowForTheDaysSlots) {
  // Counts only the requests for the day's slots, since the same message type carries other
  // operations too.
  const auto asks = [this] {
    int count = 0;
    for (const CSQingYuanOperaReq& request : Sent().All<CSQingYuanOperaReq>()) {
      count += request.opera_type == Opera::QINGYUAN_OPERA_TYPE_WEDDING_YUYUE_FLAG ? 1 : 0;
    }
    return count;
  };
  MarryCtrl::Instance().OpenYuYueView();
  Wait(0.5);
  ASSERT_TRUE(IsShown("MarryYuYueView"));
  Sent().Clear();
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_EQ(asks(), 1);
  Play("key escape");
  Wait(0.5);
  Sent().Clear();
  // The window has been opened once and closed, so this catches a listener that lives on after the
  // closing.
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_EQ(asks(), 0) << "a closed window asks nothing";
}

TEST_F(MarryViewsTest, ACoupleThatHasBookedSeesTheDaysWholeListWithItsOwnSlotFirst) {
  const CalendarTime day = TimeUtil::ToCalendar(kSomeDay);
  TimeCtrl::SetServerTime(kSomeDay + ((8 - day.hour) * 60 - day.min) * 60 - day.sec);
  // Here param_ch4 names slot 4 as the couple's own, and the slots taken are 4 and 2. Slot 4 is
  // among the taken ones, yet its row must not read as another couple's.
  Push(SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_ROLE_INFO,
                         .param_ch1 = 1,
                         .param_ch2 = 1,
                         .param_ch3 = MARRY_STATE::BOOK,
                         .param_ch4 = 4});
  Push(SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_WEDDING_YUYUE_FLAG,
                         .param2 = (1 << 4) | (1 << 2)});
  Wait(0.5);
  // No call opens the window in this test: the two records bring it up by themselves.
  ASSERT_TRUE(IsShown("MarryYuYueView"));
  EXPECT_THAT(TitlePictures("MarryYuYueView"),
              testing::Contains("res/xui/marry/marry_title_3.png"));
  const auto* count = dynamic_cast<const RichText*>(FindNode("MarryYuYueView/rich_wedding_count"));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(std::pair(count->Style().color, count->Style().size),
            std::pair(COLOR3B::DARK_GREEN, 22.0f));
  EXPECT_EQ(TextOf("MarryYuYueView/ph_yuyue_list_1/lbl_state"), Lang("Marry", "MyYuYueTips"));
  EXPECT_TRUE(IsShown("MarryYuYueView/ph_yuyue_list_1/img_heart"));
  EXPECT_EQ(Background(1), ResPath::GetMarryResPath("yueyu_bg1")) << "its own slot";
  EXPECT_EQ(Background(2), ResPath::GetMarryResPath("yueyu_bg3")) << "another's";
  EXPECT_EQ(TextOf("MarryYuYueView/ph_yuyue_list_2/lbl_state"), Lang("Marry", "YiYuYue"));
  EXPECT_EQ(TextOf("MarryYuYueView/ph_yuyue_list_3/lbl_state"), Lang("Marry", "CanYuYue"));
  // A missing label gives a default colour, so the comparison fails instead of a null pointer
  // being read.
  const auto color = [](int row) {
    const auto* state =
        dynamic_cast<Label*>(FindNode(Format("MarryYuYueView/ph_yuyue_list_%d/lbl_state", row)));
    return state ? state->Style().color : Color{};
  };
  EXPECT_EQ(color(1), COLOR3B::DARK_BROWN);
  EXPECT_EQ(color(2), COLOR3B::DARK_RED);
  EXPECT_EQ(color(3), COLOR3B::DARK_BROWN);
  SaveShot("wedding_booking");
  std::vector<int> seqs;
  for (const YuYueSlot& slot : MarryData::Instance().GetMarryIsYuYueCfg(4)) {
    seqs.push_back(slot.row.seq);
  }
  // The couple's own slot 4 comes first, then the taken slot 2, then the open ones in their usual
  // order.
  EXPECT_THAT(seqs, testing::ElementsAre(4, 2, 0, 1, 3, 5, 6, 7));
}

TEST_F(MarryViewsTest, TheLoversBookingAsksForConsentToThatSlot) {
  // The lover has picked slot 3, and the player is asked to agree. The question shows the hours
  // from that slot's row, not its number.
  Push(SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_YUYUE_RET, .param_ch1 = 3});
  Wait(0.5);
  EXPECT_THAT(TextOf("Alert/rich_dialog"), testing::HasSubstr("14:30-15:30"));
  Tap("Alert/btn_ok");
  const std::optional<CSQingYuanOperaReq> agreed = Sent().Last<CSQingYuanOperaReq>();
  ASSERT_TRUE(agreed);
  // The answer repeats the slot asked about and adds 1 for consent.
  EXPECT_EQ(std::tuple(agreed->opera_type, agreed->param1, agreed->param2),
            std::tuple(Opera::QINGYUAN_OPERA_TYPE_WEDDING_YUYUE_RESULT, int64_t{3}, int64_t{1}));
  Sent().Clear();
  // The table has no row 99, so there are no hours to show and no question is raised.
  Push(SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_YUYUE_RET, .param_ch1 = 99});
  Wait(0.5);
  EXPECT_FALSE(IsShown("Alert")) << "a slot without a row asks nothing";
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

class MarryBowTest : public MarryViewsTest {
 protected:
  void AskToBow() {
    Push(SCQingYuanAllInfo{.info_type = QINGYUAN_INFO_TYPE::QINGYUAN_INFO_TYPE_BAITANG_RET});
    Wait(0.5);
  }
  // The banquet sends several operations in the same message type; only the answers to the bow are
  // kept, so the counts below do not depend on the others.
  std::vector<CSMarryHunyanOpera> Bows() {
    std::vector<CSMarryHunyanOpera> bows = Sent().All<CSMarryHunyanOpera>();
    std::erase_if(bows, [](const CSMarryHunyanOpera& opera) {
      return opera.opera_type != HUNYAN_OPERA_TYPE::HUNUAN_OPERA_TYPE_BAITANG_RET;
    });
    return bows;
  }
};

TEST_F(MarryBowTest, OneBowQuestionAtATimeAndEachAnswerOrLeavingTheBanquetAllowsTheNext) {
  Marry(900, std::string(kForger));
  AskToBow();
  EXPECT_THAT(TextOf("Alert/rich_dialog"), testing::HasSubstr(std::string(kForger)));
  // Asked again while the first question is open. The single tap on cancel that follows must yield
  // a single answer.
  AskToBow();
  Tap("Alert/btn_cancel");
  ASSERT_EQ(Bows().size(), 1U) << "one question while one is open";
  EXPECT_EQ(Bows().back().param1, 0);
  // A new lover makes the next question different from the last, so it is known to have been built
  // afresh.
  Marry(901, "Ivy");
  AskToBow();
  EXPECT_THAT(TextOf("Alert/rich_dialog"), testing::HasSubstr("Ivy")) << "a refusal asks anew";
  Tap("Alert/btn_ok");
  ASSERT_EQ(Bows().size(), 2U);
  EXPECT_EQ(Bows().back().param1, 1);

  AskToBow();
  ASSERT_TRUE(IsShown("Alert")) << "an accepted bow does not silence the next wedding's";
  // Leaving does two things: it takes the open question away without an answer, and it allows the
  // next one. If the mark for an open question survived, the following request would be ignored.
  MarryCtrl::Instance().CloseHunYanTask();
  Wait(0.5);
  EXPECT_FALSE(IsShown("Alert")) << "leaving the banquet drops the question";
  AskToBow();
  EXPECT_TRUE(IsShown("Alert")) << "and the next banquet asks again";
  EXPECT_EQ(Bows().size(), 2U) << "a dropped question answers nothing";
}

TEST_F(MarryBowTest, TheBowWindowStandsWhileTheServerSaysTheCoupleBow) {
  // The value 1 says that the couple is bowing and opens the window; 2, below, closes it, so any
  // value above 0 is not enough to keep it up.
  Push(SCWeddingRoleInfo{.is_baitang = 1});
  Wait(5);  // The bow's cut-scene hides the windows while it plays.
  EXPECT_TRUE(IsShown("MarryBaiTangView"));
  Push(SCWeddingRoleInfo{.is_baitang = 2});
  Wait(0.5);
  EXPECT_FALSE(IsShown("MarryBaiTangView"));
}

TEST_F(MarryBowTest, TheBanquetItemButtonsGoByWhatTheBagHoldsAtThePress) {
  // With automatic buying on, a press on the firework button may buy without a question. The test
  // needs this to tell that button from the first one, which must still not buy.
  QuickBuy::SetAutoBuyFlag(true);
  MarryCtrl::Instance().OpenHunYanTask();
  // The panel fills itself only when a record arrives, so without this one the button would have
  // no caption to read.
  Push(SCWeddingRoleInfo{});
  Wait(0.5);
  EXPECT_EQ(TextOf("MarryHunYanTask/btn_buy_2"), Lang("QuintupleExp", "Buy"));
  // The firework comes into the bag: a press uses it, whatever the button read before.
  Push(SCKnapsackInfoAck{
      40, 40, {{3, {.item_id = MarryHunYanTask::kFirework, .num = 1, .index = 3}}}});
  Sent().Clear();
  Tap("MarryHunYanTask/btn_buy_2");
  EXPECT_EQ(Sent().Count<CSShopBuy>(), 0);
  ASSERT_EQ(Sent().Count<CSUseItem>(), 1);
  // The item is used by its place in the bag, 3, and not by its item id.
  EXPECT_EQ(Sent().Last<CSUseItem>()->index, 3);

  Push(SCKnapsackInfoAck{40, 40, {}});
  Wait(0.2);
  Sent().Clear();
  Tap("MarryHunYanTask/btn_buy_2");
  ASSERT_EQ(Sent().Count<CSShopBuy>(), 1) << "only the firework is bought unasked";
  Tap("MarryHunYanTask/btn_buy_1");
  // The count is still 1, the firework's: the press on the first button bought nothing unasked.
  EXPECT_EQ(Sent().Count<CSShopBuy>(), 1);
  EXPECT_EQ(Sent().Count<CSUseItem>(), 0);
}

TEST_F(MarryBowTest, TheBanquetPanelRedrawsOnlyOnARecordAndNamesTheHighestRedBagTier) {
  // Sent before the panel exists. The record is kept by the data, but the panel waits for the next
  // one to draw it.
  Push(SCWeddingRoleInfo{.has_gather_num = 3});
  MarryCtrl::Instance().OpenHunYanTask();
  Wait(0.5);
  EXPECT_EQ(TextOf("MarryHunYanTask/lbl_num"), "") << "an earlier record is not drawn on opening";

  const std::string none = Lang("Boss", "NotRefresh");
  struct Case {
    int liveness;
    int refreshing;
    std::string state;
  };
  // The tiers are 520, 1314 and 3344, and the highest one reached is named: 519 reaches none, 1313
  // is still 520, and 9000 stays at 3344. The last case has the same 9000 outside the refresh
  // time, which overrides the tiers.
  for (const Case& c : {Case{519, 1, ""}, Case{520, 1, Lang("Marry", "RedHasRefresh", 520)},
                        Case{1313, 1, Lang("Marry", "RedHasRefresh", 520)},
                        Case{1314, 1, Lang("Marry", "RedHasRefresh", 1314)},
                        Case{3344, 1, Lang("Marry", "RedHasRefresh", 3344)},
                        Case{9000, 1, Lang("Marry", "RedHasRefresh", 3344)}, Case{9000, 0, none}}) {
    Push(SCWeddingRoleInfo{.wedding_liveness = c.liveness,
                           .is_in_red_bag_fulsh_time = c.refreshing,
                           .has_gather_num = 3});
    Wait(0.2);
    EXPECT_EQ(TextOf("MarryHunYanTask/lbl_state"), c.state) << c.liveness << " " << c.refreshing;
  }
  EXPECT_THAT(TextOf("MarryHunYanTask/lbl_num"), testing::StartsWith("3/"));

  // Changes one place in the bag instead of sending the whole bag as the test above does; both
  // ways must reach the panel. Two held against the one needed reads 2/1, and the button turns
  // from buying to using.
  Push(SCKnapsackItemChange{{.index = 5, .item_id = MarryHunYanTask::kFirework, .num = 2}});
  Wait(0.2);
  EXPECT_EQ(TextOf("MarryHunYanTask/lbl_count_2"), "2/1") << "a single item's change redraws";
  EXPECT_EQ(TextOf("MarryHunYanTask/btn_buy_2"), Lang("QuintupleExp", "Use"));
}

}  // namespace
}  // namespace corvanth
