/*
 * Runs the dungeon hall in a started client: records pushed as the server would send them, routes
 * and taps as a player would make them, then checks on the nodes shown and the requests sent. The
 * copper record feeds most of the tab tests, since layers passed, stars, entries and buys decide
 * which card is chosen and where the enter button leads. Finish messages take another path, to win
 * and lose panels that open at once, after a delay or after the kick-out. The remaining tests read
 * the hall's data directly: reminder dots, the guide flag, flag words and option requests. Sent()
 * is cleared before a tap where the count must hold that tap's requests alone.
 */
#include <string>
#include <vector>

#include "base/format.h"
#include "engine/nodes/sprite.h"

#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/runtime/guide_flag.h"
#include "features/guidance/guide/function_guide.h"
#include "framework/constants/fun_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/guide/guide_targets.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "player/vip/vip_data.h"
#include "protocol/day_counter.h"
#include "protocol/fuben.h"
#include "protocol/fuben_panel.h"
#include "protocol/vip.h"
#include "support/client_fixture.h"
#include "ui/controls/number_bar.h"
#include "ui/lists/list_core.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

constexpr int kVipLevel = 6;  // Buys 2 copper entries a day; VIP 7 buys 3.

class DungeonHallTest : public ClientTest {
 protected:
  // Every test starts at level 400 and VIP 6 with the hall forced open; a test that needs another
  // state sets it over this one.
  void SetUp() override {
    StartClient();
    FunOpen::Instance().ForceOpenFunByName(FunName::FuBenPanel);
    SetLevel(400);
    Push(SCVipInfo{.vip_level = kVipLevel});
  }

  static void SetLevel(int level) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, level);
  }

  // Layers count from 0 here, with one star entry for each: 1 with {3, 3, 0, 0, 0} means the first
  // two layers are won. Entries left are 2 + bought - entered in these tests, so the defaults give
  // a fresh day.
  void PushCopper(int max_pass_layer, std::vector<int> stars, int entered = 0, int bought = 0) {
    Push(SCRoleCoinFBInfo{.max_pass_layer = max_pass_layer,
                          .day_has_enter_times = entered,
                          .day_buy_times = bought,
                          .star_num_list = std::move(stars)});
  }

  void OpenCopperTab() {
    Play("route fubenpanel#fubenpanel_copper");
    Wait(0.2);
  }

  // The chosen layer is recognised by the level it requires, which differs between the layers the
  // tests compare.
  static std::string Chosen() { return TextOf("FuBenPanelView/rich_copper_des_1"); }

  // The loop overwrites the result for each child, so the last child decides it. Null comes back
  // when the place is missing or empty, or when its last child is not a ListCore; callers assert
  // before use.
  static ListCore* CopperList() {
    ListCore* list = nullptr;
    if (Node* place = FindNode("FuBenPanelView/ph_tongbi_list")) {
      for (const auto& child : place->Children()) list = dynamic_cast<ListCore*>(&*child);
    }
    return list;
  }

  FuBenPanelCtrl& Hall() { return FuBenPanelCtrl::Instance(); }
};

TEST_F(DungeonHallTest, TheHallIsHeadedByItsTitlePicture) {
  OpenCopperTab();
  // Other title pictures may stand beside it, so the check asks for this one among them.
  EXPECT_THAT(TitlePictures("FuBenPanelView"),
              testing::Contains(std::string(ResPath::GetFuBenPanel("t_fuben"))));
}

