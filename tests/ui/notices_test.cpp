#include "engine/graphics/imaging.h"
#include "framework/resources/res_path.h"
#include "framework/values/vo_store.h"
#include "ui/controls/alert.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/avatar_manager.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/notices/system_hint.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/window_fixture.h"
#include "ui/windows/view_manager.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

class NoticesTest : public WindowTest {
 protected:
  NoticesTest() {
    RenderUnit::Instance()
        .AddUi(std::make_unique<Sprite>("res/painting/backdrop_jade.jpg"), -100)
        .SetAnchor(kAnchorBottomLeft);
    rate_ = pieces_.exp_per_minute.Provide([] { return int64_t{13800}; });
  }

  SysMsgCtrl sys_msg_;
  UiInstanceMgr pieces_;
  Token rate_;
};

TEST_F(NoticesTest, ServerErrorsReachTheirCallbacksAndThePlayer) {
  const Token callback = ErrNumCallbacks::Instance().Register(777, Note("handled"));
  for (const int number : {777, 778, 2, 2, 2}) GameNet::Instance().Deliver(SCNoticeNum{number});
  Wait(0.5);
  EXPECT_THAT(TakeCalls(), ElementsAre("handled"));
  EXPECT_TRUE(ShowsText(Lang("ErrorInfo", "2")));
  EXPECT_TRUE(ShowsText(Lang("Notice", "UnknownError", 778)));
  EXPECT_EQ(Shown("tips")->Children().size(), 2U);
  Wait(3);
  EXPECT_TRUE(Shown("tips")->Children().empty());
}

TEST_F(NoticesTest, ABurstOfGainsStaysShortAndEndsWithTheNewest) {
  for (int gain = 1; gain <= 500; ++gain) SystemHint::FloatingLabel(Format("Coins +%d", gain));
  Wait(4);
  EXPECT_TRUE(ShowsText("Coins +500"));
  EXPECT_LE(Shown("gains")->Children().size(), 5U);
}

// What a tap in a window brought is seen while the window stands: gains float over the player's
// windows and item tips, under a cut-scene's curtain, and back on the HUD over the game's pop-ups
// too. A refusal answers a tap in a window. The rolling line stays under every window, whose words
// it would run across, and under the HUD's own pop-ups.
TEST_F(NoticesTest, GainsAndRefusalsFloatOverThePlayersWindowsAndRollingNoticesUnderThem) {
  XuiBaseView reading({.title = "Ledger", .config_tab = {{"test", "layout_one"}}});
  reading.Open();
  Settle();
  SystemHint::FloatingLabel("Coins +1");
  SysMsgCtrl::RollingEffect("Grand Opening has begun!", GUNDONGYOUXIAN::ACTIVITY_TYPE);
  SysMsgCtrl::ErrorRemind("Not enough coins");
  Wait(0.2);
  const auto layer_of = [this](std::string_view node) { return Shown(node)->Parent(); };
  EXPECT_GT(layer_of("gains")->ZOrder(), COMMON_CONSTS::ZORDER_ITEM_TIPS);
  EXPECT_LT(layer_of("gains")->ZOrder(), COMMON_CONSTS::ZORDER_CURTAIN);
  EXPECT_LT(layer_of("rolling")->ZOrder(), 1);
  EXPECT_GT(layer_of("tips")->ZOrder(), ViewManager::MAX_VIEW_ZORDER);

  reading.Close();
  Wait(0.2);
  EXPECT_GT(layer_of("gains")->ZOrder(), COMMON_CONSTS::ZORDER_GUIDE);
  // The strip passes under the HUD as well, whose pop-ups (the buff list) stand over it.
  const Node* strip_layer = layer_of("rolling")->Parent();
  ASSERT_EQ(strip_layer->Name(), "SystemHintRolling");
  EXPECT_LT(strip_layer->ZOrder(), COMMON_CONSTS::ZORDER_MAINUI);
}

