/*
 * Feeds server messages and direct calls into the dungeon runtime, then checks what comes out: the
 * shared record read through Model(), the messages logged by Sent(), and the views on screen. The
 * log keeps adding up within a test, so later counts include earlier sends unless it is cleared.
 * Time moves when a test calls Wait, Step or Play, which is what makes the count-downs exact. The
 * plain tests need no scene, while the two later fixtures first enter one, because entering and
 * leaving is what sets or drops the state they look at.
 */
#include <functional>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/runtime/star_count_down.h"
#include "features/dungeons/scene_of_type_fixture.h"
#include "features/dungeons/tower_defence/tower_defence_api.h"
#include "features/guidance/guide/function_guide.h"
#include "framework/constants/fun_name.h"
#include "framework/global_config.h"
#include "framework/login_event_type.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "player/skills/skill_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/fuben.h"
#include "protocol/fuben_panel.h"
#include "protocol/scene.h"
#include "protocol/scene_exit.h"
#include "support/client_fixture.h"
#include "support/scene_fixture.h"
#include "world/logic/logic_seams.h"
#include "world/scene/hud_link.h"

namespace corvanth {
namespace {

using Runtime = ClientTest;

// The reference is const, so a test reads the record here and changes it by messages or dungeon
// calls, as the client does.
const FuBenData& Model() { return dungeon::Records(); }

TEST_F(Runtime, OnlyTheLatestPickSummaryIsKeptAndListsWhatWasGained) {
  Push(SCFbPickInfo{.scene_type = static_cast<int>(SceneType::WeaponFb), .exp = 900});
  // This summary has another scene type than the first, yet it still replaces it: there is one
  // slot, not one per type.
  Push(SCFbPickInfo{.scene_type = static_cast<int>(SceneType::EquipFb),
                    .exp = 0,
                    .bind_coin = 5,
                    .bind_gold = 0,
                    .item_list = {{.item_id = 26416, .num = 2}, {.item_id = 22810, .num = 1}}});

  EXPECT_TRUE(Model().GetPickRewardList(static_cast<int>(SceneType::WeaponFb)).empty());
  const RewardList list = Model().GetPickRewardList(static_cast<int>(SceneType::EquipFb));
  // The coins come first as a virtual item, followed by the two real items. Experience and gold
  // are zero and add no entry, so 1 + 2 = 3.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].item_id, COMMON_CONSTS::VIRTUAL_ITEM_BIND_COIN);
  EXPECT_EQ(list[0].num, 5);
  EXPECT_EQ(list[1].item_id, 26416);
  EXPECT_EQ(list[2].item_id, 22810);
}

TEST_F(Runtime, TheDefenceSweepDropsTheSoulStuffAndListsBetterColoursFirstFromZero) {
  constexpr int kBlue = 501;    // Colour 2.
  constexpr int kPurple = 503;  // Colour 4.
  constexpr int kSoulStuff = 23100;
  // The best colour goes in last, so keeping the input order would fail. Indexes are given after
  // the drop and the sort: purple gets 0, blue gets 1, with no gap for the soul stuff.
  const RewardList sorted = FuBenData::FiltrateDefenseDrop(
      {{.item_id = kBlue, .num = 1}, {.item_id = kSoulStuff, .num = 9}, {.item_id = kPurple}});
  ASSERT_EQ(sorted.size(), 2u);
  EXPECT_EQ(sorted[0].item_id, kPurple);
  EXPECT_EQ(sorted[0].index, 0);
  EXPECT_EQ(sorted[1].item_id, kBlue);
  EXPECT_EQ(sorted[1].index, 1);
  EXPECT_TRUE(FuBenData::FiltrateDefenseDrop({}).empty());
}

TEST_F(Runtime, EachCommonPassRecordIsFreshWithItsEssenceAtNothing) {
  CommonPassVo first = FuBenData::CreateCommonPassVo();
  EXPECT_EQ(first.jinghua, 0);
  // This one is optional, so "not set" is distinct from the plain zero of jinghua.
  EXPECT_FALSE(first.hunjing.has_value());
  EXPECT_EQ(first.title_img, "word_tgpj");
  EXPECT_EQ(first.auto_exit_time, 10);
  // Both a list and a text of the first record are altered. If the records shared any of that, the
  // next one would show the pushed item or the emptied tip.
  first.reward_list.push_back({.item_id = 26416, .num = 1});
  first.tip1.clear();
  const CommonPassVo next = FuBenData::CreateCommonPassVo();
  EXPECT_TRUE(next.reward_list.empty());
  EXPECT_FALSE(next.tip1.empty());
}

TEST_F(Runtime, ExperienceOfARunIsSixtyFourBit) {
  // The value is above 4,294,967,296, so passing it through 32 bits at any step would leave
  // 705,032,704 and fail the comparison.
  constexpr int64_t kExp = 5'000'000'000;
  Push(SCFBSceneLogicInfo{.scene_type = static_cast<int>(SceneType::ExpFb), .exp = kExp});
  const RewardList reward = Model().GetFbFinishRewardItem(SceneType::ExpFb);
  ASSERT_EQ(reward.size(), 1u);
  EXPECT_EQ(reward[0].num, kExp);
}

// Waves count from zero while cleared waves are a plain count. Wave 2 is the third, so 3 cleared
// means nothing is left, and 2 cleared means one wave still stands.
TEST_F(Runtime, TheTowerAsksForTheNextWaveOnlyOnceEveryWaveIsCleared) {
  struct Case {
    int curr_wave, clear_wave_count, is_finish;
    bool auto_on;
    int asks;
  };
  const Case cases[] = {
      {2, 3, 0, true, 1},   // All sent waves cleared.
      {2, 2, 0, true, 0},   // One still standing.
      {2, 3, 1, true, 0},   // Finished.
      {2, 3, 0, false, 0},  // Switched off.
  };
  for (const Case& c : cases) {
    // Each case expects its own number of asks, so the sends of the case before must go.
    Sent().Clear();
    // Set before the push, since the decision to ask is made when the record arrives.
    tower_defence::SetTeamTowerAutoRefresh(c.auto_on);
    Push(SCTowerDefendInfo{.is_finish = c.is_finish,
                           .curr_wave = c.curr_wave,
                           .clear_wave_count = c.clear_wave_count});
    EXPECT_EQ(Sent().Count<CSTeamTowerdefendFbOperate>(), c.asks) << c.clear_wave_count;
  }
}

TEST_F(Runtime, TheTowerAsksOnceForEachClearedWaveHoweverOftenTheRecordComes) {
  tower_defence::SetTeamTowerAutoRefresh(true);
  Sent().Clear();
  // Builds the record of a wave with nothing left standing: wave 1 goes with 2 cleared. Only the
  // energy differs between two calls for the same wave.
  const auto cleared = [](int wave, int energy) {
    return SCTowerDefendInfo{.curr_wave = wave, .energy = energy, .clear_wave_count = wave + 1};
  };
  Push(cleared(1, 10));
  Push(cleared(1, 20));  // The energy moved while the ask was on its way.
  EXPECT_EQ(Sent().Count<CSTeamTowerdefendFbOperate>(), 1);
  // Wave 2 has begun with 2 cleared, so it still stands and adds no ask. The push after it clears
  // the wave and brings the second.
  Push(SCTowerDefendInfo{.curr_wave = 2, .clear_wave_count = 2});
  Push(cleared(2, 30));
  EXPECT_EQ(Sent().Count<CSTeamTowerdefendFbOperate>(), 2);

  // A finished run forgets the wave, so the next run asks after its own first wave.
  Push(SCTowerDefendInfo{.is_finish = 1, .curr_wave = 2, .clear_wave_count = 3});
  // The wave number equals the last one asked for. Had the finish not reset that memory, this
  // would pass for a repeat and the count would stay at 2.
  Push(cleared(2, 0));
  EXPECT_EQ(Sent().Count<CSTeamTowerdefendFbOperate>(), 3);
}

TEST_F(Runtime, ADelayArmedAgainReplacesThePendingOne) {
  std::vector<int> fired;
  dungeon::ArmDelay("win", 1.5, [&] { fired.push_back(1); });
  Wait(1);
  // Armed at 1 s under the same name, so the delay now ends at 2.5 s and the first callback, due
  // at 1.5 s, is gone.
  dungeon::ArmDelay("win", 1.5, [&] { fired.push_back(2); });
  dungeon::ArmDelay("lose", 1.5, [&] { fired.push_back(3); });
  // Cancelling goes by name and leaves "win" running.
  dungeon::CancelDelay("lose");
  Wait(1);
  // The clock stands at 2 s, past the first due time and before the second.
  EXPECT_TRUE(fired.empty());
  Wait(1);
  EXPECT_EQ(fired, std::vector<int>{2});
}

TEST_F(Runtime, TaskFollowCountDownsAboveAMillionAreServerTimes) {
  // Exactly a million still counts as a duration and is added to now: 5,000,000 + 1,000,000. One
  // more is taken as the end time itself, even where that lies before now, as here.
  const TaskFollowText relative{.timer = 1'000'000};
  const TaskFollowText absolute{.timer = 1'000'001};
  EXPECT_EQ(relative.EndTime(5'000'000), 6'000'000);
  EXPECT_EQ(absolute.EndTime(5'000'000), 1'000'001);
  // Without a timer there is no end time, so the caller has nothing to count down.
  EXPECT_FALSE(TaskFollowText{}.EndTime(5'000'000));
}

TEST_F(Runtime, APanelReleasedLateLeavesTheNextPanelsStarCountDown) {
  StarCountDown pet_panel;
  StarCountDown tower_panel;
  int tower_ended = 0;
  pet_panel.Restart(60, {}, {});
  // Both panels use the one key, so this restart takes the count-down over from the pet panel.
  tower_panel.Restart(30, {}, [&] { ++tower_ended; });
  // The pet panel no longer owns the count-down, so its stop must leave the key alone. Otherwise
  // the tower's end callback would never run.
  pet_panel.Stop();
  EXPECT_TRUE(CountDownManager::HasCountDown(StarCountDown::kKey));
  Wait(31);
  EXPECT_EQ(tower_ended, 1);
  tower_panel.Restart(30, {}, [&] { ++tower_ended; });
  // The owner's stop does remove the key, which shows that the earlier stop was ignored for its
  // owner and not in general.
  tower_panel.Stop();
  EXPECT_FALSE(CountDownManager::HasCountDown(StarCountDown::kKey));
}

TEST_F(Runtime, EnteringALayerWithNothingChosenSendsNothing) {
  // A choice of -1 means no layer was picked, and both entry calls drop it before a message is
  // built.
  dungeon::SendTongBiFb(-1);
  dungeon::SendPETFb(-1);
  EXPECT_EQ(Sent().Count<CSEnterFB>(), 0);
  dungeon::SendTongBiFb(2);
  ASSERT_EQ(Sent().Count<CSEnterFB>(), 1);
  EXPECT_EQ(Sent().Last<CSEnterFB>()->fb_type, FBCT_TONGBIBEN);
  EXPECT_EQ(Sent().Last<CSEnterFB>()->param_1, 2);
}

TEST_F(Runtime, TheLosePanelCountsDownThenReturnsToTheHallOfTheKindEntered) {
  FunOpen::Instance().ForceOpenFunByName(FunName::FuBenPanel);
  // Level 100 is enough for the hall; the test with level 99 further down shows the other side of
  // the limit.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 100);
  dungeon::SetEnterFb(FBCT_TONGBIBEN);

  dungeon::OpenFuBenLoseView();
  // The panel waits for the dungeon atlas before it shows.
  Play("until FuBenLoseView/lbl_end_time");
  EXPECT_EQ(TextOf("FuBenLoseView/lbl_end_time"), "Closes in 9 s");
  Wait(3.5);
  EXPECT_EQ(TextOf("FuBenLoseView/lbl_end_time"), "Closes in 7 s");
  SaveShot("dungeon_lose");
  // With the 3.5 s before, 10.5 s have passed, more than the label first showed, so the panel
  // closes with no tap.
  Wait(7);
  EXPECT_FALSE(IsShown("FuBenLoseView"));
  EXPECT_TRUE(IsShown("FuBenPanelView"));
  // Returning to the hall uses up the entered kind, so it cannot steer a later return.
  EXPECT_FALSE(dungeon::Records().GetEnterFb());
}

// A tutorial of the hall that led into a dungeon goes on in the panel that ends the run, when it
// stands at that panel's step and was written less than a quarter of an hour ago.
TEST_F(Runtime, AHallGuideFlagStartsTheResultPanelsGuideForAQuarterOfAnHour) {
  // Written before the client starts, so that it starts with this single guide. Its trigger_param
  // of 7 is the first number in the flags below.
  WriteContent("scripts/config/auto_new/function_guide_auto.json", R"({"guide_list": [
    {"id": 991, "trigger_type": 11, "trigger_param": 7,
     "step_list": [{"step_type": 1, "module_name": "fu_ben_next_view", "ui_name": "btn_ok"}]}]})");
  StartClient();
  Step();  // The hall answers the runtime's seams from its first frame on.
  // Declared before the scope because the override refers to it. Locals are destroyed in reverse
  // order, so the override goes first.
  std::string flag;
  Scope hall;
  // Hands the flag over and leaves it empty, which lets the test see whether a panel has read it.
  hall += dungeon::Hall().take_guide_flag.Override([&] { return std::exchange(flag, ""); });
  const auto next_floor = [] { dungeon::OpenFuBenNextView(FuBenData::CreateCommonPassVo()); };
  const auto common_win = [] { dungeon::SetCommonWinData({.scene_type = 0}); };
  // The ages 899 and 901 sit on either side of the 900 s limit. The next-floor panel answers to
  // step 2 and the common win to step 4, so each is also tried with the other's step.
  const struct {
    std::string_view name;
    int step;
    int age;
    std::function<void()> open;
    bool guides;
  } cases[] = {
      {"next floor, fresh", 2, 899, next_floor, true},
      {"next floor, stale", 2, 901, next_floor, false},
      {"next floor, other step", 4, 10, next_floor, false},
      {"common win, fresh", 4, 899, common_win, true},
      {"common win, other step", 2, 10, common_win, false},
  };
  FunctionGuide& guide = FunctionGuide::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto written = static_cast<int64_t>(TimeCtrl::GetServerTime()) - c.age;
    flag = Format("7|%d|%d", written, c.step);
    c.open();
    // This holds for refused flags as well: a stale one is consumed, not kept for the next panel.
    EXPECT_EQ(flag, "") << "reading the flag clears it";
    EXPECT_EQ(guide.GetIsGuideing(), c.guides);
    // A guide left running would make the following case look guided whatever its flag says.
    guide.SetCurrentGuideCfg(nullptr);
  }
}

