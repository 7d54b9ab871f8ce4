/*
 * Sends one bathing bot's requests to a practice server and checks the hot spring's rules: the
 * day's snowballs and games, pairs of bathers, the elimination game and the spring's close. The
 * fixture opens the spring and enters it before each test, and Nearest picks another object to act
 * on from the server's world. Most checks clear the bot's messages first, so that what Last finds,
 * or fails to find, belongs to the latest request.
 */
#include <algorithm>

#include "practice/features/events/activities.h"
#include "practice/features/world/world.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/hot_spring.h"
#include "protocol/role.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kSpring = 6111;

// The veteran bathes at the home form of the spring, where it has one snowball left today.
class PracticeHotSpringTest : public testing::Test {
 protected:
  // The spring is opened first, so that the request to enter finds it running.
  void SetUp() override {
    veteran_.Send(CSGMCommand{"hotspring", "open"});
    veteran_.Send(CSActivityEnterReq{.activity_type = ACTIVITY_TYPE::HOTSPRING});
  }

  Player& Me() { return *server_->FindPlayer(veteran_.GetRole().role_id); }

  // The bather that stands nearest the veteran, in the water or out of it.
  int Nearest(bool in_water) {
    // Searches the objects of the veteran's place and gives 0 if no bather fits, which callers can
    // test for. Of two at the same distance the first one met is kept, since only a smaller
    // distance replaces it.
    const Vec2 at = World::ObjectOf(Me()).position;
    int nearest = 0;
    double best = 1e9;
    for (auto& [obj_id, object] : World::PlaceOf(Me()).Objects()) {
      const RoleVo* vo = object.As<RoleVo>();
      // Objects that are not roles are passed over. The lowest bit of special_param tells who is
      // in the water, whatever the other bits say: a value of 3 counts as in the water, a value of
      // 2 as out of it.
      if (!vo || ((vo->special_param & 1) != 0) != in_water) continue;
      if (Distance(object.position, at) < best) {
        best = Distance(object.position, at);
        nearest = obj_id;
      }
    }
    return nearest;
  }

  void Act(int target, int action) {
    veteran_.Send(CSHotspringAction{.target_id = target, .action_type = action});
  }

  std::unique_ptr<Server> server_ = StartPracticeServer();
  PracticeBot veteran_{*server_, "veteran"};
};

TEST_F(PracticeHotSpringTest, TheLastSnowballOfTheDayDazesItsTargetAndTheNextIsRefused) {
  ASSERT_EQ(World::PlaceOf(Me()).SceneId(), kSpring);
  // Four are used already, so one throw brings the count to 5 and the next is refused.
  ASSERT_EQ(veteran_.Last<SCHotspringPlayerInfo>()->snow_times, 4);
  const int target = Nearest(false);
  ASSERT_NE(target, 0);
  veteran_.Clear();
  Act(target, HOTSPRING_ACTION_TYPE_SNOW);
  const auto hit = veteran_.Last<SCHotspringActionBroadcast>();
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->target_id, target);
  EXPECT_EQ(veteran_.Last<SCHotspringPlayerInfo>()->snow_times, 5);
  const auto mark = veteran_.Last<SCSpecialParamChange>();
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->obj_id, target);
  // The daze is a bit of its own, apart from the lowest one that Nearest reads, so it is tested
  // with a mask and not by the whole value.
  EXPECT_NE(mark->special_param1 & 2, 0);

  // Cleared so that the hit above cannot be mistaken for an answer to the refused throw, which
  // must bring neither a broadcast nor a new count.
  veteran_.Clear();
  Act(target, HOTSPRING_ACTION_TYPE_SNOW);
  EXPECT_FALSE(veteran_.Last<SCHotspringActionBroadcast>());
  EXPECT_FALSE(veteran_.Last<SCHotspringPlayerInfo>());
}

// The day's snowballs and games count again from midnight; the veteran has used them up first.
TEST_F(PracticeHotSpringTest, ANewDayGivesBackTheDaysSnowballsAndGames) {
  const int target = Nearest(false);
  Act(target, HOTSPRING_ACTION_TYPE_SNOW);
  veteran_.Send(CSHotspringRefreshMonster{.is_start_game_req = 1, .monster_index = 0});
  // Both counts must stand above 0 here, or the zeros after midnight would prove nothing.
  ASSERT_EQ(veteran_.Last<SCHotspringPlayerInfo>()->snow_times, 5);
  ASSERT_EQ(veteran_.Last<SCHotspringGameRecord>()->play_times, 1);

  // The spring stays open across midnight, so that the veteran bathes on.
  server_->Use<Activities>().ForceOpen(ACTIVITY_TYPE::HOTSPRING, 2 * 86400);
  veteran_.Clear();
  // A full day crosses midnight exactly once, whatever the hour at the start, and stays within the
  // two days for which the spring was forced open.
  server_->Advance(86400);
  veteran_.Wait();
  ASSERT_EQ(World::PlaceOf(Me()).SceneId(), kSpring);
  ASSERT_TRUE(veteran_.Last<SCHotspringPlayerInfo>());
  // No request was sent since the messages were cleared, so the server tells the new counts by
  // itself.
  EXPECT_EQ(veteran_.Last<SCHotspringPlayerInfo>()->snow_times, 0);
  ASSERT_TRUE(veteran_.Last<SCHotspringGameRecord>());
  EXPECT_EQ(veteran_.Last<SCHotspringGameRecord>()->play_times, 0);

  veteran_.Clear();
  Act(target, HOTSPRING_ACTION_TYPE_SNOW);
  ASSERT_TRUE(veteran_.Last<SCHotspringActionBroadcast>());
  EXPECT_EQ(veteran_.Last<SCHotspringPlayerInfo>()->snow_times, 1);
  veteran_.Send(CSHotspringRefreshMonster{.is_start_game_req = 1, .monster_index = 0});
  EXPECT_EQ(veteran_.Last<SCHotspringGameRecord>()->play_times, 1);
}