// A notice that comes while a window covers the strip (the newcomer's welcome, or the bag) waits
// there, however long the window stays, and passes whole once the player is back on the scene.
// What comes meanwhile rolls after it, once however often it came.
TEST_F(NoticesTest, ARollingNoticeWaitsUnderAWindowAndPassesWholeOnceItCloses) {
  XuiBaseView reading({.title = "Ledger", .config_tab = {{"test", "layout_one"}}});
  reading.Open();
  Settle();
  SysMsgCtrl::RollingEffect("Grand Opening has begun!", GUNDONGYOUXIAN::ACTIVITY_TYPE);
  Wait(0.5);
  const Node* words = Shown("rich_rolling");
  ASSERT_NE(words, nullptr);
  const float start = words->Position().x;
  Wait(20);
  for (int told = 0; told < 3; ++told)
    SysMsgCtrl::RollingEffect("The boss has come!", GUNDONGYOUXIAN::HEARSAY_TYPE);
  ASSERT_EQ(Shown("rich_rolling"), words);
  EXPECT_EQ(words->Position().x, start);

  reading.Close();
  Wait(1);
  EXPECT_LT(Shown("rich_rolling")->Position().x, start);
  EXPECT_TRUE(ShowsText("Grand Opening has begun!"));
  Wait(9);
  EXPECT_TRUE(ShowsText("The boss has come!"));
  Wait(8);
  EXPECT_FALSE(ShowsText("The boss has come!"));
}

// A cut-scene takes the screen: a notice already passing and one that comes meanwhile stand
// hidden and still, and pass whole once the scene gives the windows back.
TEST_F(NoticesTest, RollingNoticesHideAndWaitWhileACutSceneHidesTheWindows) {
  SysMsgCtrl::RollingEffect("Grand Opening has begun!", GUNDONGYOUXIAN::ACTIVITY_TYPE);
  Wait(0.5);
  const Node* words = Shown("rich_rolling");
  ASSERT_NE(words, nullptr);
  Token scene =
      ViewManager::Instance().OpenViews().TempHideAllView([](const ViewCore&) { return true; });
  Wait(0.1);
  const float held = words->Position().x;
  SysMsgCtrl::RollingEffect("The boss has come!", GUNDONGYOUXIAN::HEARSAY_TYPE);
  Wait(20);
  EXPECT_EQ(Shown("rich_rolling"), nullptr);
  EXPECT_FALSE(ShowsText("Grand Opening has begun!"));
  EXPECT_EQ(words->Position().x, held);

  scene.Reset();
  Wait(1);
  EXPECT_LT(Shown("rich_rolling")->Position().x, held);
  EXPECT_TRUE(ShowsText("Grand Opening has begun!"));
  Wait(9);
  EXPECT_TRUE(ShowsText("The boss has come!"));
}

// The retry tips that come before a failure's alert must leave its title readable while they
// last, and a tip after the alert has gone is back in its usual place.
TEST_F(NoticesTest, TipsStandClearOfAnOpenAlertsTitle) {
  SysMsgCtrl::ErrorRemind("tip 0");
  Wait(0.5);
  const float usual = Shown("tips")->BoundsOnScreen().y;
  Alert failed({.text = "The server cannot be reached.", .title = "Notice", .only_ok = true});
  for (const char* tip : {"Retry 2", "Retry 3", "Retry 4"}) SysMsgCtrl::ErrorRemind(tip);
  failed.Open();
  Wait(0.6);
  SaveShot("tips_over_alert");
  const Rect title = Shown("layout_commmon_panel3")->BoundsOnScreen();
  ASSERT_FALSE(Shown("tips")->Children().empty());
  for (const auto& tip : Shown("tips")->Children()) {
    EXPECT_FALSE(tip->BoundsOnScreen().Intersects(title));
  }

  failed.Close();
  Wait(4);
  SysMsgCtrl::ErrorRemind("tip 5");
  Wait(0.5);
  EXPECT_EQ(Shown("tips")->BoundsOnScreen().y, usual);
}

