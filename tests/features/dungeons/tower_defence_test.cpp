/*
 * Covers the tower defence run in its scene and in the hall, and a separate energy panel with two
 * skills. In the scene, pushed records stand for the server's answers, and the tests follow them
 * into the controller's data, the building spots, the panels and the automatic battle. In the
 * hall, day counters and the VIP level are pushed, the dialogs are tapped, and the requests that
 * go out are examined. Sent requests add up over a whole test, so a count is a running total
 * unless an earlier one is subtracted. Step and Wait give the client time to react before a check.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/script/driver.h"
#include "base/count_down_manager.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/tower_defence/defense_fb_ctrl.h"
#include "features/dungeons/tower_defence/defense_fb_scene_btn_view.h"
#include "features/dungeons/tower_defence/defense_fb_scene_logic.h"
#include "features/dungeons/tower_defence/defense_fb_view.h"
#include "features/dungeons/tower_defence/defense_obj.h"
#include "features/dungeons/tower_defence/dungeon_tower_down.h"
#include "framework/constants/colors.h"
#include "framework/constants/fun_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "player/settings/setting_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/day_counter.h"
#include "protocol/fuben.h"
#include "protocol/game_enum.h"
#include "protocol/scene.h"
#include "protocol/scene_view.h"
#include "protocol/tower_defence.h"
#include "protocol/vip.h"
#include "support/plate_check.h"
#include "support/scene_fixture.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/windows/view_manager.h"
#include "world/fight/fight_ctrl.h"
#include "world/scene/hud_link.h"

namespace corvanth {
namespace {

constexpr int kBastion = 6175;
constexpr TilePos kGateSide{44, 27};
// The content's first spot, the monster of a level-1 thunder spire and a wave's raider.
constexpr TilePos kSpot0{24, 20};
constexpr TilePos kSpot3{42, 34};  // In view of the gate side, clear of the HUD.
// A tap on a tower lands above its foot.
constexpr Vec2 kOnTheBody{0, 40};
constexpr int kThunderL1 = 3801;
constexpr int kRaider = 3821;

// A record of a run in progress with six empty spots. Tests write to spots by index, so the list
// has to have its full size first. Wave -1 stands for the preparation before the first wave, which
// is wave 0.
BuildTowerFbInfo Record(int wave, int64_t douhun = 3000) {
  BuildTowerFbInfo info;
  info.cur_wave = wave;
  info.douhun = douhun;
  // The cast drops the fraction, so a little less than 20 seconds may be left: at server time
  // 100.7 the wave is due at 120, in 19.3 seconds.
  info.next_wave_timestamp = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 20;
  info.tower_info_list.assign(6, BuildTowerSpot{});
  return info;
}

class TowerDefenceTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 300);
  }

  void EnterBastion() {
    EnterScene(kBastion, kGateSide);
    Wait(0.5);
  }
  // A run is left by entering another scene, and the tests of the win and lose panels look for
  // them after this change.
  void LeaveBastion() {
    EnterScene(kField, kMeadow);
    Wait(0.5);
  }
  void PushRecord(const BuildTowerFbInfo& info) {
    Push(SCBuildTowerFBSceneLogicInfo{.data = info});
    Step(2);
  }
  static DefenseFbCtrl& Ctrl() { return DefenseFbCtrl::Instance(); }
  static DefenseFbSceneLogic& Logic() {
    // A cast to a reference throws when the scene has other logic, so this may be called only
    // inside the bastion.
    return dynamic_cast<DefenseFbSceneLogic&>(GetScene().GetSceneLogic());
  }
  static DefenseObj* SpotObject(int pos_index) {
    // Spots are objects of the client's own, so only that side is searched. The result is null
    // when no spot has the index.
    for (SceneObj& object : GetScene().Objects().All(ObjSide::kClient)) {
      auto* spot = dynamic_cast<DefenseObj*>(&object);
      if (spot != nullptr && spot->GetVo().pos_index == pos_index) return spot;
    }
    return nullptr;
  }
  void TapTile(TilePos tile, Vec2 nudge = {}) { GetDriver().Tap(ScreenPointOf(tile) + nudge); }
};

TEST_F(TowerDefenceTest, TowerRowsAndReachableLevelsComeFromTheTable) {
  const DefenseFbData& data = Ctrl().Data();
  struct Case {
    int type, level;
    bool current, next;
  };
  // Level 0 stands for a tower not yet built: it has no row of its own but has a next one. Level 3
  // is the top and has no next row, and type 7 is not in the table at all.
  for (const Case c : {Case{0, 1, true, true}, Case{0, 3, true, false}, Case{7, 1, false, false},
                       Case{2, 0, false, true}}) {
    const TowerLevelRows rows = data.GetDefenseTowerCfg(c.type, c.level);
    EXPECT_EQ(rows.current.has_value(), c.current) << c.type << "/" << c.level;
    EXPECT_EQ(rows.next.has_value(), c.next) << c.type << "/" << c.level;
  }
  EXPECT_EQ(data.GetDefenseTowerCfg(0, 1).current->tower_name, "Thunder Spire");
  // The thunder spire refunds 1250, 2600 and 4800 at its three levels.
  EXPECT_EQ(data.GetDefenseTowerCanMaxLevel(0, 1249), 0);
  // The sums are reached inclusively: 1249 is one short of the first and gives 0, while exactly
  // 2600 gives level 2. More than the last sum still gives 3, and an unknown type gives 0.
  EXPECT_EQ(data.GetDefenseTowerCanMaxLevel(0, 2600), 2);
  EXPECT_EQ(data.GetDefenseTowerCanMaxLevel(0, 1'000'000), 3);
  EXPECT_EQ(data.GetDefenseTowerCanMaxLevel(9, 1'000'000), 0);
}

TEST_F(TowerDefenceTest, AutomaticBossCallsPayOncePerWaveFromTheSecondAndEndWithTheEntry) {
  EnterBastion();
  // Set after entering, because the choice belongs to one entry and is dropped with it.
  Ctrl().Data().SetIsAutoCallBoss(true);
  const auto wave = [this](int cur_wave) {
    BuildTowerFbInfo info = Record(cur_wave);
    // Announces the wave as a new one; a plain record leaves this reason at its default.
    info.notify_reason = NOTIFY_MONSTER_WAVE;
    PushRecord(info);
  };
  const auto calls = [this] {
    int count = 0;
    for (const CSBuildTowerReq& sent : Sent().All<CSBuildTowerReq>()) {
      count += sent.operate_type == BUILD_TOWER_OPERA_TYPE_CALL ? 1 : 0;
    }
    return count;
  };
  wave(0);
  EXPECT_EQ(calls(), 0);  // The first wave is never called for.
  wave(1);
  wave(1);  // The same wave reported again pays nothing more.
  EXPECT_EQ(calls(), 1);
  wave(2);
  EXPECT_EQ(calls(), 2);

  LeaveBastion();
  EnterBastion();  // Within the minute, before the button panel is rebuilt.
  wave(1);
  // The total stands at 2 from the first entry. Had the automatic choice outlived the leaving,
  // wave 1 would have paid for a third call.
  EXPECT_EQ(calls(), 2);
}

TEST_F(TowerDefenceTest, ASecondRunStartsClean) {
  EnterBastion();
  BuildTowerFbInfo won = Record(4);
  // A tower on spot 0 hides the spot's own model, which gives the second run something that it
  // must undo.
  won.tower_info_list[0] = {.tower_type = 0, .tower_level = 2};
  won.is_finish = 1;
  won.is_pass = 1;
  won.notify_reason = NOTIFY_FB_END;
  PushRecord(won);
  ASSERT_FALSE(SpotObject(0)->GetModel().IsVisible());
  Play("key back");
  LeaveBastion();
  Play("key back");
  Wait(11);  // The win panel closes itself.

  EnterBastion();
  // The record of the won run must be gone, or the new entry would begin with its towers and its
  // result.
  EXPECT_FALSE(Ctrl().Data().GetBuildTowerFBSceneLogicInfo().has_value());
  EXPECT_TRUE(SpotObject(0)->GetModel().IsVisible());
  Wait(2);
  EXPECT_FALSE(IsShown("DefenseFbSceneBtnView/img_boss_hint"));  // No wave has begun.
  LeaveBastion();
  // The second run got no record, so leaving it must not bring up the first run's win.
  EXPECT_FALSE(IsShown("FuBenCommonWinView"));
  EXPECT_FALSE(IsShown("FuBenLoseView"));
}

TEST_F(TowerDefenceTest, LeavingAFinishedRunShowsItsResult) {
  struct Case {
    int is_pass;
    int is_finish;
    std::string shown;  // Empty for neither panel.
  };
  // The finish flag decides whether a panel shows at all, and the pass flag which one. A run left
  // unfinished shows neither.
  for (const Case& c :
       {Case{1, 1, "FuBenCommonWinView"}, Case{0, 1, "FuBenLoseView"}, Case{0, 0, ""}}) {
    EnterBastion();
    BuildTowerFbInfo info = Record(3);
    info.is_pass = c.is_pass;
    info.is_finish = c.is_finish;
    PushRecord(info);
    LeaveBastion();
    Wait(0.5);
    EXPECT_EQ(IsShown("FuBenCommonWinView"), c.shown == "FuBenCommonWinView") << c.is_pass;
    EXPECT_EQ(IsShown("FuBenLoseView"), c.shown == "FuBenLoseView") << c.is_pass;
    // Long enough for the panel to close, so that it isn't still there to be found in the next
    // case.
    Wait(12);
  }
}

// The bastion has no clock: a run lost at the gate and put out when its leave wait is over says it
// was bested, and one left by the player says he left.
TEST_F(TowerDefenceTest, TheLosePanelSaysHowTheRunWasLost) {
  struct Case {
    int notify_reason;
    bool left_by_choice;
    std::string advice;
  };
  for (const Case& c : {Case{NOTIFY_FB_END, false, "bested you"},
                        Case{NOTIFY_REASON_DEFAULT, true, "You left early"}}) {
    EnterBastion();
    // Leaving by choice asks for confirmation first, and the finishing record comes only after
    // that. Its notify reason stays at the default, which tells it from a run lost at the gate.
    if (c.left_by_choice) {
      dungeon::OnLeaveFBHandler();
      Step(2);
      Tap("Alert/btn_ok");
    }
    BuildTowerFbInfo lost = Record(2);
    // The pass flag is left unset, so this ends the run as a lost one.
    lost.is_finish = 1;
    lost.notify_reason = c.notify_reason;
    PushRecord(lost);
    if (!c.left_by_choice) Wait(10);
    LeaveBastion();
    ASSERT_TRUE(IsShown("FuBenLoseView")) << c.advice;
    EXPECT_NE(TextOf("FuBenLoseView/lbl_lose_advice").find(c.advice), std::string::npos)
        << TextOf("FuBenLoseView/lbl_lose_advice");
    Tap("FuBenLoseView/btn_lose_tuichu");
    Wait(16);
  }
}

TEST_F(TowerDefenceTest, ASpotIsWalkedToAndATowerIsNeverFought) {
  EnterBastion();
  PushRecord(Record(-1));
  TapTile(kSpot3);
  // The tap only sets the hero walking. The pop-up opens on arrival, which is why it is looked for
  // twice, 0.2 seconds after the tap and again 4 seconds later.
  Wait(0.2);
  EXPECT_FALSE(IsShown("DefenseFbTowerView"));  // On the way.
  Wait(4);
  ASSERT_TRUE(IsShown("DefenseFbTowerView"));
  EXPECT_TRUE(SpotObject(3)->IsShowingAttackRange());
  Tap("DefenseFbTowerView/btn_build_2");
  const std::optional<CSBuildTowerReq> build = Sent().Last<CSBuildTowerReq>();
  ASSERT_TRUE(build);
  EXPECT_EQ(build->operate_type, BUILD_TOWER_OPERA_TYPE_BUILD);
  // The first parameter is the spot walked to and the second the tower type of the button tapped.
  EXPECT_EQ(build->param1, 3);
  EXPECT_EQ(build->param2, 2);
  Wait(0.5);
  EXPECT_FALSE(IsShown("DefenseFbTowerView"));
  // The range belongs to the open pop-up and must go away with it, without waiting for the
  // server's answer.
  EXPECT_FALSE(SpotObject(3)->IsShowingAttackRange());

  BuildTowerFbInfo built = Record(-1);
  built.tower_info_list[3] = {.tower_type = 0, .tower_level = 1};
  PushRecord(built);
  // A built tower reaches the client in two parts: the record fills the spot, and a monster
  // appears on the same tile.
  Push(MonsterAt(50, kSpot3, kThunderL1));
  Step(2);
  EXPECT_FALSE(SpotObject(3)->GetModel().IsVisible());
  SceneObj& tower = *GetScene().GetObjectByObjId(50);
  EXPECT_FALSE(GetScene().IsEnemy(tower));
  const TilePos before = Hero().GetLogicPos();
  TapTile(kSpot3, kOnTheBody);
  Wait(0.5);
  EXPECT_TRUE(IsShown("DefenseFbTowerReformView"));
  // The tower is tapped from afar, yet the hero stays put: unlike an empty spot, a tower opens its
  // pop-up without a walk and starts no automatic battle.
  EXPECT_EQ(Hero().GetLogicPos(), before);
  EXPECT_FALSE(GetScene().GetSceneLogic().GetIsGuaiJiing());

  // Automatic battle keeps no tower as its target, and takes a raider.
  Push(MonsterAt(51, {kSpot3.x + 6, kSpot3.y}, kRaider));
  Step(2);
  EXPECT_FALSE(Logic().IsGuiJiMonsterEnemy(tower));
  EXPECT_TRUE(Logic().IsGuiJiMonsterEnemy(*GetScene().GetObjectByObjId(51)));
}

// Drops are asked for all at once where they lie, and the fight goes on: the role never walks.
TEST_F(TowerDefenceTest, EveryDropOfThePlayersIsPickedUpByOneRequestWithoutAStep) {
  EnterBastion();
  // The result is false here and also with drops on the ground, so only the request sent tells the
  // two apart.
  EXPECT_FALSE(Logic().RolePickUpFallItem());
  EXPECT_EQ(Sent().Count<CSPickItem>(), 0) << "no drop, no request";
  // Turns on the picking up of other items in the settings; the drops below are pushed after it.
  GlobalEventSystem::Fire(SettingEventType::GUAJI_SETTING_CHANGE,
                          GUAJI_SETTING_TYPE::GUAJI_PICKUP_OTHER, true);
  for (const int obj_id : {60, 61}) {
    // The offsets work out at 5 and 6, which puts the two drops on separate tiles to one side of
    // the first spot.
    Push(SCVisibleObjEnterFalling{
        .obj_id = obj_id, .pos_x = kSpot0.x + obj_id - 55, .pos_y = kSpot0.y, .item_id = 28301});
  }
  Wait(3);
  const TilePos before = Hero().GetLogicPos();
  EXPECT_FALSE(Logic().RolePickUpFallItem());
  ASSERT_TRUE(Sent().Last<CSPickItem>());
  // A single request must name both drops; their order in it doesn't matter.
  EXPECT_THAT(Sent().Last<CSPickItem>()->item_objid_list, testing::UnorderedElementsAre(60, 61));
  EXPECT_EQ(Hero().GetLogicPos(), before);
}

TEST_F(TowerDefenceTest, TheReformPopUpFollowsItsTowerToTheTop) {
  EnterBastion();
  BuildTowerFbInfo info = Record(0, 1000);
  info.tower_info_list[3] = {.tower_type = 0, .tower_level = 2};
  PushRecord(info);
  // The monster's number goes up with the tower's level, so a level 2 tower is the level 1 number
  // plus one.
  Push(MonsterAt(50, kSpot3, kThunderL1 + 1));
  Step(2);
  TapTile(kSpot3, kOnTheBody);
  Wait(0.5);
  ASSERT_TRUE(IsShown("DefenseFbTowerReformView"));
  EXPECT_EQ(TextOf("DefenseFbTowerReformView/lbl_upgrade_price"), "3200");
  EXPECT_EQ(TextOf("DefenseFbTowerReformView/lbl_refund"), "2600");

  // The request goes out although 1000 douhun is held against a price of 3200: the button doesn't
  // hold it back.
  Tap("DefenseFbTowerReformView/btn_upgrade");
  EXPECT_EQ(Sent().Last<CSBuildTowerReq>()->operate_type, BUILD_TOWER_OPERA_TYPE_UPGRADE);
  // The server's answer raises the tower while the pop-up is open. It has to stay open and take on
  // the new level, with no upgrade left to offer.
  info.tower_info_list[3].tower_level = 3;
  PushRecord(info);
  Wait(0.2);
  ASSERT_TRUE(IsShown("DefenseFbTowerReformView"));
  EXPECT_FALSE(IsShown("DefenseFbTowerReformView/btn_upgrade"));
  EXPECT_EQ(TextOf("DefenseFbTowerReformView/lbl_upgrade_price"), "Highest level");
  EXPECT_EQ(TextOf("DefenseFbTowerReformView/lbl_upgrade_desc"), "Highest level");
  EXPECT_EQ(TextOf("DefenseFbTowerReformView/lbl_refund"), "4800");

  Tap("DefenseFbTowerReformView/btn_remove");
  EXPECT_EQ(Sent().Last<CSBuildTowerReq>()->operate_type, BUILD_TOWER_OPERA_TYPE_REMOVE);
  Wait(0.2);
  // Removal closes the pop-up at once, with no new record pushed.
  EXPECT_FALSE(IsShown("DefenseFbTowerReformView"));
}

TEST_F(TowerDefenceTest, UpgradeMarksFollowTheDouhunHeld) {
  EnterBastion();
  BuildTowerFbInfo info = Record(0, 1000);
  info.tower_info_list[0] = {.tower_type = 0, .tower_level = 1};
  PushRecord(info);
  Push(MonsterAt(50, kSpot0, kThunderL1));
  Wait(1.5);
  EXPECT_FALSE(Logic().IsUpMarkShown(50));  // 1000 reaches no level at all.
  // 2600 reaches level 2, one above the level 1 tower that stands, so the mark appears. It
  // compares the level within reach with the level built, which is why 1300 takes it away again.
  info.douhun = 2600;
  PushRecord(info);
  Wait(1.5);
  EXPECT_TRUE(Logic().IsUpMarkShown(50));
  info.douhun = 1300;  // Level 1 is as high as it reaches.
  PushRecord(info);
  Wait(1.5);
  EXPECT_FALSE(Logic().IsUpMarkShown(50));
}

TEST_F(TowerDefenceTest, TheInformationPopUpTurnsGreenWhenTheDouhunArrives) {
  EnterBastion();
  PushRecord(Record(0, 1000));
  Tap("DefenseFbView/img_tower_0");
  Wait(0.3);
  EXPECT_EQ(TextOf("TowerAttrView/lbl_status"), "Not enough douhun");
  // 1250 is the least that reaches level 1 of tower type 0. The pop-up is still open, so the new
  // status shows that it follows later records.
  PushRecord(Record(0, 1250));
  Wait(0.3);
  EXPECT_EQ(TextOf("TowerAttrView/lbl_status"), "You can build it");
}

TEST_F(TowerDefenceTest, AnOrdinaryUpdateLeavesThePreparationCounting) {
  PushRecord(Record(-1));  // The run's first record comes with the scene, before its panels show.
  EnterBastion();
  Wait(0.5);
  ASSERT_TRUE(IsShown("DefenseFbView/img_caption_prepare"));
  BuildTowerFbInfo update = Record(-1, 1800);
  // The next wave's time differs from the first record's, so this is a real change that could
  // disturb the countdown, yet the preparation must go on.
  update.next_wave_timestamp -= 1;
  PushRecord(update);
  Wait(0.5);
  EXPECT_TRUE(IsShown("DefenseFbView/img_caption_prepare"));
  // The caption alone doesn't prove that the timer runs, so the time left is read under the view's
  // own timer key.
  EXPECT_GT(CountDownManager::GetRemainTime(DefenseFbView::kTimeTipKey), 0);
}

TEST_F(TowerDefenceTest, EachNoticeShowsItsBannerOrTipAndTheEndClearsThem) {
  EnterBastion();
  BuildTowerFbInfo wave = Record(2);
  wave.notify_reason = NOTIFY_MONSTER_WAVE;
  PushRecord(wave);
  EXPECT_TRUE(IsShown("DefenseFbView/img_caption_wave"));
  EXPECT_FALSE(IsShown("DefenseFbView/img_caption_prepare"));
  EXPECT_FALSE(IsShown("DefenseFbView/layout_defense_tip"));
  Wait(4);  // Three seconds and a half-second fade.
  EXPECT_FALSE(IsShown("DefenseFbView/layout_defense_banner"));
  // The record is unchanged, so the banner must follow the announcement and not a change of wave.
  PushRecord(wave);  // The same wave announced again shows the banner again.
  EXPECT_TRUE(IsShown("DefenseFbView/img_caption_wave"));

  const auto tip_picture = [] {
    // A missing node or one that isn't a sprite gives an empty path, which then fails the search
    // for the picture's name.
    const auto* tip = dynamic_cast<const Sprite*>(FindNode("DefenseFbView/img_tip"));
    return tip ? tip->PicturePath() : std::string();
  };
  // The list's element type is deduced from the first entry, so only that one needs to name
  // std::pair.
  for (const auto& [reason, picture] : {std::pair{NOTIFY_BOSS_FLUSH, "img_fensefbboss_1"},
                                        {NOTIFY_EXTRA_BOSS, "img_fensefbboss_2"}}) {
    SCOPED_TRACE(picture);
    wave.notify_reason = reason;
    PushRecord(wave);
    // A tip takes the banner's place, so the two are not on screen together.
    EXPECT_FALSE(IsShown("DefenseFbView/layout_defense_banner"));
    EXPECT_NE(tip_picture().find(picture), std::string::npos) << tip_picture();
  }
  Wait(6);  // Five seconds and the fade.
  EXPECT_FALSE(IsShown("DefenseFbView/layout_defense_tip"));

  // Brings a tip back first, so that the ending record has something to clear.
  wave.notify_reason = NOTIFY_EXTRA_BOSS;
  PushRecord(wave);
  wave.notify_reason = NOTIFY_FB_END;
  PushRecord(wave);
  EXPECT_FALSE(IsShown("DefenseFbView/layout_defense_tip"));
  EXPECT_FALSE(IsShown("DefenseFbView/layout_defense_banner"));
}

TEST_F(TowerDefenceTest, TheBossButtonStopsWobblingOnceTapped) {
  EnterBastion();
  // Wave 0 counts as begun, unlike the -1 of the preparation, and so lets the wobble start.
  PushRecord(Record(0));
  Wait(2);  // The scene logic starts the wobble once a wave has begun.
  ASSERT_TRUE(IsShown("DefenseFbSceneBtnView/img_boss_hint"));
  Tap("DefenseFbSceneBtnView/btn_boss");
  Wait(3);
  EXPECT_FALSE(IsShown("DefenseFbSceneBtnView/img_boss_hint"));
  // The picture must come to rest upright and not stay at the angle it had when the button was
  // tapped.
  EXPECT_FLOAT_EQ(FindNode("DefenseFbSceneBtnView/img_boss")->Rotation(), 0);
}

TEST_F(TowerDefenceTest, TheInfoPanelsWordsStandInsideItsPlate) {
  EnterBastion();
  PushRecord(Record(2, 1750));
  const Node* plate = FindNode("DefenseFbView/img_plate");
  ASSERT_NE(plate, nullptr);
  ExpectWordsOnThePlate(*FindNode("DefenseFbView/layout_defense_info"), *plate);
}

TEST_F(TowerDefenceTest, TheRewardListShowsSixAndCountsAll) {
  BuildTowerFbInfo info = Record(2);
  info.linghun_num_list = {3, 1, 2, 3, 4, 5};  // Position 1 is the faint grade.
  info.reward_xianhunshi_num = 6;
  info.reward_hun_suipian_num = 7;
  // Worked out from the record alone, without a scene. The six soul counts come first and the two
  // other sums after them, which makes eight entries: entries[1] holds the count at index 1, and
  // entries[7] the 7 fragments.
  const std::vector<DefenseRewardEntry> entries = DefenseRewardEntries(info);
  ASSERT_EQ(entries.size(), 8U);
  EXPECT_EQ(entries[1].text, "White Souls x1");
  EXPECT_EQ(entries[4].color, JUHUN_COLOR[GameEnum::JUHUN_COLOR_ORANGE]);  // Position 5 is grade 3.
  EXPECT_EQ(entries[6].color, COLOR3B::WHITE);
  EXPECT_EQ(entries[7].text, "Soul Fragments x7");

  EnterBastion();
  PushRecord(info);
  // The hold is over by the time this returns, so the list must be hidden again.
  ASSERT_TRUE(GetDriver().Hold("DefenseFbSceneBtnView/btn_award", 0.5));
  EXPECT_FALSE(IsShown("DefenseFbSceneBtnView/layout_award_list"));  // Only while it is held.
}

TEST_F(TowerDefenceTest, ASpotIsHitWithinItsBox) {
  EnterBastion();
  const DefenseObj& spot = *SpotObject(0);
  const Vec2 centre = spot.GetRealPos();
  // The box reaches 60 to the left of the spot's position and 45 above it, edges included: one
  // unit more on either axis misses.
  EXPECT_TRUE(spot.IsClick(centre + Vec2{-60, 0}));
  EXPECT_FALSE(spot.IsClick(centre + Vec2{-61, 0}));
  EXPECT_TRUE(spot.IsClick(centre + Vec2{0, 45}));
  EXPECT_FALSE(spot.IsClick(centre + Vec2{0, 46}));
}

class TowerDefenceHallTest : public ClientTest {
 protected:
  void SetUp() override {
    StartClient();
    // Opens the panel whatever the role's level, so that a test may lower the level and still
    // reach the tab.
    FunOpen::Instance().ForceOpenFunByName(FunName::FuBenPanel);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 300);
  }
  void Counts(int entered, int bought) {
    // The list is indexed by counter id and ends at the bought count, so that id must not be
    // smaller than the entered one. The other counters stay at 0.
    std::vector<int> counts(DAYCOUNT_ID_BUILD_TOWER_FB_BUY_TIMES + 1, 0);
    counts[DAYCOUNT_ID_BUILD_TOWER_FB_ENTER_TIMES] = entered;
    counts[DAYCOUNT_ID_BUILD_TOWER_FB_BUY_TIMES] = bought;
    Push(SCDayCounterInfo{.daycount_list = counts});
    Step(2);
  }
};

TEST_F(TowerDefenceHallTest, TheTabCountsEntriesAndEntersOnlyWithOneLeft) {
  Push(SCVipInfo{.vip_level = 6});
  // One entry a day is free, and entries left are 1 + bought - entered. With 1 entered this gives
  // 0/1, and buying one makes it 1/2.
  Counts(1, 0);
  Play("route fubenpanel#fubenpanel_tafang");
  Wait(0.3);
  EXPECT_EQ(TextOf("FuBenPanelView/lbl_tafang_count"), "0/1");
  Tap("FuBenPanelView/btn_tafang_enter");
  // The tap is still made with nothing left, and it must not send a request.
  EXPECT_EQ(Sent().Count<CSEnterFB>(), 0);
  Counts(1, 1);
  Wait(0.2);
  EXPECT_EQ(TextOf("FuBenPanelView/lbl_tafang_count"), "1/2");
  Tap("FuBenPanelView/btn_tafang_enter");
  ASSERT_EQ(Sent().Count<CSEnterFB>(), 1);
  EXPECT_EQ(Sent().Last<CSEnterFB>()->fb_type, FBCT_TAFANG);
}

TEST_F(TowerDefenceHallTest, ASweepCallsBossesOnlyWithTheBoxTicked) {
  Push(SCVipInfo{.vip_level = 6});
  Counts(0, 0);
  Play("route TaFangSweepMsgView");
  Wait(0.3);
  // Three presses end at 10, and the two of minus below bring it to 8, the number sent once the
  // box is ticked.
  for (int press = 0; press < 3; ++press) Tap("TaFangSweepMsgView/btn_plus");
  EXPECT_EQ(TextOf("TaFangSweepMsgView/lbl_boss_num"), "10");
  Tap("TaFangSweepMsgView/btn_minus");
  Tap("TaFangSweepMsgView/btn_minus");
  Tap("TaFangSweepMsgView/btn_ok");
  ASSERT_TRUE(Sent().Last<CSAutoFB>());
  EXPECT_EQ(Sent().Last<CSAutoFB>()->param_1, 0);  // Unticked: no bosses, whatever it shows.
  Tap("TaFangSweepMsgView/check_boss");
  Tap("TaFangSweepMsgView/btn_ok");
  EXPECT_EQ(Sent().Last<CSAutoFB>()->param_1, 8);

  // With no entry left, one is bought first while the VIP level allows.
  Counts(1, 0);
  Tap("TaFangSweepMsgView/btn_ok");
  Wait(0.3);
  // Two sweeps were sent above, so an unchanged total shows that this press opened the purchase in
  // place of a third.
  EXPECT_EQ(Sent().Count<CSAutoFB>(), 2);
  EXPECT_TRUE(IsShown("TaFangBuyView"));
}

TEST_F(TowerDefenceHallTest, TheBuyDialogShowsTheNextVipLevelThatBuysMore) {
  struct Case {
    int vip;
    bool next_shown;
  };
  for (const Case c : {Case{6, true}, Case{10, false}}) {  // VIP 10 already buys the most.
    Push(SCVipInfo{.vip_level = c.vip});
    Counts(0, 0);
    Play("route TaFangBuyView");
    Wait(0.3);
    EXPECT_EQ(IsShown("TaFangBuyView/layout_next_vip"), c.next_shown) << c.vip;
    // Closed between the cases, so that the dialog opens anew and reads the new VIP level.
    Play("key back");
    Wait(0.3);
  }
}

// Below the entry level an entry left still reads green but lights no dot; the sweep waits for
// its own, higher level.
TEST_F(TowerDefenceHallTest, TheRolesLevelGatesTheDotAndTheSweepButNotTheCount) {
  struct Case {
    int level;
    bool dot;
    bool sweep;
  };
  // The entry level lies above 100 and no higher than 130, the sweep's above 130 and no higher
  // than 300, so the three levels fall on both sides of each gate.
  for (const Case c : {Case{100, false, false}, Case{130, true, false}, Case{300, true, true}}) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, c.level);
    Counts(0, 0);
    Play("route fubenpanel#fubenpanel_tafang");
    Wait(0.3);
    EXPECT_EQ(TextOf("FuBenPanelView/lbl_tafang_count"), "1/1") << c.level;
    const auto* count = dynamic_cast<const Label*>(FindNode("FuBenPanelView/lbl_tafang_count"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->Style().color, COLOR3B::GREEN) << c.level;
    EXPECT_EQ(IsShown("FuBenPanelView/img_tafang_remind"), c.dot) << c.level;
    EXPECT_EQ(IsShown("FuBenPanelView/btn_tafang_saodang"), c.sweep) << c.level;
    ViewManager::Instance().CloseAndDestoryNowAllView();  // The next route loads the tab anew.
    Wait(0.3);
  }
}

// The gold follows the bosses shown; with no entry and no purchase left nothing is sent.
TEST_F(TowerDefenceHallTest, TheSweepsGoldFollowsItsBossesAndNoEntryNorBuyRefuses) {
  Push(SCVipInfo{.vip_level = 0});
  Counts(1, 0);
  Play("route TaFangSweepMsgView");
  Wait(0.3);
  // The expected line is made from the language table and stripped of its markup, since the view's
  // text is read as plain words. Taking one boss off lowers the gold from 200 to 180, so a boss
  // costs 20.
  EXPECT_EQ(TextOf("TaFangSweepMsgView/rich_boss_gold"),
            PlainTextOf(Lang("DefenseFb", "DefenseBossGold", 200)));
  Tap("TaFangSweepMsgView/btn_minus");
  EXPECT_EQ(TextOf("TaFangSweepMsgView/rich_boss_gold"),
            PlainTextOf(Lang("DefenseFb", "DefenseBossGold", 180)));
  Tap("TaFangSweepMsgView/btn_ok");
  Wait(0.3);
  EXPECT_EQ(Sent().Count<CSAutoFB>(), 0);
  EXPECT_FALSE(IsShown("TaFangBuyView")) << "VIP 0 buys no entry";
}

// The win panel's again offers entries only with exactly none left: a count below none, as the
// server may tally it, still sends the sweep.
TEST_F(TowerDefenceHallTest, AgainAfterASweepBuysOnlyWithExactlyNoEntryLeft) {
  Push(SCVipInfo{.vip_level = 6});
  struct Case {
    int entered;
    bool sweeps;
  };
  // With nothing bought, entries left are 1 - entered: 1, -1 and 0 in turn. Only the 0 leads to
  // the purchase.
  for (const Case c : {Case{0, true}, Case{2, true}, Case{1, false}}) {
    Counts(c.entered, 0);
    // The result of a sweep, and not of a run played, opens the win panel that offers another.
    Push(SCFBDropInfo{.fb_type = FBCT_TAFANG, .is_sweep = 1});
    Wait(0.3);
    // Taken just before the tap, because sweeps of the earlier cases are still in the total.
    const int sweeps = Sent().Count<CSAutoFB>();
    Tap("FuBenCommonWinView/btn_again");
    Wait(0.3);
    EXPECT_EQ(Sent().Count<CSAutoFB>() - sweeps, c.sweeps ? 1 : 0) << c.entered;
    EXPECT_EQ(IsShown("TaFangBuyView"), !c.sweeps) << c.entered;
    ViewManager::Instance().CloseAndDestoryNowAllView();
    Wait(0.3);
  }
}

TEST_F(TowerDefenceHallTest, TheTabsAndTheBuyDialogsLinesStandAtTheirSizes) {
  Push(SCVipInfo{.vip_level = 6});
  Counts(0, 0);
  Play("route fubenpanel#fubenpanel_tafang");
  Wait(0.3);
  // Opens the buy dialog with the tab still there, so that the lines of both can be checked in one
  // pass.
  Tap("FuBenPanelView/btn_tafang_add");
  Wait(0.3);
  for (const auto& [line, size] : {std::pair{"FuBenPanelView/rich_tafang_des_1", 22},
                                   {"FuBenPanelView/rich_tafang_des_2", 22},
                                   {"TaFangBuyView/rich_buy_desc", 22},
                                   {"TaFangBuyView/rich_buy_des_1", 20},
                                   {"TaFangBuyView/rich_buy_des_2", 20}}) {
    const auto* rich = dynamic_cast<const RichText*>(FindNode(line));
    ASSERT_NE(rich, nullptr) << line;
    EXPECT_EQ(rich->Style().size, size) << line;
  }
  // The buy dialog writes its price and allowances in deep brown.
  for (const char* line : {"TaFangBuyView/rich_buy_desc", "TaFangBuyView/rich_buy_des_1",
                           "TaFangBuyView/rich_buy_des_2"}) {
    // A cast to a reference throws on a wrong kind of node, but the loop above has already found
    // these three lines to be rich texts.
    EXPECT_EQ(dynamic_cast<const RichText&>(*FindNode(line)).Style().color, COLOR3B::DEEP_BROWN)
        << line;
  }
}

// Needs no setup beyond the plain scene, since the panel is opened by its route.
class TowerDownTest : public SceneTest {};

TEST_F(TowerDownTest, TheEnergyBarGatesBothSkillsAndFolds) {
  EnterScene();
  Play("route DungeonTowerDown");
  Wait(0.3);
  // 37 lies between the two costs, so a single value shows one skill allowed and the other
  // refused.
  Push(SCTowerDefendInfo{.energy = 37});
  Wait(0.2);
  EXPECT_EQ(TextOf("DungeonTowerDown/label_down_percent"), "37/100");
  // The strengthening skill needs 30, the ranged one 60.
  const auto casts = [this](int skill_index) {
    int count = 0;
    for (const CSPerformSkillReq& sent : Sent().All<CSPerformSkillReq>()) {
      // Only requests flagged as special skills count, so an ordinary attack by the hero can't be
      // taken for a cast.
      count += sent.skill_index == skill_index && sent.is_specialskill == 1 ? 1 : 0;
    }
    return count;
  };
  Tap("DungeonTowerDown/layout_skill_strengthen");
  Wait(0.5);
  EXPECT_EQ(casts(DungeonTowerDown::kStrengthenSkill), 1);
  // A target comes before the refused tap, so that the energy is the only reason left for the
  // ranged skill not to be cast.
  Push(MonsterAt(60, {kMeadow.x + 3, kMeadow.y}));
  Tap("DungeonTowerDown/layout_skill_range");
  Wait(0.5);
  EXPECT_EQ(casts(DungeonTowerDown::kRangeSkill), 0);
  Push(SCTowerDefendInfo{.energy = 60});  // Exactly what the ranged skill needs.
  Wait(0.2);
  Tap("DungeonTowerDown/layout_skill_range");
  Wait(0.5);
  EXPECT_EQ(casts(DungeonTowerDown::kRangeSkill), 1);

  Node* root = FindNode("DungeonTowerDown");
  ASSERT_NE(root, nullptr);
  // Copied before folding, since the root itself moves and its place must be compared afterwards.
  const Vec2 shown = root->Position();
  Tap("DungeonTowerDown/btn_min");
  EXPECT_FALSE(IsShown("DungeonTowerDown/layout_main_ui"));
  // Folding hides the main part and also lowers the whole panel by its shown height, while the
  // fold button stays within reach to bring it back.
  EXPECT_EQ(root->Position().y, shown.y - DungeonTowerDown::kShownHeight);
  Tap("DungeonTowerDown/btn_min");
  EXPECT_TRUE(IsShown("DungeonTowerDown/layout_main_ui"));
  // A second tap must restore the exact position, or the panel would drift a little with every
  // fold.
  EXPECT_EQ(root->Position(), shown);
}

}  // namespace
}  // namespace corvanth
