/*
 * Checks how tasks reach the player: the task panel, the NPC dialogue, the guide that sends the
 * role on by itself, the task chains and the level-up prompt. Begin puts a role of a given level
 * into the field with an empty task list, and Progress feeds in task states as the server would.
 * After NoteSteps the role no longer walks; the NPC or task it would go to lands in steps_, and
 * StepsWithin lets time pass and takes what has gathered there. Level matters throughout, because
 * up to 55 the guide and the dialogue act for the player in ways they do not from 56 on.
 */
#include "engine/nodes/sprite.h"
#include "features/guidance/tasks/npc_dialog.h"
#include "features/guidance/tasks/task_follow.h"
#include "features/guidance/tasks/task_guide.h"
#include "features/guidance/tasks/task_windows.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/resources/res_path.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/task/task_ctrl.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"
#include "protocol/knapsack.h"
#include "protocol/role.h"
#include "protocol/society.h"
#include "support/scene_fixture.h"
#include "world/scene/hud_link.h"

namespace corvanth {
namespace {

using namespace GameEnum;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// NPC ids and task ids share the list of steps, and these do not overlap, so a number in it tells
// whether the role set out for a person or for a task's goal.
constexpr int kHuntress = 10201;
constexpr int kFerryman = 10202;
constexpr TilePos kByTheHuntress{31, 67};
constexpr TilePos kByTheFerryman{74, 41};
constexpr int kBoarTask = 80;  // From the huntress, to the ferryman.
constexpr int kHerbTask = 90;
constexpr int kBoar = 1002;

class TaskTest : public SceneTest {
 protected:
  // The empty list gives the client a known start without tasks, and the second after it lets that
  // settle before a test adds its own.
  void Begin(int level, TilePos tile = kByTheHuntress) {
    EnterScene(kField, tile);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, level);
    Push(SCTaskListAck{});
    Wait(1);
  }

  // From here on the role is not moved: where it would go is noted.
  void NoteSteps() {
    TaskCtrl& tasks = TaskCtrl::Instance();
    scope_ += tasks.go_to_npc.Override([this](int npc_id) { steps_.push_back(npc_id); });
    scope_ += tasks.go_to_goal.Override(
        [this](const TaskConfig& task) { steps_.push_back(task.task_id); });
  }

  // Sends UPDATE for a task the list has not had yet as well; after Begin's empty list, the first
  // Progress is what brings the task in.
  void Progress(int task_id, int count, bool is_complete = false) {
    Push(SCTaskInfo{DATALIST_CHANGE_REASON_UPDATE, {task_id, count, is_complete}});
  }
  // Hands over the steps and leaves the list empty, so each call starts a new window. Steps noted
  // since the previous call count too, even if they came before the wait.
  std::vector<int> StepsWithin(double seconds) {
    Wait(seconds);
    return std::exchange(steps_, {});
  }
  static TaskGuide& Guide() { return TaskGuide::Instance(); }