TEST_F(Runtime, BelowTheHallsLevelTheEnteredKindWaits) {
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 99);
  dungeon::SetEnterFb(FBCT_TONGBIBEN);
  dungeon::OpenFuBenLoseView();
  // Leaves by the button instead of the count-down; the level is checked on this way out too.
  Tap("FuBenLoseView/btn_lose_tuichu");
  EXPECT_FALSE(IsShown("FuBenLoseView"));
  // The hall did not open, so the kind is kept for a later return.
  EXPECT_EQ(dungeon::Records().GetEnterFb(), FBCT_TONGBIBEN);
}

TEST_F(Runtime, TheLeaveConfirmAsksThenSendsTheLeave) {
  dungeon::SetLevaeFbContent("Abandon the tower?");
  // An empty text puts the standard question back, so the tower's wording set just before is not
  // shown.
  dungeon::SetLevaeFbContent("");
  dungeon::OnLeaveFBHandler();
  EXPECT_TRUE(Shows("Leave the dungeon? The run will end."));
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 1);

  // On a cross server the same answer goes home instead.
  int went_home = 0;
  // The override lasts as long as the token, so it must be held in a local until the tap is done.
  const Token home = LogicSeams::Instance().connect_back.Override([&went_home] { ++went_home; });
  GLOBAL_CONFIG().is_on_cross_server = true;
  dungeon::OnLeaveFBHandler();
  Tap("Alert/btn_ok");
  // The flag is global and would carry over into whatever runs next.
  GLOBAL_CONFIG().is_on_cross_server = false;
  EXPECT_EQ(went_home, 1);
  // Still the one from the first answer: going home replaces the leave message and is not sent
  // along with it.
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 1);
}