TEST_F(NoticesTest, RollingNoticesGoByPriority) {
  SysMsgCtrl::RollingEffect("first", GUNDONGYOUXIAN::ACTIVITY_TYPE);
  SysMsgCtrl::RollingEffect("third", GUNDONGYOUXIAN::ACTIVITY_TYPE);
  SysMsgCtrl::RollingEffect("second", GUNDONGYOUXIAN::SYSTEM_TYPE);
  for (const char* words : {"first", "second", "third"}) {
    EXPECT_TRUE(ShowsText(words)) << words;
    Wait(6);
  }
  EXPECT_FALSE(Shown("rolling"));
}

TEST_F(NoticesTest, ALevelNoticeShowsOnceAtItsLevel) {
  const auto shows_at = [&](int level) {
    VoStore::MainRole().level = level;
    sys_msg_.RightNoticeRemind("Guilds are open.", 30);
    const bool shown = Shown("side_notice") != nullptr;
    Wait(5);
    return shown;
  };
  EXPECT_THAT((std::vector{shows_at(29), shows_at(30), shows_at(30)}),
              ElementsAre(false, true, false));
  // The level table hands over every row, most of them without words.
  sys_msg_.RightNoticeRemind("", 30);
  EXPECT_FALSE(Shown("side_notice"));
}

TEST_F(NoticesTest, ACountDownReplacesItsOwnKindAndGoesAtZero) {
  pieces_.OpenLeaveSceneCountDown(30);
  pieces_.OpenLeaveSceneCountDown(3);
  Wait(1.2);
  EXPECT_EQ(Shown("num_count_down")->ShownText(), "2");
  Wait(2);
  EXPECT_FALSE(Shown("num_count_down"));
}

TEST_F(NoticesTest, ADungeonsOwnLeaveCountDownTakesItsPlaceWithItsPictureAndDigits) {
  pieces_.OpenLeaveSceneCountDown(30);
  pieces_.ShowFBLeaveCountDown(
      5,
      {.background = "res/xui/common/tip_bg.png", .offset = {-17, 15}, .digit_prefix = "num_125_"});
  const Node* digits = Shown("num_count_down");
  ASSERT_NE(digits, nullptr);
  EXPECT_EQ(digits->ShownText(), "5");
  EXPECT_EQ(digits->Position(), (Vec2{-17, 15}));
  EXPECT_EQ(static_cast<const NumberBar*>(digits)->GetRootPath(), "res/xui/common/num_125_");
  EXPECT_TRUE(Shown("img_count_down_bg"));
  Wait(2.2);
  EXPECT_EQ(digits->ShownText(), "3");
  pieces_.ShowFBLeaveCountDown(0, {});
  EXPECT_FALSE(Shown("num_count_down"));
}

TEST_F(NoticesTest, FindingTheWayShowsInPlaceOfAutomaticBattle) {
  const Token fly = pieces_.fly_to_path_end.Provide(Note("fly"));
  pieces_.ShowGuaiJiUi();
  pieces_.ShowXunLuUi();
  pieces_.SetFlyShopEffectVisible(true);
  EXPECT_FALSE(ShowsText(Lang("Notice", "AutoBattle")));
  Tap("btn_fly_hint");
  EXPECT_THAT(TakeCalls(), ElementsAre("fly"));
  pieces_.HideXunLuUi();
  EXPECT_TRUE(ShowsText(Lang("Notice", "AutoBattle")));
  EXPECT_FALSE(Shown("btn_fly_hint"));
}

// The HUD's chat line at its full three lines and the row of tip icons on it, with their red
// dots, take the screen's bottom 190 px.
constexpr float kHudBottomBandTop = 190;

// What a piece covers on the screen: a scene counter is a bare point with its picture and digits
// hung round it.
Rect Extent(const Node& node) {
  Rect extent = node.BoundsOnScreen();
  for (const auto& child : node.Children()) {
    if (child->IsVisible()) extent = extent.Union(child->BoundsOnScreen());
  }
  return extent;
}