  // Declared before scope_, so it is destroyed after the overrides that write to it.
  std::vector<int> steps_;
  Scope scope_;
};

TEST_F(TaskTest, ThePanelAndTheDialogueFollowATaskFromOfferToHandIn) {
  Begin(100);
  EXPECT_THAT(TextOf("TaskFollow/ph_task_1"), HasSubstr("Grow Stronger"));
  // Offers the task without accepting it: tapping its line leads to the dialogue, and the button
  // there sends the accept.
  Push(SCAcceptableTaskList{{1010, kBoarTask}});
  EXPECT_TRUE(TaskFollow::GetVisible());
  Tap("TaskFollow/ph_task_1");
  Play("until NpcDialog/rich_speech scorched");
  Tap("NpcDialog/btn_task");
  EXPECT_EQ(Sent().Last<CSTaskAccept>().value().task_id, kBoarTask);

  Guide().StopGuide();
  // Three of four kills: the panel counts them and the boar is still a task monster. With the
  // fourth, below, the boar's status falls back to none although the task is not handed in yet.
  Progress(kBoarTask, 3);
  EXPECT_THAT(TextOf("TaskFollow/ph_task_1"), HasSubstr("(3/4)"));
  EXPECT_EQ(TaskData::Instance().GetMonsterTaskStatus(kBoar), TASK_STATUS_ACCEPT_PROCESS);
  // The ferryman takes the task, but while it is incomplete his button says farewell; the same
  // button commits it after the next Progress.
  NpcDialog::Instance().TalkTo(kFerryman);
  Play("until NpcDialog/btn_task Farewell");
  Progress(kBoarTask, 4, true);
  EXPECT_EQ(TaskData::Instance().GetMonsterTaskStatus(kBoar), TASK_STATUS_NONE);
  Tap("NpcDialog/btn_task");
  EXPECT_EQ(Sent().Last<CSTaskCommit>().value().task_id, kBoarTask);
}

// The team's share of experience shows as the list's second line while the role is in a team, and
// a tap on it opens the team window.
TEST_F(TaskTest, TheTeamsExperienceBonusIsTheSecondLineWhileThereIsATeam) {
  Begin(100);
  const auto lines = [] { return TextOf("TaskFollow/ph_task"); };
  const SCTeamInfo team{.team_member_list = {{.role_id = 1}, {.role_id = 2}}};
  // The bonus comes before the team, so that the number alone is shown not to bring up the line.
  Push(SCRoleExpExtraPer{ExpExtraType::kTeam, 5});
  EXPECT_THAT(lines(), Not(HasSubstr("Hunting Together")));
  Push(team);
  EXPECT_THAT(TextOf("TaskFollow/ph_task_1"), HasSubstr("Grow Stronger"));
  EXPECT_THAT(TextOf("TaskFollow/ph_task_2"),
              AllOf(HasSubstr("Hunting Together"), HasSubstr("+5%")));
  // A bonus of another kind must not overwrite the team's 5.
  Push(SCRoleExpExtraPer{ExpExtraType::kOwn, 40});
  EXPECT_THAT(TextOf("TaskFollow/ph_task_2"), HasSubstr("+5%"));

  bool is_team_opened = false;
  // Catches the route, so that the tap is noted and no real window has to open.
  scope_ +=
      FunOpen::Instance().OverrideRoute(GuideModuleName::NewTeam, [&] { is_team_opened = true; });
  Tap("TaskFollow/ph_task_2");
  EXPECT_TRUE(is_team_opened);

  // A bonus of nothing takes the line away although the team is still there.
  Push(SCRoleExpExtraPer{ExpExtraType::kTeam, 0});
  EXPECT_THAT(lines(), Not(HasSubstr("Hunting Together")));
}

TEST_F(TaskTest, AnIdleNewcomerGoesOnUnlessSomethingHoldsItBack) {
  Begin(20);
  NoteSteps();
  Progress(kBoarTask, 0);
  EXPECT_THAT(StepsWithin(3), IsEmpty()) << "not started yet";

  Guide().StartGame();
  // While a holder answers true the guide sends nobody on; taking the token away lets it go on
  // within a second.
  Token cut_scene = Guide().attention_holders.Add([] { return true; });
  EXPECT_THAT(StepsWithin(3), IsEmpty());
  cut_scene.Reset();
  EXPECT_THAT(StepsWithin(1), ElementsAre(kBoarTask));

  // Suspended for 4 s: nothing up to 3.5, then one step before 4.5.
  Guide().SuspendXinshou(4);
  EXPECT_THAT(StepsWithin(3.5), IsEmpty());
  EXPECT_THAT(StepsWithin(1), ElementsAre(kBoarTask));

  // Level 56 still goes on by itself at first. The touch afterwards is what ends it, and eight
  // quiet seconds show that the guide does not pick it up again.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 56);
  EXPECT_THAT(StepsWithin(2.5), ElementsAre(kBoarTask));
  Play("tap 700 500");
  EXPECT_THAT(StepsWithin(8), IsEmpty()) << "above the newcomer levels a touch is final";
}

TEST_F(TaskTest, AutomaticBattleIsInterruptedOnlyForTheWrongMonster) {
  Begin(20, kMeadow);
  NoteSteps();
  Progress(kBoarTask, 0);
  // One monster that the task asks for and one that it does not, equally far from the role, so
  // that the chosen target is what makes the difference.
  Push(MonsterAt(7, {kMeadow.x + 2, kMeadow.y}, kBoar));
  Push(MonsterAt(8, {kMeadow.x - 2, kMeadow.y}, kBoar + 1));
  // A walk ends the idleness, which is a reason of its own.
  GetScene().GetSceneLogic().MoveToPos({kMeadow.x, kMeadow.y + 1});
  Wait(0.5);
  HudLink::SetTargetObj(GetScene().GetObjectByObjId(7));
  GetScene().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  Guide().StartGame();
  // Battle with the right monster serves the task, so the guide leaves it alone; with the wrong
  // one as the target it steps in within 0.4 s.
  EXPECT_THAT(StepsWithin(0.7), IsEmpty());
  HudLink::SetTargetObj(GetScene().GetObjectByObjId(8));
  EXPECT_THAT(StepsWithin(0.4), testing::Contains(kBoarTask));
}

TEST_F(TaskTest, ADialogueAnswersItselfForNewcomersOnly) {
  Begin(55);
  Push(SCAcceptableTaskList{{kBoarTask}});
  Wait(1);
  NoteSteps();
  // Clears Sent() after TalkTo, so the count is of answers given during the wait. Calling it again
  // with the dialogue still open does not restart the countdown: 9.5 s bring nothing, and 3 more
  // bring the answer.
  const auto answers_within = [&](double seconds) {
    NpcDialog::Instance().TalkTo(kHuntress);
    Sent().Clear();
    Wait(seconds);
    return Sent().Count<CSTaskAccept>();
  };
  EXPECT_EQ(answers_within(9.5), 0);
  EXPECT_EQ(answers_within(3), 1);
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 56);
  EXPECT_EQ(answers_within(11), 0);