TEST_F(DungeonHallTest, TheTabChoosesTheLayerToPlayNext) {
  // With layer 1 passed on three stars, level 400 moves on to layer 2, which asks for Lv. 290. At
  // level 250, or with two stars, the choice stays on layer 1 and its Lv. 230.
  struct Case {
    int level;
    int max_pass_layer;
    std::vector<int> stars;
    std::string chosen;  // What the chosen layer requires.
  };
  const Case cases[] = {
      {400, 1, {3, 3, 0, 0, 0}, "Lv. 290"},  // Three stars and the level: the next layer.
      {250, 1, {3, 3, 0, 0, 0}, "Lv. 230"},  // The next layer needs a higher level.
      {400, 1, {3, 2, 0, 0, 0}, "Lv. 230"},  // Two stars: the layer itself, to win again.
      {400, 4, {3, 3, 3, 3, 1}, "Peak 20"},  // The last layer passed.
      {400, 0, {}, "Lv. 190"},               // Nothing won yet.
  };
  for (const Case& c : cases) {
    SetLevel(c.level);
    PushCopper(c.max_pass_layer, c.stars);
    OpenCopperTab();
    EXPECT_NE(Chosen().find(c.chosen), std::string::npos) << c.chosen << " in " << Chosen();
    Play("key back");
    Wait(61);  // The hall's nodes go a minute after it closes, and the next opening starts anew.
  }
}

// The list scrolls two whole steps, one card and the space after it each, for the fifth layer.
TEST_F(DungeonHallTest, AChosenLayerPastTheThirdStandsThirdInView) {
  SetLevel(400);
  PushCopper(4, {3, 3, 3, 3, 1});
  OpenCopperTab();
  const ListCore* list = CopperList();
  ASSERT_NE(list, nullptr);
  const Node* fourth = FindNode("FuBenPanelView/ph_tongbi_list_4");
  const Node* fifth = FindNode("FuBenPanelView/ph_tongbi_list_5");
  ASSERT_TRUE(fourth && fifth);
  // The distance between the left edges of two neighbouring cards, which takes in one card's width
  // and one gap. Measuring it keeps the test free of layout numbers.
  const float step = fifth->BoundsOnScreen().x - fourth->BoundsOnScreen().x;
  // Two steps bring the third card to the left edge, and so the chosen fifth to the third place.
  EXPECT_FLOAT_EQ(list->Offset(), 2 * step);

  const Rect view = list->BoundsOnScreen();
  // A card counts only when its whole width lies inside the list. One with no node is out of view,
  // so the check on card 2 holds whether the list keeps that card or not.
  const auto in_view = [&view](int position) {
    const Node* card = FindNode(Format("FuBenPanelView/ph_tongbi_list_%d", position));
    if (card == nullptr) return false;
    const Rect bounds = card->BoundsOnScreen();
    return bounds.x >= view.x && bounds.Right() <= view.Right();
  };
  EXPECT_FALSE(in_view(2));
  for (const int position : {3, 4, 5}) EXPECT_TRUE(in_view(position)) << position;
}

// The chosen layer is told only by standing clear of the shade over the others: the common
// nine-slice shade picture.
TEST_F(DungeonHallTest, TheChosenLayerStandsOutOfTheShadeWithNoFrame) {
  SetLevel(400);
  PushCopper(1, {3, 3, 0, 0, 0});
  OpenCopperTab();
  for (const int position : {1, 2, 3}) {
    const std::string card = Format("FuBenPanelView/ph_tongbi_list_%d", position);
    // Card names count from 1 and layers from 0: layer 1 won with three stars chooses layer 2,
    // which is card 3.
    const bool chosen = position == 3;
    EXPECT_EQ(IsShown(card + "/img_dim"), !chosen) << position;
    if (!chosen) {
      const auto* shade = dynamic_cast<const Sprite*>(FindNode(card + "/img_dim"));
      ASSERT_NE(shade, nullptr) << position;
      EXPECT_EQ(shade->PicturePath(), ResPath::GetCommon("img9_100")) << position;
    }
    // The chosen card is drawn above its neighbours, 100 against 98.
    EXPECT_EQ(FindNode(card)->ZOrder(), chosen ? 100 : 98) << position;
    EXPECT_FALSE(IsShown(card + "/img_chosen")) << position;
  }
}

