#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "player/role/role_data.h"
#include "protocol/fuben.h"
#include "protocol/scene_exit.h"
#include "protocol/system.h"
#include "support/client_fixture.h"
#include "support/practice_bot.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The veteran has reached the third difficulty of the fifth chapter, fought in scene 3105.
constexpr int kChapter = 4;
constexpr int kFurthest = 2;
constexpr int kChapterScene = 3105;
constexpr int kBought = 1;

bool InScene(SceneType type) { return Scene::Instance().GetSceneType() == type; }
const SCStoryFbInfo& Story() { return DailyCtrl::Instance().Data().GetStoryFBRoleInfo(); }
SCFBSceneLogicInfo StoryRun() { return dungeon::Records().GetFbSceneLogicInfo(); }
const StoryFbLevelInfo* Played(int chapter, int level) {
  for (const StoryFbLevelInfo& played : Story().level_list) {
    if (played.chapter == chapter && played.level == level) return &played;
  }
  return nullptr;
}
int UsedToday(int chapter, int level) {
  const StoryFbLevelInfo* played = Played(chapter, level);
  return played ? played->day_times : 0;
}

void Enter(int chapter, int level, int flag = 0) {
  dungeon::SendEnterStoryFb(chapter, level, flag);
}

class DailyStoryRunsTest : public PracticeTest {
 protected:
  void LeaveAndWait() {
    dungeon::SendLeaveFB();
    ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 10));
  }
};

// A win on the furthest difficulty opens the next chapter, keeps the time (the server's best too,
// when quicker) and puts the hero out; leaving a run early ends it lost, with nothing opened and
// the entry spent all the same.
TEST_F(DailyStoryRunsTest, AWinOpensTheNextChapterAndLeavingEarlyLoses) {
  Play("enter veteran\nwait 3");
  ASSERT_EQ(Story().open_chapter, kChapter);
  ASSERT_EQ(Story().open_level, kFurthest);

  Enter(kChapter, kFurthest);
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::StoryFB); }, 10));
  EXPECT_EQ(Scene::Instance().GetSceneId(), kChapterScene);
  EXPECT_EQ(UsedToday(kChapter, kFurthest), 1);
  EXPECT_EQ(StoryRun().is_finish, 0);
  EXPECT_GT(StoryRun().time_out_stamp, 0);

  // Each difficulty carries the server's best clear, held by someone else until this one.
  ASSERT_NE(Played(kChapter, kFurthest), nullptr);
  const int record = Played(kChapter, kFurthest)->global_min_time;
  EXPECT_GT(record, 0);
  EXPECT_NE(Played(kChapter, kFurthest)->winner_name, RoleData::Vo().role_name);
  ASSERT_NE(Played(1, 0), nullptr) << "listed for its record though unplayed today";
  EXPECT_FALSE(Played(1, 0)->winner_name.empty());
  EXPECT_EQ(Played(1, 0)->day_times, 0);

  Play("/gm storyclear:");
  ASSERT_TRUE(WaitFor([] { return StoryRun().is_finish == 1; }, 5));
  EXPECT_EQ(StoryRun().is_pass, 1);
  EXPECT_EQ(StoryRun().kill_boss_num, 1);
  EXPECT_EQ(Story().open_chapter, kChapter + 1);
  EXPECT_EQ(Story().open_level, 0);
  // A quicker clear takes the record.
  ASSERT_LT(StoryRun().pass_time_s, record);
  EXPECT_EQ(Played(kChapter, kFurthest)->winner_name, RoleData::Vo().role_name);
  EXPECT_EQ(Played(kChapter, kFurthest)->global_min_time, StoryRun().pass_time_s);
  EXPECT_EQ(Played(kChapter, kFurthest)->min_time, StoryRun().pass_time_s);
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 15));

  Enter(kChapter, 0);
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::StoryFB); }, 10));
  LeaveAndWait();
  EXPECT_EQ(StoryRun().is_finish, 1);
  EXPECT_EQ(StoryRun().is_pass, 0);
  EXPECT_EQ(Story().open_chapter, kChapter + 1);
}

// Beyond the furthest difficulty is refused; with the day's entries spent only a bought entry goes
// in, and it costs gold.
TEST_F(DailyStoryRunsTest, UnreachedAndSpentDifficultiesAreRefusedUnlessAnEntryIsBought) {
  Play("enter veteran\nwait 3");
  Enter(kChapter + 1, 0);
  Play("wait 2");
  EXPECT_FALSE(InScene(SceneType::StoryFB));

  // The second difficulty has one entry a day.
  Enter(kChapter, 1);
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::StoryFB); }, 10));
  LeaveAndWait();
  Enter(kChapter, 1);
  Play("wait 2");
  EXPECT_FALSE(InScene(SceneType::StoryFB));
  EXPECT_EQ(UsedToday(kChapter, 1), 1);

  const int64_t gold = RoleData::Instance().GetRoleInfo().gold;
  Enter(kChapter, 1, kBought);
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::StoryFB); }, 10));
  EXPECT_LT(RoleData::Instance().GetRoleInfo().gold, gold);
  EXPECT_EQ(UsedToday(kChapter, 1), 2);
  LeaveAndWait();
}

// Each difficulty that lets the hero in says so and nothing else: no other dungeon's answer turns
// the same request down as closed.
TEST(DailyStoryEntryTest, AnEntryThatStartsTheRunIsRefusedByNobody) {
  const std::unique_ptr<practice::Server> server = StartPracticeServer();
  PracticeBot veteran(*server, "veteran");
  veteran.Wait(1);
  for (int level = 0; level <= kFurthest; ++level) {
    SCOPED_TRACE(level);
    veteran.Clear();
    veteran.Send(CSEnterFB{.fb_type = FBCT_STORYFB, .param_1 = kChapter, .param_2 = level});
    const std::optional<SCFbCanEnterResult> entered = veteran.Last<SCFbCanEnterResult>();
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->can_enter, 1);
    for (const SCSystemMsg& tip : veteran.All<SCSystemMsg>()) {
      EXPECT_NE(tip.msg_type, SYS_MSG_TYPE::SYS_MSG_PERSONAL) << tip.content;
    }
    veteran.Send(CSLeaveFB{});
    veteran.Wait(1);
  }
}

}  // namespace
}  // namespace corvanth