  // Closed so that the next TalkTo opens the dialogue afresh instead of taking over its old state.
  NpcDialog::Instance().Close();
  // Turns fast mode on, in which even a role above the newcomer levels gets its answer within 0.7
  // s; the same command below turns it off again.
  Play("gmauto");
  EXPECT_EQ(answers_within(0.7), 1);
  Play("gmauto");
  EXPECT_EQ(answers_within(11), 0);

  // With the newcomers' answering switched off, fast mode switches it on and gives it back.
  NpcDialog::Instance().Close();
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 55);
  Guide().is_auto_do_task = false;
  EXPECT_EQ(answers_within(11), 0);
  Play("gmauto");
  EXPECT_EQ(answers_within(0.7), 1);
  Play("gmauto");
  EXPECT_EQ(answers_within(11), 0);
  // The guide is a singleton, so the switch is put back for whatever runs next.
  Guide().is_auto_do_task = true;
}

TEST_F(TaskTest, AnNpcWithAnotherTaskIsTalkedToAgainAndAFarOneNotAtAll) {
  Begin(100);
  NpcDialog& dialog = NpcDialog::Instance();
  dialog.TalkTo(kHuntress);
  Wait(1);
  // The huntress has no task yet, so this button just ends the talk. The offer that arrives next
  // has to open the dialogue again without another TalkTo.
  Tap("NpcDialog/btn_task");
  Push(SCAcceptableTaskList{{kBoarTask}});
  Wait(1);
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_EQ(dialog.GetNpcTaskId(), kBoarTask);

  // The role stands at {31, 67} and the ferryman is near {74, 41}, some forty columns away, so the
  // dialogue is gone by 0.6 s.
  dialog.TalkTo(kFerryman);
  Wait(0.6);
  EXPECT_FALSE(dialog.IsOpen());
}

// Twenty tiles from its NPC is too far: the dialogue closes at the next walk-away check.
TEST_F(TaskTest, AnNpcDialogueClosesOnceTheRoleIsTwentyTilesFromItsNpc) {
  Begin(100);
  NpcDialog& dialog = NpcDialog::Instance();
  const TilePos npc = Scene::Instance().GetNpcByNpcId(kHuntress)->GetLogicPos();
  // The two sides of the limit: 19 tiles keep the dialogue, 20 close it.
  for (const auto& [tiles, stays_open] : {std::pair{19, true}, std::pair{20, false}}) {
    dialog.TalkTo(kHuntress);
    Wait(0.1);
    // Moves along x alone, so that the distance is exactly the number of tiles. The second case
    // opens its dialogue from 19 tiles, where the first left the role, and that is still near
    // enough.
    Scene::Instance().GetMainRole().SetLogicPos({npc.x + tiles, npc.y});
    Wait(0.6);
    EXPECT_EQ(dialog.IsOpen(), stays_open) << tiles << " tiles away";
    dialog.Close();
  }
}