TEST_F(DungeonHallTest, ALayerOpensOnlyWithThreeStarsOnTheOneBefore) {
  // Level 350 is enough for the third layer's 290 but not for the fifth's 390, so the two reasons
  // for a lock can be told apart.
  SetLevel(350);
  PushCopper(2, {3, 3, 2, 0, 0});
  OpenCopperTab();
  EXPECT_EQ(TextOf("FuBenPanelView/ph_tongbi_list_3/lbl_level_tips"), "Open");
  ListCore* list = CopperList();
  ASSERT_NE(list, nullptr);
  list->JumpToIndex(5);  // Three cards fit the view.
  // Two stars on the layer before; then a level too low as well.
  EXPECT_EQ(TextOf("FuBenPanelView/ph_tongbi_list_4/lbl_level_tips"),
            "Win three stars on the layer before");
  // The same requirement that the details of the chosen fifth layer write as "Peak 20".
  EXPECT_EQ(TextOf("FuBenPanelView/ph_tongbi_list_5/lbl_level_tips"), "Opens at level 390");
  const std::string before = Chosen();
  Tap("FuBenPanelView/ph_tongbi_list_4");
  EXPECT_EQ(Chosen(), before) << "a locked layer cannot be chosen";
  Sent().Clear();
  Tap("FuBenPanelView/btn_copper_enter_tb");
  ASSERT_EQ(Sent().Count<CSEnterFB>(), 1);
  EXPECT_EQ(Sent().Last<CSEnterFB>()->fb_type, FBCT_TONGBIBEN);
  // The third card is still the chosen one after the refused tap, and goes out as 2.
  EXPECT_EQ(Sent().Last<CSEnterFB>()->param_1, 2) << "layers go out from 0";
}

TEST_F(DungeonHallTest, WithNoEntryLeftEnterOffersTheBuyDialogWhichStaysWhileBuysRemain) {
  // VIP 6 has bought nothing yet, so two entries used leave 0 of 2.
  PushCopper(1, {3, 3, 0, 0, 0}, /*entered=*/2);
  OpenCopperTab();
  EXPECT_EQ(TextOf("FuBenPanelView/lbl_copper_count"), "0/2");
  EXPECT_TRUE(IsShown("FuBenPanelView/img_add_count_effect")) << "the add button calls";
  Sent().Clear();
  Tap("FuBenPanelView/btn_copper_enter_tb");
  // The enter button must turn to the dialog without also asking the server to enter.
  EXPECT_EQ(Sent().Count<CSEnterFB>(), 0);
  EXPECT_TRUE(Shows("No entries are left today."));
  ASSERT_TRUE(IsShown("CopperBuyView"));

  Tap("CopperBuyView/btn_buy_count");
  EXPECT_EQ(Sent().Count<CSCoinFBReq>(), 1);
  EXPECT_EQ(Sent().Last<CSCoinFBReq>()->opera_type, COIN_FB_OPERA_TYPE_BUY_FB_TIMES);
  EXPECT_TRUE(IsShown("CopperBuyView")) << "a second buy is left";
  // The server's answer to the first buy: the day's total grows from 2 to 3, and with 2 used one
  // entry is left.
  PushCopper(1, {3, 3, 0, 0, 0}, 2, /*bought=*/1);
  Step(2);
  EXPECT_EQ(TextOf("FuBenPanelView/lbl_copper_count"), "1/3");
  Tap("CopperBuyView/btn_buy_count");
  EXPECT_EQ(Sent().Count<CSCoinFBReq>(), 2);
  // No answer to the second buy has been pushed, so the dialog closes on the tap itself, having
  // one buy left to spend.
  EXPECT_FALSE(IsShown("CopperBuyView")) << "that was the last buy";
}