// Passing a layer of the heart-demon dungeon opens the passive skills that wait for that layer.
TEST_F(Runtime, APassedHeartDemonLayerOpensItsPassiveSkill) {
  const auto is_open = [](std::string_view name) {
    for (const PassiveSkill& skill : SkillData::Instance().GetPassiveSkillList()) {
      if (skill.name == name) return skill.is_open;
    }
    // A misspelt or missing skill fails the test here; a bare false would let the "not open"
    // checks pass for a skill that does not exist.
    ADD_FAILURE() << name;
    return false;
  };
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_FALSE(is_open("Quiet Mind"));
  // Bit n stands for layer n, so 1U << 1 marks layer 1 alone and the skill waiting for layer 3
  // stays closed.
  Push(SCXinMoFBRoleInfo{.xinmo_fb_pass_flag = 1U << 1});
  EXPECT_TRUE(is_open("Quiet Mind"));     // Layer 1.
  EXPECT_FALSE(is_open("Demon's Bane"));  // Layer 3.
}

using RuntimeInScene = SceneTest;

// The leap out of the scene closes the hall, so the run is not played behind it.
TEST_F(RuntimeInScene, AGrantedEntryLeapsTheRoleOutAndClosesTheWindows) {
  EnterScene();
  FunOpen::Instance().ForceOpenFunByName(FunName::FuBenPanel);
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 400);
  Play("route fubenpanel");
  Wait(0.2);
  ASSERT_TRUE(IsShown("FuBenPanelView"));

  // A refusal comes first, to show that the answer's content and not its mere arrival moves the
  // role and closes the hall.
  Push(SCFbCanEnterResult{.can_enter = 0, .fb_type = FBCT_TONGBIBEN});
  Step();
  EXPECT_TRUE(IsShown("FuBenPanelView"));
  EXPECT_FALSE(Hero().IsJumpUpSceneChange());

  Push(SCFbCanEnterResult{.can_enter = 1, .fb_type = FBCT_TONGBIBEN});
  Step();
  EXPECT_TRUE(Hero().IsJumpUpSceneChange());
  EXPECT_FALSE(IsShown("FuBenPanelView"));
}