TEST_F(TaskTest, AnOlderRoleHandsInKillsAndGoesOnGathering) {
  Begin(100);
  NoteSteps();
  Progress(kBoarTask, 4, true);
  // A finished kill task is handed in after a pause: nothing in the first 0.8 s, then one walk to
  // the ferryman.
  EXPECT_THAT(StepsWithin(0.8), IsEmpty());
  EXPECT_THAT(StepsWithin(3), ElementsAre(kFerryman));
  Progress(kBoarTask, 4, true);
  // ClearAll comes after the task is reported done and before the pause is over, so the waiting
  // hand-in is dropped.
  Guide().ClearAll();
  EXPECT_THAT(StepsWithin(2), IsEmpty());

  Progress(kHerbTask, 1);
  // Ties the task to the gather object 301. The guide then sends the role back to the goal without
  // waiting for the pause of a hand-in.
  Guide().CacheAutoGather(kHerbTask, 301);
  EXPECT_THAT(StepsWithin(0.4), ElementsAre(kHerbTask));
  // The goal is met, so the role goes neither to the herbs nor, unlike after kills, to an NPC.
  Progress(kHerbTask, 3, true);
  EXPECT_THAT(StepsWithin(3), IsEmpty());
}

// Between two gathers the role is sent on again at every check, so a walk that something cut
// short is taken up again; only the end of the goal, or another gather, forgets it.
TEST_F(TaskTest, AGatherWalkCutShortIsTakenUpAgainUntilTheGoalIsMet) {
  Begin(100);
  NoteSteps();
  Progress(kHerbTask, 1);
  Guide().CacheAutoGather(kHerbTask, 301);
  // Three or more in one second, in contrast to the single steps elsewhere: the cached gather
  // sends the role at each check.
  EXPECT_THAT(StepsWithin(1), AllOf(SizeIs(Ge(3U)), Each(kHerbTask)));

  Hero().SetIsGatherState(true);
  EXPECT_THAT(StepsWithin(1), IsEmpty()) << "not while it gathers";
  Hero().SetIsGatherState(false);
  EXPECT_THAT(StepsWithin(0.4), Contains(kHerbTask)) << "the cache outlives a gathering";

  // The second call replaces the cached gather, and 302 does not belong to the herb task, so the
  // checks find nothing to do until 301 is cached again.
  Guide().CacheAutoGather(kHerbTask, 302);
  EXPECT_THAT(StepsWithin(1), IsEmpty()) << "not the task's gather";
  Guide().CacheAutoGather(kHerbTask, 301);
  Progress(kHerbTask, 3, true);
  EXPECT_THAT(StepsWithin(1), IsEmpty());
  // The task is open again, but the finish before it has emptied the cache and nothing fills it
  // anew.
  Progress(kHerbTask, 1);
  EXPECT_THAT(StepsWithin(1), IsEmpty()) << "a finished goal cleared the cache";
}

// The hero goes on playing behind the bag, but what that brings up waits for the player to close
// it, and then comes one thing at a time.
TEST_F(TaskTest, AQuestDoneBehindTheBagShowsItsPopUpsAfterwardsInTurn) {
  constexpr std::string_view kPopups[] = {"NpcDialog", "AutomaticUseEquipmentView"};
  constexpr int kFinerHelm = 502;
  Begin(20, kByTheFerryman);
  Progress(kBoarTask, 0);
  Guide().StartGame();
  Tap("btn_bag");
  ASSERT_TRUE(IsShown("RoleBagView"));
  Progress(kBoarTask, 4, true);
  // Three things now want attention behind the bag: the finished task's dialogue, the better helm
  // and the rise in power.
  ItemData::Instance().ChangeDataInGrid({.index = 3,
                                         .item_id = kFinerHelm,
                                         .num = 1,
                                         .reason_type = PUT_REASON_TYPE::PUT_REASON_PICK});
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::capability, RoleData::Vo().capability + 120);
  // Longer than a newcomer's dialogue takes to answer itself, so a dialogue open behind the bag
  // would have sent its commit by now.
  Wait(12);
  for (const std::string_view popup : kPopups) EXPECT_FALSE(IsShown(popup)) << popup;
  EXPECT_FALSE(IsShown("lbl_power_change"));
  EXPECT_EQ(Sent().Count<CSTaskCommit>(), 0) << "nobody has answered the dialogue";

  Tap("RoleBagView/btn_close_window");
  std::set<std::string_view> seen;
  std::string power;
  for (int frame = 0; frame < 30 * 60; ++frame) {
    Step();
    // Keeps the first text seen, since the label may be gone again before the loop ends.
    if (power.empty() && IsShown("lbl_power_change")) power = TextOf("lbl_power_change");
    int shown = 0;
    for (const std::string_view popup : kPopups) {
      if (!IsShown(popup)) continue;
      ++shown;
      seen.insert(popup);
    }
    // Checked on each frame, because an overlap of a single frame would be missed by a look at the
    // end.
    ASSERT_LE(shown, 1) << "two pop-ups at once, frame " << frame;
  }
  EXPECT_EQ(seen.size(), std::size(kPopups));
  EXPECT_EQ(power, "Power +120");
  EXPECT_GE(Sent().Count<CSTaskCommit>(), 1);
}