TEST_F(DungeonHallTest, TheNextVipLevelIsTheFirstThatBuysMore) {
  // The place in params is the VIP level and the value is the buys a day. From VIP 1 with one buy,
  // VIP 2 still has one and VIP 3 is the first with two, so the answer is 3.
  VipRightRow row{.params = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4}};
  EXPECT_EQ(NextVipThatBuysMore(row, 1), 3);
  EXPECT_EQ(NextVipThatBuysMore(row, 0), 1);
  EXPECT_EQ(NextVipThatBuysMore(row, 10), 10) << "already the top count";
  // The last level has nothing after it to search and must come back as itself.
  EXPECT_EQ(NextVipThatBuysMore(row, 12), 12);
}

TEST_F(DungeonHallTest, AtTheTopCountTheBuyDialogShowsOneBoxInTheMiddle) {
  // Replaces the fixture's VIP 6 with a level that has no better one after it, so there is nothing
  // to compare with.
  Push(SCVipInfo{.vip_level = 10});
  PushCopper(1, {3, 3, 0, 0, 0});
  Hall().OpenCopperBuy();
  Wait(0.2);
  EXPECT_FALSE(IsShown("CopperBuyView/layout_next_vip"));
  EXPECT_FALSE(IsShown("CopperBuyView/img_arrow"));
  EXPECT_TRUE(IsShown("CopperBuyView/img_now_title")) << "VIP 10 has a name";
  // The count is checked as hidden because the title picture takes its place for a level that has
  // a name.
  EXPECT_FALSE(IsShown("CopperBuyView/ph_now_num"));
}

TEST_F(DungeonHallTest, ASweepShowsItsResultAtOnceAndItsAgainButtonSweepsOnceMore) {
  // Two stars keep layer 1 as the chosen one, and that is the number both sweep requests must
  // carry.
  PushCopper(1, {3, 2, 0, 0, 0});
  OpenCopperTab();
  Tap("FuBenPanelView/btn_saodang");
  ASSERT_TRUE(IsShown("CopperSaoDangView"));
  EXPECT_EQ(TextOf("CopperSaoDangView/lbl_item_num"), "0/3");
  Sent().Clear();
  Tap("CopperSaoDangView/btn_ok");
  ASSERT_EQ(Sent().Count<CSCoinFBReq>(), 1);
  EXPECT_EQ(Sent().Last<CSCoinFBReq>()->opera_type, COIN_FB_OPERA_TYPE_SWEEP_FB);
  EXPECT_EQ(Sent().Last<CSCoinFBReq>()->param, 1);

  // The server's answer to the sweep. With is_sweep set, the result must not wait out the delay
  // that a played run has.
  Push(SCCoinFBInfo{.is_leave_fb = 1,
                    .is_pass = 1,
                    .cur_star_num = 2,
                    .cur_layer = 1,
                    .is_sweep = 1,
                    .get_coin = 150'000,
                    .item_list = {{.item_id = 22005, .num = 80}}});
  Step(3);
  EXPECT_FALSE(IsShown("CopperSaoDangView"));
  ASSERT_TRUE(IsShown("FuBenCommonWinView")) << "a sweep shows its result at once";
  EXPECT_EQ(TextOf("FuBenCommonWinView/lbl_tips2_value"), "150000");
  EXPECT_TRUE(IsShown("FuBenCommonWinView/layer_saodang"));
  Sent().Clear();
  Tap("FuBenCommonWinView/btn_again");
  ASSERT_EQ(Sent().Count<CSCoinFBReq>(), 1);
  EXPECT_EQ(Sent().Last<CSCoinFBReq>()->opera_type, COIN_FB_OPERA_TYPE_SWEEP_FB);
  // The layer of the sweep just shown is asked for again, without going back to the tab.
  EXPECT_EQ(Sent().Last<CSCoinFBReq>()->param, 1);
}