TEST_F(PracticeHotSpringTest, APairFormsOnceAndEndsWhenEitherBatherDismissesIt) {
  const int partner = Nearest(false);
  veteran_.Clear();
  Act(partner, HOTSPRING_ACTION_TYPE_SHUANGXIU);
  const auto formed = veteran_.Last<SCHotspringShuangxiuInfo>();
  ASSERT_TRUE(formed);
  EXPECT_EQ(formed->is_cancel_shuangxiu, 0);
  ASSERT_EQ(formed->shuangxiu_list.size(), 1U);
  EXPECT_EQ(formed->shuangxiu_list[0].role_obj_id2, partner);

  veteran_.Clear();
  // Asking again for a pair that already stands brings no message, so the dismissal below needs no
  // further clearing.
  Act(partner, HOTSPRING_ACTION_TYPE_SHUANGXIU);
  EXPECT_FALSE(veteran_.Last<SCHotspringShuangxiuInfo>());
  Act(partner, HOTSPRING_ACTION_TYPE_DISMISS_SHUANGXIU);
  const auto ended = veteran_.Last<SCHotspringShuangxiuInfo>();
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->is_cancel_shuangxiu, 1);
  EXPECT_EQ(ended->shuangxiu_list[0], formed->shuangxiu_list[0]);
}

// The elimination game: a start gives a grid with no line and the record of a running game; kills
// refill their cell, and a line of one type comes back cleared to 0, scored, then refilled.
TEST_F(PracticeHotSpringTest, TheGameStartsWithoutLinesAndKillsClearAndScoreLines) {
  veteran_.Clear();
  veteran_.Send(CSHotspringRefreshMonster{.is_start_game_req = 1, .monster_index = 0});
  const auto record = veteran_.Last<SCHotspringGameRecord>();
  const auto first = veteran_.Last<SCHotspringMonsterInfo>();
  ASSERT_TRUE(record && first);
  EXPECT_EQ(record->play_times, 1);
  EXPECT_GT(record->cur_game_end_time, static_cast<int64_t>(server_->Now()));
  ASSERT_EQ(first->monster_list.size(), 9U);
  // A 0 marks an emptied cell, so a fresh grid must hold none.
  EXPECT_EQ(std::ranges::count(first->monster_list, 0), 0);

  int64_t cleared_cells = 0;
  for (int kill = 0; kill < 300 && cleared_cells == 0; ++kill) {
    veteran_.Clear();
    // The kills go round the cells 0 to 8 and stop at the first cleared line; the cap of 300 ends
    // a game that never makes one.
    veteran_.Send(CSHotspringRefreshMonster{.is_start_game_req = 0, .monster_index = kill % 9});
    const auto grids = veteran_.All<SCHotspringMonsterInfo>();
    ASSERT_FALSE(grids.empty());
    EXPECT_EQ(std::ranges::count(grids.back().monster_list, 0), 0) << "the last grid is full";
    // One kill can bring several grids: those with a cleared line hold zeros, and the last is full
    // again. The zeros of all of them are summed, as each cleared cell scores.
    for (const auto& grid : grids) cleared_cells += std::ranges::count(grid.monster_list, 0);
  }
  ASSERT_GT(cleared_cells, 0);
  EXPECT_GE(cleared_cells, 3);
  // Each cleared cell is worth 100, so a single line of three gives 300. The sum is the whole
  // score, because the loop ends with the first kill that clears anything.
  EXPECT_EQ(veteran_.Last<SCHotspringGameRecord>()->got_score, 100 * cleared_cells);

  veteran_.Clear();
  // Two requests that must go unanswered: the cells end at 8, and a game is still running when the
  // second start is asked for.
  veteran_.Send(CSHotspringRefreshMonster{.is_start_game_req = 0, .monster_index = 9});
  veteran_.Send(CSHotspringRefreshMonster{.is_start_game_req = 1, .monster_index = 0});
  EXPECT_FALSE(veteran_.Last<SCHotspringMonsterInfo>()) << "no cell 9, no second running game";
}

// The spring's close leads its bathers back to the open world.
TEST_F(PracticeHotSpringTest, TheSpringsCloseLeadsItsBathersOut) {
  // Makes sure that the veteran is inside, since the last check would also pass for a bather who
  // never entered.
  ASSERT_EQ(World::PlaceOf(Me()).SceneId(), kSpring);
  veteran_.Send(CSGMCommand{"hotspring", "close"});
  server_->Advance(1);
  veteran_.Wait();
  EXPECT_NE(World::PlaceOf(Me()).SceneId(), kSpring);
}

}  // namespace
}  // namespace corvanth::practice