TEST_F(TaskTest, AHandInWaitsUntilThePlayerClosesTheWindow) {
  Begin(100);
  NoteSteps();
  Play("route map");
  Progress(kBoarTask, 4, true);
  // Well beyond the usual pause before a hand-in, so it is the open map that holds it back. Once
  // the map is closed the role sets out within a second.
  EXPECT_THAT(StepsWithin(5), IsEmpty());
  Play("key back\ngone MapView");
  EXPECT_THAT(StepsWithin(1), ElementsAre(kFerryman));
}

class TaskChainsTest : public TaskTest {
 protected:
  void SetUp() override {
    // Stands in for the shipped task table and is written before the client starts. Each task has
    // its type as its id, so a noted step names the chain it came from: 2 is the daily one, 4 the
    // guild's and 6 the ring.
    WriteContent("scripts/config/auto_new/task_auto.json", R"({"task_list": {
      "2": {"task_id": 2, "task_type": 2, "condition": 1},
      "4": {"task_id": 4, "task_type": 4, "condition": 1},
      "6": {"task_id": 6, "task_type": 6, "condition": 1}}})");
    TaskTest::SetUp();
  }
};

TEST_F(TaskChainsTest, TheDailyChainComesFirstAndThePlayerStopsThemAll) {
  Begin(100);
  NoteSteps();
  for (const int task_id : {2, 4, 6}) Progress(task_id, 0);
  TaskChains& chains = Guide().Chains();
  // Running needs the chain's open switch as well, so this call alone starts nothing.
  chains.SetIsAutoMengTasking(true);
  EXPECT_THAT(StepsWithin(4), IsEmpty()) << "its switch is off";

  chains.SetIsOpenAutoMengTask(true);
  chains.SetIsAutoMengTasking(true);
  chains.SetIsOpenAutoDailyTask(true);
  chains.SetIsAutoDialyTasking(true);
  chains.SetIsOpenAutoPaohuanTask(true);
  // All three chains are on, yet only the daily task sets out, twice in 4 s. The other two have to
  // wait for it.
  EXPECT_THAT(StepsWithin(4), ElementsAre(2, 2));
  // Stops the chains for good rather than for one round, which is why the ring chain has to be
  // switched on again below.
  GetScene().ClearAllOperate();
  EXPECT_THAT(StepsWithin(4), IsEmpty());

  chains.SetIsOpenAutoPaohuanTask(true);
  EXPECT_THAT(StepsWithin(1), ElementsAre(6));
  // The chain hands its finished task in by itself; no dialogue is tapped here.
  Progress(6, 1, true);
  Wait(2);
  EXPECT_EQ(Sent().Last<CSTaskCommit>().value().task_id, 6);

  Push(PlayerAt(9, kMeadow));
  HudLink::SetTargetObj(GetScene().GetObjectByObjId(9));
  // Gives the chain a task to set out for, so that the silence is due to the chosen player and not
  // to an empty list.
  Progress(6, 0);
  EXPECT_THAT(StepsWithin(4), IsEmpty()) << "choosing a player ends the ring chain";
}

// A counter-attack or automatic battle may choose the player who is already the target: only a
// new choice of a player ends the ring chain, and a monster never does.
TEST_F(TaskChainsTest, OnlyANewlyChosenPlayerEndsTheRingChain) {
  Begin(100, kMeadow);
  NoteSteps();
  Push(PlayerAt(9, kMeadow));
  Push(PlayerAt(10, kMeadow));
  Push(MonsterAt(7, {kMeadow.x + 2, kMeadow.y}, kBoar));
  Scene& scene = GetScene();
  // Player 9 is the target before the chain is switched on, so choosing that player again further
  // down is no new choice.
  HudLink::SetTargetObj(scene.GetObjectByObjId(9));
  TaskChains& chains = Guide().Chains();
  chains.SetIsOpenAutoPaohuanTask(true);
  Progress(6, 0);
  HudLink::SetTargetObj(scene.GetObjectByObjId(9));
  EXPECT_THAT(StepsWithin(1), ElementsAre(6)) << "the same player chosen again";
  HudLink::SetTargetObj(scene.GetObjectByObjId(7));
  EXPECT_THAT(StepsWithin(2.5), ElementsAre(6)) << "a monster; the chain looks every 2 s";

  HudLink::SetTargetObj(scene.GetObjectByObjId(10));
  // Offers the task once more, so that the chain would have something to do if it were still
  // running.
  Progress(6, 0);
  EXPECT_THAT(StepsWithin(4), IsEmpty()) << "another player";
}