TEST_F(DungeonHallTest, ARunWonOrLostOpensItsPanelAfterADelayAndTheLatestFinishWins) {
  Push(SCCoinFBInfo{.is_leave_fb = 1, .is_pass = 1, .cur_star_num = 1, .get_coin = 10});
  Wait(1);
  // A second finish one second after the first; its 30 coins against 10 tell which of the two the
  // panel shows.
  Push(SCCoinFBInfo{.is_leave_fb = 1, .is_pass = 1, .cur_star_num = 3, .get_coin = 30});
  Wait(1);
  // Two seconds after the first finish and one after the second. A single finish has its panel up
  // within 1.6 seconds, as the loss below shows, so a first one still pending would be seen here.
  EXPECT_FALSE(IsShown("FuBenCommonWinView")) << "the first finish was replaced before its time";
  Wait(0.6);
  ASSERT_TRUE(IsShown("FuBenCommonWinView"));
  EXPECT_EQ(TextOf("FuBenCommonWinView/lbl_tips2_value"), "30");
  Tap("FuBenCommonWinView/btn_ok");
  // Lets the win panel close, since the loss must be found without it.
  Wait(0.5);

  Push(SCCoinFBInfo{.is_leave_fb = 1, .is_pass = 0});
  Wait(1.6);
  EXPECT_TRUE(IsShown("FuBenLoseView"));
  EXPECT_FALSE(IsShown("FuBenCommonWinView"));
}

TEST_F(DungeonHallTest, TheDemonsAndMountResultsWaitForTheKickOut) {
  // Gives the absolute server time some seconds ahead, cut to a whole second, so a deadline can
  // fall up to a second early.
  const auto in = [](double seconds) {
    return static_cast<int64_t>(TimeCtrl::GetServerTime() + seconds);
  };
  Push(SCXinMoFBFinishInfo{
      .is_finish = 1, .is_pass = 1, .kick_out_timestamp = in(5), .get_coin = 7, .skill_index = 4});
  // The way out counts down to the kick-out.
  EXPECT_TRUE(IsShown("num_count_down"));
  // The kick-out comes at about 5 seconds and the result about 2 later. Nothing may show at 6.5,
  // and the panel has to be there at 7.5.
  Wait(6.5);
  EXPECT_FALSE(IsShown("FuBenCommonWinView")) << "two seconds after the kick-out";
  Wait(1);
  ASSERT_TRUE(IsShown("FuBenCommonWinView"));
  EXPECT_EQ(TextOf("FuBenCommonWinView/lbl_tips2_value"), "7");
  // Eleven seconds after the push: the panel opened at about 7, so its 3 seconds are over.
  Wait(3.5);
  EXPECT_FALSE(IsShown("FuBenCommonWinView")) << "the demons' result closes after 3 s";

  Push(SCNewFightMountFbSceneInfo{.kick_out_time_stamp = in(2), .is_finish = 1, .is_pass = 1});
  // The mount dungeon's own way out: over the revive plate, in its digits.
  const auto* plate = dynamic_cast<const Sprite*>(FindNode("img_count_down_bg"));
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->PicturePath(), ResPath::GetScene("fuhuo_bg"));
  const auto* digits = dynamic_cast<const NumberBar*>(FindNode("num_count_down"));
  ASSERT_NE(digits, nullptr);
  EXPECT_EQ(digits->GetRootPath(), "res/xui/common/num_125_");
  // One second past the kick-out, by when a lost run would have its panel up.
  Wait(3);
  EXPECT_FALSE(IsShown("FuBenCommonWinView")) << "a pass without rewards shows nothing";
  Push(SCNewFightMountFbSceneInfo{.kick_out_time_stamp = in(2), .is_finish = 1, .is_pass = 0});
  // A loss does show, but not before its kick-out: absent after 1 second and present after 2.5.
  Wait(1);
  EXPECT_FALSE(IsShown("FuBenLoseView"));
  Wait(1.5);
  EXPECT_TRUE(IsShown("FuBenLoseView"));

  // While the mount dungeon prepares, the start counts down.
  Push(SCNewFightMountFbSceneInfo{.prepare_time_stamp = in(5)});
  // The notice is looked up in the language table, so the check follows a change of its wording.
  EXPECT_TRUE(Shows(Lang("Notice", "GetReady")));
}