// A kick-out time that came before the dungeon was entered starts the HUD's count-down on entry;
// leaving the dungeon forgets it, so the next dungeon does not count down to the last one's end.
using RuntimeOfType = SceneOfTypeTest;

TEST_F(RuntimeOfType, TheKickOutTimeCountsDownOnEntryAndGoesWithTheDungeon) {
  // Optional, so that a seam never called can be told from one called with zero.
  std::optional<double> end_time;
  const Token shown = HudLink::Instance().set_dungeon_end_time.Override(
      [&end_time](double time) { end_time = time; });
  EnterScene();
  const int64_t kick_out = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 300;
  Push(SCSceneFbTimeOut{.time_out = kick_out});
  // Drops whatever the message itself may have set, so the value checked next can only come from
  // entering the dungeon.
  end_time.reset();
  EnterSceneOfType(SceneType::ShuiJing);
  EXPECT_EQ(end_time, static_cast<double>(kick_out));

  // Going back to the ordinary scene is what leaves the dungeon and sets the stored time to 0.
  EnterScene();
  EXPECT_EQ(Model().GetOutFbTime(), 0);
  end_time.reset();
  EnterSceneOfType(SceneType::ShuiJing);
  EXPECT_FALSE(end_time.has_value());
}

// In the team altar and the maze the run in force is the team's own, read in the generic fields.
TEST_F(RuntimeOfType, TheRunInForceIsTheTeamsOwnInTheTeamScenes) {
  struct Case {
    SceneType scene;
    int is_pass;
    int pass_time_s;
    int64_t exp;
  };
  for (const Case& c :
       {Case{SceneType::TeamFB, 1, 222, 0}, Case{SceneType::MiGongXianFu, 1, 333, 0},
        Case{SceneType::ExpFb, 0, 11, 900}}) {
    EnterSceneOfType(c.scene);
    // All three records arrive in every scene, so the scene alone decides which is read. The team
    // cases expect an exp of 0, not 900, because nothing is mixed in from the generic record.
    Push(SCFBSceneLogicInfo{.is_pass = 0, .pass_time_s = 11, .exp = 900});
    Push(SCYsjtTeamFbSceneLogicInfo{.is_pass = 1, .kill_boss_num = 1, .pass_time_s = 222});
    Push(SCMgxfTeamFbSceneLogicInfo{.is_pass = 1, .pass_time_s = 333});
    const SCFBSceneLogicInfo run = Model().GetFbSceneLogicInfo();
    EXPECT_EQ(run.is_pass, c.is_pass) << static_cast<int>(c.scene);
    EXPECT_EQ(run.pass_time_s, c.pass_time_s) << static_cast<int>(c.scene);
    EXPECT_EQ(run.exp, c.exp) << static_cast<int>(c.scene);
  }
}

