/*
 * Feeds server records of a wave-based team run into the scene fixture and reads the outcome back
 * in three ways: the finish reward, the follow page's builder and the panels on screen. The record
 * says who opened the run, and that decides which of two rewards the player gets. The day count,
 * pushed separately, decides whether a failed run shows its result or leaves at once. Pushed
 * records last for the rest of a test, so the checks made "before a record" have to come first.
 */
#include <cmath>
#include <string>

#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/runtime/task_follow_builders.h"
#include "framework/time_ctrl.h"
#include "protocol/daily_fb.h"
#include "protocol/fuben.h"
#include "protocol/scene_exit.h"
#include "protocol/team_room.h"
#include "support/scene_fixture.h"

namespace corvanth {
namespace {

constexpr int kBoundlessAltar = 6171;
constexpr int64_t kOtherRoleId = 2002;
constexpr int kLastWave = 9;  // From 0.
// Rewards of teamwujinjitanfbconfig_auto's waves.
constexpr int kOpenerItem = 22020;
constexpr int kAssistItem = 26415;
constexpr int kAssistRewardsADay = 3;

class TeamExpWavesTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene(kBoundlessAltar, {44, 28});
  }

  // The next whole server second, so that an end so many seconds on leaves them whole.
  static int64_t Now() { return static_cast<int64_t>(std::ceil(TimeCtrl::GetServerTime())); }

  // Describes a run still going: the finish and pass flags are left unset, and a test that needs
  // an ended run sets them on its own copy.
  static SCTeamWujinjitanFbInfo Wave(int wave, int64_t opener = kMainRoleId) {
    return {.time_out_stamp = Now() + 500,
            .cur_wave = wave,
            .cur_wave_finish_time = Now() + 90,
            .wave_remain_monster_num = 5,
            .opener_roleid = opener};
  }

  void AssistsUsed(int used) {
    Push(SCTeamFbDayCount{
        .count_list = {
            {.team_type = TEAM_TYPE::WUJINJITAN, .enter_times = 1, .assist_times = used}}});
  }
};

TEST_F(TeamExpWavesTest, TheWaveReachedPaysTheOpenerOneRewardAndTheAssistsAnother) {
  const FuBenData& records = dungeon::Records();
  EXPECT_TRUE(records.GetWujinjitanTeamFbFinishReward(kMainRoleId).empty()) << "before a record";
  EXPECT_EQ(records.GetWujinjitanMaxWave(), kLastWave);
  struct Case {
    int wave;
    int64_t opener;
    int item_id;  // 0 for no reward.
    int64_t num;
  };
  // The role asked about is the main one in all cases, so the opener alone picks the reward: wave
  // 0 pays 2 of the opener's item or 1 of the assist's, the last wave 8 or 4. Wave 10 has no row
  // and pays nothing.
  const Case cases[] = {
      {0, kMainRoleId, kOpenerItem, 2},         {0, kOtherRoleId, kAssistItem, 1},
      {kLastWave, kMainRoleId, kOpenerItem, 8}, {kLastWave, kOtherRoleId, kAssistItem, 4},
      {kLastWave + 1, kMainRoleId, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "wave " << c.wave << " opener " << c.opener);
    Push(Wave(c.wave, c.opener));
    const RewardList rewards = records.GetWujinjitanTeamFbFinishReward(kMainRoleId);
    if (c.item_id == 0) {
      EXPECT_TRUE(rewards.empty());
      continue;
    }
    ASSERT_EQ(rewards.size(), 1U);
    EXPECT_EQ(rewards[0].item_id, c.item_id);
    EXPECT_EQ(rewards[0].num, c.num);
  }
}

TEST_F(TeamExpWavesTest, TheFollowShowsTheWaveAndBothOfItsRewardCells) {
  const TaskFollowBuilders& builders = dungeon::PageBuilders();
  EXPECT_TRUE(builders.GetWujinjitanSceneTaskInfo().empty()) << "before a record";

  Push(Wave(2, kOtherRoleId));
  const TaskFollowPages pages = builders.GetWujinjitanSceneTaskInfo();
  ASSERT_EQ(pages.size(), 1U);
  const TaskFollowPage& page = pages[0];
  ASSERT_EQ(page.text_t.size(), 8U);
  // The page carries the end as a stamp. Now() is taken afresh here, so it must still round up to
  // the second it had at the push.
  EXPECT_EQ(page.text_t[0].EndTime(0), Now() + 90);
  EXPECT_EQ(page.text_t[0].alg, RichHAlignment::HA_LEFT);
  // Both cells show whichever role this one is: the opener's first, then the assist's.
  ASSERT_EQ(page.item_t.size(), 2U);
  EXPECT_EQ(page.item_t[0].x, 20);
  EXPECT_EQ(page.item_t[0].y, 50);
  EXPECT_EQ(page.item_t[0].item_data.item_id, kOpenerItem);
  EXPECT_EQ(page.item_t[0].item_data.num, 3);
  EXPECT_EQ(page.item_t[1].x, 120);
  EXPECT_EQ(page.item_t[1].y, 50);
  EXPECT_EQ(page.item_t[1].item_data.item_id, kAssistItem);
  const std::string shown = TextOf("FuBenTaskFollow");
  // Waves count from 0 but are shown from 1: the record's wave 2 reads as 3, and the last wave, 9,
  // gives the total of 10.
  EXPECT_THAT(shown, testing::HasSubstr("Progress: 3 / 10"));
  EXPECT_THAT(shown, testing::HasSubstr("Monsters left: 5"));
  EXPECT_THAT(shown, testing::HasSubstr("01:30"));
  EXPECT_THAT(shown, testing::HasSubstr("Assist"));
  SaveShot("team_exp_waves_follow");

  Push(Wave(kLastWave + 1));
  EXPECT_TRUE(builders.GetWujinjitanSceneTaskInfo().empty()) << "a wave without a row";
}

TEST_F(TeamExpWavesTest, ARunEndedShortShowsItsAccountOnlyWhileAssistRewardsAreLeft) {
  AssistsUsed(kAssistRewardsADay);
  SCTeamWujinjitanFbInfo run = Wave(kLastWave);
  Push(run);
  EXPECT_EQ(dungeon::Records().GetOutFbTime(), run.time_out_stamp);
  EXPECT_FALSE(IsShown("FuBenStarView")) << "a run still going";

  // The same record is pushed again with only its flags changed, so what differs afterwards comes
  // from the flags and the assist count.
  run.is_finish = 1;
  run.is_pass = 1;
  Push(run);
  Step();
  EXPECT_FALSE(IsShown("FuBenStarView")) << "a cleared run ends in the win alone";
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 0);

  run.is_pass = 0;
  Push(run);
  Step();
  EXPECT_FALSE(IsShown("FuBenStarView")) << "no assist rewards left";
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 1);

  // Two of three assists used leaves one, and the failed record that led to a leave request above
  // now opens the result panel.
  AssistsUsed(kAssistRewardsADay - 1);
  Push(run);
  Step();
  ASSERT_TRUE(IsShown("FuBenStarView"));
  // The count runs over the whole test, so staying at 1 means that this push sent no further
  // request.
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 1) << "a result to read keeps the player in";
  EXPECT_THAT(TextOf("FuBenStarView"), testing::HasSubstr("Progress: 10 / 10"));
}

}  // namespace
}  // namespace corvanth