TEST_F(DungeonHallTest, NothingIsSentWhileNoLayerIsChosen) {
  Push(SCVipInfo{.vip_level = 0});  // No buys, so the sweep's OK goes no other way.
  Push(SCRoleCoinFBInfo{});         // Layer 1 needs level 190.
  SetLevel(100);
  OpenCopperTab();
  Sent().Clear();
  Tap("FuBenPanelView/btn_copper_enter_tb");
  // Brings up the sweep dialog with -1, which stands for no layer, so its OK button has to hold
  // back just as the enter button does.
  Hall().SetCopperSaoDangIndex(-1);
  Wait(0.2);
  Tap("CopperSaoDangView/btn_ok");
  EXPECT_EQ(Sent().Count<CSEnterFB>(), 0);
  EXPECT_EQ(Sent().Count<CSCoinFBReq>(), 0);
}

TEST_F(DungeonHallTest, TheHallReopensOnTheTabShownLastAndLightsTheCopperDot) {
  PushCopper(1, {3, 3, 0, 0, 0});
  // Entries are left and the level is high enough, so the dot is lit.
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::fb_copper), 1);
  PushCopper(1, {3, 3, 0, 0, 0}, /*entered=*/2);
  // Both of the day's entries are used and no buy is recorded, so there is nothing left to call
  // the player for.
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::fb_copper), 0);
  // Level 150 is under the 190 of the first layer. The entries come back with the next push, so
  // the level alone keeps the dot out.
  SetLevel(150);
  PushCopper(1, {3, 3, 0, 0, 0});
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::fb_copper), 0) << "below the first layer";
}

// A tutorial of the hall ends when the player closes the hall, but goes on into the dungeon when
// entering it closes every window.
TEST_F(DungeonHallTest, ClosingTheHallEndsItsTutorialButClosingEveryWindowKeepsIt) {
  // Static because the guide is given its address, which then stays valid however long the guide
  // holds it.
  static const GuideRow kHallGuide{
      .id = 990,
      .guide_main_module = std::string(GuideModuleName::FuBenPanel),
      .step_list = {GuideStep{.module_name = std::string(GuideModuleName::FuBenPanel),
                              .ui_name = "btn_copper_enter_tb"}}};
  FunctionGuide& guide = FunctionGuide::Instance();
  for (const bool by_player : {false, true}) {
    // A tutorial starts with the windows closed, and leads into the hall.
    guide.SetCurrentGuideCfg(&kHallGuide);
    ASSERT_TRUE(guide.GetIsGuideing());
    OpenCopperTab();
    ASSERT_TRUE(IsShown("FuBenPanelView"));
    if (by_player) {
      Tap("FuBenPanelView/btn_close_window");
    } else {
      ViewManager::Instance().CloseAllView();
    }
    Wait(0.2);
    ASSERT_FALSE(IsShown("FuBenPanelView"));
    // A tap on the close button ends the tutorial, while CloseAllView leaves it running although
    // the same window went away.
    EXPECT_EQ(guide.GetIsGuideing(), !by_player) << (by_player ? "closed by the player" : "all");
    // Clears the tutorial that the second round leaves running, so it does not outlast the loop.
    guide.SetCurrentGuideCfg(nullptr);
  }
}