// The HUD's way out asks the question its scene set, and the plain one elsewhere.
TEST_F(RuntimeOfType, TheLeaveButtonAsksTheQuestionOfItsScene) {
  EnterSceneOfType(SceneType::SuoYaoTa);
  HudLink::Instance().set_dungeon_icons("btn_outfb");
  Tap("btn_outfb");
  EXPECT_TRUE(Shows("Leave now? Your score so far is kept, but you cannot come back in."));
  // Closes the question without answering it, so no leave is sent.
  dungeon::CloseLevelFBPanel();
  EXPECT_FALSE(IsShown("Alert"));
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 0);

  // Passing through the ordinary scene drops the question the previous dungeon had set.
  EnterScene();
  EnterSceneOfType(SceneType::INFINITEHELL_FB);
  HudLink::Instance().set_dungeon_icons("btn_outfb");
  Tap("btn_outfb");
  EXPECT_TRUE(Shows("Leave the dungeon? The run will end."));
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 1);
}

// A dungeon's exit door asks once to leave, however long the role stands in its reach.
TEST_F(RuntimeOfType, AnExitDoorAsksToLeaveOnceOnComingWithinReach) {
  EnterSceneOfType(SceneType::INFINITEHELL_FB, kMeadow,
                   {.doors = R"([{"id": 1, "name": "Way Out", "type": 1, "x": 50, "y": 32}])"});
  // Returns the total sent so far, not the sends of this step, so an unchanged number means the
  // step asked nothing.
  const auto leaves_after_step_to = [this](int x) {
    Hero().SetLogicPos({x, 32});
    return Sent().Count<CSLeaveFB>();
  };
  // The door is at x 50 on the same row. From 46 the gap is 4 and out of reach; from 47 it is 3
  // and asks; at 49 the role is still within reach and does not ask again.
  EXPECT_EQ(leaves_after_step_to(46), 0);
  EXPECT_EQ(leaves_after_step_to(47), 1);
  EXPECT_EQ(leaves_after_step_to(49), 1);
  // An exit door sends the leave in place of a transport request.
  EXPECT_EQ(Sent().Count<CSTransportReq>(), 0);
}

}  // namespace
}  // namespace corvanth