// Each time the guild chain sets out, its next look comes one gap later than the others' would.
TEST_F(TaskChainsTest, TheGuildChainWaitsTwiceItsGapAfterSettingOut) {
  Begin(100);
  NoteSteps();
  Progress(4, 0);
  TaskChains& chains = Guide().Chains();
  chains.SetIsOpenAutoMengTask(true);
  chains.SetIsAutoMengTasking(true);
  // Time is cut into tenths of a second, so each noted moment may be off by up to one tick; the
  // limit below is therefore 5.9 and not 6. The 150 ticks make 15 s, room for at least two
  // departures.
  constexpr double kTick = 0.1;
  std::vector<double> set_out;
  for (int tick = 0; tick < 150; ++tick) {
    if (!StepsWithin(kTick).empty()) set_out.push_back(tick * kTick);
  }
  ASSERT_GE(set_out.size(), 2U);
  for (size_t i = 1; i < set_out.size(); ++i) {
    EXPECT_GT(set_out[i] - set_out[i - 1], 6 - kTick) << "three seconds is another chain's gap";
  }
}

TEST_F(TaskTest, TheLevelupPromptClaimsItsRewardOrSendsThePlayerOn) {
  Begin(100);
  NoteSteps();
  TaskWindows& windows = TaskWindows::Instance();
  // Row 1 promises a gift, row 2 combat power, and row 3 a number of no known meaning.
  scope_ += windows.preview_row.Override([](int row_id) {
    // Rows 1 and 3 test the special meanings; anything else falls to combat power. Only row 1 is a
    // reward, so its headline uses the start level, 30, while the others use the end level, 40.
    const int meaning = row_id == 1   ? LevelupPrompt::kGift
                        : row_id == 3 ? 3
                                      : LevelupPrompt::kPower;
    return LevelupPrompt{.is_reward = row_id == 1,
                         .start_level = 30,
                         .end_level = 40,
                         .num_meaning = meaning,
                         .icon = "btn_compose"};
  });
  // A claim notes its level and the route below notes -1, so steps_ tells which way each tap on
  // the button went.
  scope_ += windows.claim_level_reward.Provide([this](int level) { steps_.push_back(level); });
  scope_ +=
      FunOpen::Instance().OverrideRoute(GuideModuleName::Want, [this] { steps_.push_back(-1); });
  const auto open = [](const char* row_id) {
    FunOpen::Instance().OpenViewByName(GuideModuleName::ContinueLevelup, {},
                                       {.open_param = row_id});
  };

  open("1");
  Play("until open_level_txt Reward for Lv. 30\nuntil ContinueLevelup/img_gold");
  const auto* gift = dynamic_cast<const Sprite*>(FindNode("ContinueLevelup/img_gift"));
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift->PicturePath(), ResPath::GetGuide("guide_libao"));
  Tap("btn_levelup");
  open("3");
  Play("until open_level_txt Opens at Lv. 40\nuntil ContinueLevelup/img_gold");
  EXPECT_FALSE(IsShown("ContinueLevelup/img_gift")) << "the gold icon alone keeps its state";
  Tap("btn_levelup");
  // A combat power row hides the gold icon that the two rows before it showed.
  open("2");
  Play("until open_level_txt Opens at Lv. 40\ngone ContinueLevelup/img_gold\ntap btn_levelup");
  // With a task under way the same row sends the player to that task instead of opening the other
  // window.
  Progress(kBoarTask, 0);
  open("2");
  Tap("btn_levelup");
  // In order: row 1 claims the reward of level 30, rows 3 and 2 open the window for want of a
  // task, and row 2 with the boar task goes to task 80.
  EXPECT_THAT(steps_, ElementsAre(30, -1, -1, kBoarTask));

  GLOBAL_CONFIG().settings.is_audit_version = true;
  open("1");
  Step(2);
  EXPECT_FALSE(IsShown("ContinueLevelup")) << "the audit build has no prompt";
  // Put back because the setting is global.
  GLOBAL_CONFIG().settings.is_audit_version = false;
}

}  // namespace
}  // namespace corvanth