TEST_F(DungeonHallTest, TheTowerTutorialWritesItsFlagOnlyOnceTheChallengeButtonExists) {
  // Asking is more than a lookup: once the button can be found, the same call also writes the
  // guide flag.
  const auto ask = [] {
    return GuideTargets::Instance().Find(GuideModuleName::FuBenPanel,
                                         GuideUIName::FuBenWelKinStart);
  };
  OpenCopperTab();
  // With the copper tab open the tower's button has no node, so the answer is empty and no flag
  // may be written for it.
  EXPECT_FALSE(ask()) << "the tower's page is not built yet";
  EXPECT_FALSE(Hall().Data().ExistFuBenJiangHuGuideFlag());

  Play("route fubenpanel#fubenpanel_welkin");
  Wait(0.2);
  const std::optional<GuideTarget> target = ask();
  ASSERT_TRUE(target);
  EXPECT_EQ(target->node->Name(), "btn_change");
  // Reading the flag also takes it, so the text is parsed once and the checks use the parsed copy.
  const auto flag = HallGuideFlag::Parse(Hall().Data().GetFuBenJiangHuGuideFlag());
  ASSERT_TRUE(flag);
  EXPECT_EQ(flag->task_id, 1260);
  EXPECT_EQ(flag->step, 1);
  // The flag keeps whole seconds while the server time has a fraction and moves on, hence the
  // allowance of one second.
  EXPECT_NEAR(flag->written, TimeCtrl::GetServerTime(), 1);
}

TEST_F(DungeonHallTest, APluggedTabCountsItsDotAndTheTowersGoesOutOnceATowerFloorIsSeen) {
  Remind& remind = Remind::Instance();
  // The tower defence plugs in its check: an entry left today lights its tab.
  std::vector<int> counts(DAYCOUNT_ID_BUILD_TOWER_FB_ENTER_TIMES + 1, 0);
  // The list is one longer than the counter's id, so that the id is a valid index; zero there
  // means no entry used today.
  Push(SCDayCounterInfo{.daycount_list = counts});
  // The tower's own check: its next floor is within the role's power.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::capability, int64_t{1} << 40);
  // The role's power was set first, so this record of level 30 arrives with a next floor already
  // in reach.
  Push(SCTianxiangeInfo{.level = 30});
  EXPECT_EQ(remind.GetRemidNum(RemindId::fb_tafang), 1);
  counts[DAYCOUNT_ID_BUILD_TOWER_FB_ENTER_TIMES] = 1;
  Push(SCDayCounterInfo{.daycount_list = counts});
  // One entry used is enough to put the tower defence's dot out.
  EXPECT_EQ(remind.GetRemidNum(RemindId::fb_tafang), 0);

  EXPECT_EQ(remind.GetRemidNum(RemindId::fb_welkin), 1);
  // A message from the tower's own scene, which stands for the player seeing the floor, puts its
  // dot out.
  Push(SCTianxiangeSceneInfo{.level = 31});
  EXPECT_EQ(remind.GetRemidNum(RemindId::fb_welkin), 0);
  // A fresh record with the power still more than enough would light the dot again if the seen
  // floor were not remembered.
  Push(SCTianxiangeInfo{.level = 31});
  EXPECT_EQ(remind.GetRemidNum(RemindId::fb_welkin), 0) << "for the rest of the client's run";
}

// The time is a server time of 64 bits: one past 2038 comes back whole, and a text that is not
// three whole numbers is no flag.
TEST_F(DungeonHallTest, AGuideFlagKeepsATimePast2038AndRefusesAnythingButThreeNumbers) {
  // Above 2,147,483,647, the largest value of a signed 32-bit number, so a narrower type on the
  // way would spoil it.
  constexpr int64_t kIn2040 = 2'208'988'800;
  FuBenPanelData& data = Hall().Data();
  // The time goes in as a double with a fraction, and the 0.7 must be dropped, not rounded up.
  data.SetFuBenJiangHuGuideFlag(1260, static_cast<double>(kIn2040) + 0.7, 2);
  const auto flag = HallGuideFlag::Parse(data.GetFuBenJiangHuGuideFlag());
  ASSERT_TRUE(flag);
  EXPECT_EQ(flag->written, kIn2040);
  EXPECT_EQ(flag->step, 2);
  EXPECT_EQ(flag->Text(), "1260|2208988800|2");
  // In turn: a number short, a word and a fourth field, an empty third field, a fraction, and no
  // text at all.
  for (const char* text : {"1260|2208988800", "1260|x|2|3", "1260|2208988800|", "1|2.5|3", ""}) {
    EXPECT_FALSE(HallGuideFlag::Parse(text)) << text;
  }
}