// The imperial melee's monster count shows in an open-world scene, where automatic battle and the
// hang-up tips show too, so it stands clear of the automatic play's pieces.
TEST_F(NoticesTest, TheAutomaticPlaysPiecesStackClearOfEachOtherAndOfTheHudsBottomBand) {
  pieces_.ShowGuaJiTipsAction();
  pieces_.ShowXunLuUi();
  pieces_.SetFlyShopEffectVisible(true);
  pieces_.SetGuaJiEfficiencyVisible(true);
  pieces_.OpenHuiZhanAction(ResPath::GetScene("huizhan_word_1"));
  pieces_.SetHuiZhanActionNum(11);
  Wait(0.5);
  const char* names[] = {"melee_counter", "hang_up_tip", "auto_state", "btn_fly_hint",
                         "efficiency"};
  std::vector<Rect> rects;
  for (const char* name : names) {
    ASSERT_NE(Shown(name), nullptr) << name;
    rects.push_back(Extent(*Shown(name)));
    EXPECT_GT(rects.back().height, 0) << name;
    EXPECT_GE(rects.back().y, kHudBottomBandTop) << name;
  }
  for (size_t a = 0; a < rects.size(); ++a) {
    for (size_t b = a + 1; b < rects.size(); ++b) {
      EXPECT_FALSE(rects[a].Intersects(rects[b])) << names[a] << " and " << names[b];
    }
  }
}

TEST_F(NoticesTest, NoticesLetTouchesThroughToTheScene) {
  SysMsgCtrl::RollingEffect("{wordcolor;6cb8ff;Aldric} has slain the Ashen Wyrm on Cinder Ridge!");
  Wait(3);
  pieces_.ShowSceneNormalCountDown(95, SCENE_NOR_CD_TYPE::TIME_LEFT);
  pieces_.ShowXunLuUi();
  pieces_.SetFlyShopEffectVisible(true);
  pieces_.SetGuaJiEfficiencyVisible(true);
  pieces_.OpenRewardAction("res/xui/common/coin.png");
  pieces_.SetRewardActionNum(48200);
  pieces_.AdvancedSkillTipShow("Frost Lance");
  SysMsgCtrl::ErrorRemind("There is not enough room in your bag.");
  SysMsgCtrl::FloatingCoustom(-2, "res/xui/common/glod.png");
  SystemHint::FloatingLabel("Gained {wordcolor;d08cff;Jade Talisman} x2");
  SystemHint::FloatingWordart(1250, 50);
  sys_msg_.RightNoticeRemind("Guilds are now open to you.", VoStore::MainRole().level);
  Wait(0.6);
  SaveShot("notices");

  const Token scene = GlobalEventSystem::Bind(LayerEventType::TOUCH_BEGAN, Note("scene"));
  Tap("rolling");
  Tap("auto_state");
  EXPECT_THAT(TakeCalls(), ElementsAre("scene", "scene"));
}

TEST_F(NoticesTest, ACachedAvatarShowsOnlyUnderItsOwnKey) {
  AvatarManager avatars;
  const std::filesystem::path file = AvatarManager::GetFilePath(42, true);
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(SavePng(Bitmap(8, 8, Color{255, 0, 0}), file));
  const int64_t key = AvatarManager::getFileKey(file);

  const auto head_color = [&](int prof, int64_t big_key) {
    auto image = std::make_unique<Sprite>();
    avatars.SetAvatarKey(42, big_key, 0);
    avatars.UpdateAvatarImg(*image, 42, prof, true);
    image->SetScale(0.35F);
    const Vec2 place{400 + 100 * prof, 400};
    RenderUnit::Instance()
        .AddUi(AvatarManager::AvatarClippingNode(std::move(image), 39))
        .SetPosition(place);
    return PixelAt(place + Vec2{30, 0});
  };
  EXPECT_EQ(head_color(1, key), (Color{255, 0, 0}));
  EXPECT_NE(head_color(2, key + 1), (Color{255, 0, 0}));
  EXPECT_NE(head_color(3, 0), (Color{255, 0, 0}));
  SaveShot("avatars");
}

}  // namespace
}  // namespace corvanth