TEST_F(DungeonHallTest, AGuideFlagIsTakenByItsFirstRead) {
  FuBenPanelData& data = Hall().Data();
  data.SetFuBenJiangHuGuideFlag(1260, 1'800'000'000, 1);
  EXPECT_TRUE(data.ExistFuBenJiangHuGuideFlag());
  EXPECT_TRUE(data.ExistFuBenJiangHuGuideFlag()) << "asking does not take it";
  const auto flag = HallGuideFlag::Parse(data.GetFuBenJiangHuGuideFlag());
  ASSERT_TRUE(flag);
  EXPECT_EQ(flag->task_id, 1260);
  EXPECT_EQ(flag->step, 1);
  // The first read emptied the flag. A second gives empty text, which HallGuideFlag::Parse
  // refuses, so one flag cannot be acted on twice.
  EXPECT_EQ(data.GetFuBenJiangHuGuideFlag(), "");
}

TEST_F(DungeonHallTest, FlagWordsAndCountsReadSafely) {
  FuBenPanelData& data = Hall().Data();
  // Bits 0 and 2 are set, so levels 0 and 2 count as passed and level 1 does not.
  Push(SCNewFightMountFbInfo{.pass_fightmountfb_flag = 0b101});
  EXPECT_EQ(data.GetNewFightMountFbInfoByLevel(0), 1);
  EXPECT_EQ(data.GetNewFightMountFbInfoByLevel(1), 0);
  EXPECT_EQ(data.GetNewFightMountFbInfoByLevel(2), 1);
  // A level far past the bits in use must give 0 instead of wrapping round to a low bit.
  EXPECT_EQ(data.GetNewFightMountFbInfoByLevel(40), 0);
  // The highest passed level, not the gap at 1.
  EXPECT_EQ(data.GetCanSelectMaxIndex(), 2);
  data.SetZhuShenTaFbDayCount(5);
  // The entries left stop at 0 and do not go negative.
  EXPECT_EQ(data.GetZhuShenTaFBCount(3).first, 0) << "more used than a day allows";
  Push(SCKillGodTowerInfo{.max_pass_level = 2, .kill_god_tower_fb_star_num = {3, 1}});
  // Layouts count from 1 here, so 2 reads the second entry of {3, 1}.
  EXPECT_EQ(data.GetStartCountByLayout(2), 1);
  EXPECT_EQ(data.GetStartCountByLayout(3), 0) << "past the list the server sent";
}

// Option 3 without a kind goes out as option 0; every other option keeps its number and fields.
TEST_F(DungeonHallTest, DungeonOptionsGoOutWithTheirFieldsAndAKindlessThreeBecomesZero) {
  struct Case {
    int option, type, param, sent_option;
  };
  // The second and third cases differ in what matters: option 3 with type 0 goes out as 0 and
  // keeps its param 2, while with type 6 it stays 3. The last shows that a plain 0 with a kind
  // passes unchanged.
  for (const Case c : {Case{1, 5, 7, 1}, Case{3, 0, 2, 0}, Case{3, 6, 0, 3}, Case{0, 4, 1, 0}}) {
    Sent().Clear();
    FuBenPanelCtrl::OnCSNewFBOption(c.option, c.type, c.param);
    Wait(3);
    // Exactly one request for each call, counted after a wait long enough to show a repeated one.
    ASSERT_EQ(Sent().Count<CSNewFBOption>(), 1) << c.option;
    const CSNewFBOption sent = *Sent().Last<CSNewFBOption>();
    EXPECT_EQ(sent.option_type, c.sent_option) << c.option;
    EXPECT_EQ(sent.type, c.type) << c.option;
    EXPECT_EQ(sent.param, c.param) << c.option;
  }
}

}  // namespace
}  // namespace corvanth
