/*
 * Checks how an elite and a boss of one cross-server ring fall, return and count towards the day's
 * limit. A bot teleports the veteran into the ring, monsters are struck down directly through the
 * combat feature, and the results are read from the bot's latest messages and from the objects in
 * the place. Waits on the bot carry the server past the return time between kills.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "practice/features/combat/combat.h"
#include "practice/features/events/calendar.h"
#include "practice/features/world/world.h"
#include "protocol/boss_cross.h"
#include "protocol/role.h"
#include "protocol/scene_vo.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kLowerRing = 1450;
constexpr int kStalker = 3430;  // The lower ring's elite monster.
constexpr int kWarden = 3411;   // A boss of the lower ring that stands from the start.
constexpr int kDailyKills = 3;
constexpr double kBackSeconds = 600;
// 2^40, about 1.1 trillion, meant to exceed a monster's health so that one hit ends the fight.
constexpr int64_t kDeathBlow = int64_t{1} << 40;

class RiftRingsTest : public testing::Test {
 protected:
  void SetUp() override {
    bot_.emplace(*server_, "veteran");
    bot_->Send(CSAllInfoReq{});
    ASSERT_TRUE(server_->Use<World>().Teleport(Me(), kLowerRing));
    bot_->Wait();
  }

  Player& Me() { return *server_->FindPlayer(bot_->GetRole().role_id); }

  // Returns null when no living monster has that id; a dead one still listed among the objects is
  // passed over. The pointer leads into the place's own objects, so look it up afresh after a
  // wait.
  WorldObject* Standing(int monster_id) {
    for (auto& [obj_id, object] : World::PlaceOf(Me()).Objects()) {
      const MonsterVo* monster = object.As<MonsterVo>();
      const bool alive = monster && server_->Use<Combat>().IsAlive(object);
      if (alive && monster->monster_id == monster_id) return &object;
    }
    return nullptr;
  }

  // Struck down by the player, as a fight would end.
  void Fell(int monster_id) {
    WorldObject* target = Standing(monster_id);
    ASSERT_NE(target, nullptr) << monster_id;
    server_->Use<Combat>().Hurt(World::PlaceOf(Me()), &World::ObjectOf(Me()), *target, kDeathBlow);
    bot_->Wait();
  }

  // What the warden dropped from that second on.
  int WardenDropsSince(int64_t time) {
    int drops = 0;
    for (auto& [obj_id, object] : World::PlaceOf(Me()).Objects()) {
      const FallItemVo* drop = object.As<FallItemVo>();
      // The time bound leaves out drops of earlier kills that still lie on the ground.
      if (drop && drop->monster_id == kWarden && drop->drop_time >= time) ++drops;
    }
    return drops;
  }

  // Cut down to whole seconds, so a drop stamped later in the same second still passes the check
  // against it.
  int64_t Now() const { return static_cast<int64_t>(server_->Now()); }

  // The value rises with each counted kill: 0 at the start, 1 after the first, and 3 once the
  // limit is reached.
  int KillsToday() { return bot_->Last<SCCrossBossPlayerInfo>()->left_can_kill_boss_num; }
  int ElitesLeft() { return bot_->Last<SCCrossBossSceneInfo>()->left_monster_count; }

  // Declared before the bot, which is built on this server, so the bot is destroyed first.
  std::unique_ptr<Server> server_ = StartPracticeServer();
  std::optional<PracticeBot> bot_;
};

TEST_F(RiftRingsTest, TheRingsEliteFallsAndComesBackAfterTheTablesTime) {
  ASSERT_NE(Standing(kStalker), nullptr);
  EXPECT_EQ(ElitesLeft(), 1);

  Fell(kStalker);
  EXPECT_EQ(ElitesLeft(), 0);
  const auto fell_at = static_cast<int64_t>(server_->Now());
  EXPECT_EQ(bot_->Last<SCCrossBossSceneInfo>()->monster_next_flush_timestamp,
            fell_at + static_cast<int64_t>(kBackSeconds));
  EXPECT_EQ(KillsToday(), 0) << "an elite is no boss";

  // Looks at 595 seconds and again at 605, either side of the 600-second return, leaving five
  // seconds of slack each way.
  bot_->Wait(kBackSeconds - 5);
  EXPECT_EQ(Standing(kStalker), nullptr);
  bot_->Wait(10);
  EXPECT_NE(Standing(kStalker), nullptr);
  EXPECT_EQ(ElitesLeft(), 1);
}

TEST_F(RiftRingsTest, OnlyTheDaysNumberOfBossKillsCountsOrDropsAndANewDayStartsAgain) {
  EXPECT_EQ(KillsToday(), 0);
  // Runs one kill past the limit: the fourth still fells the warden, but the count stays at min(4,
  // 3) = 3 and nothing drops.
  for (int kill = 1; kill <= kDailyKills + 1; ++kill) {
    SCOPED_TRACE(kill);
    const int64_t felled_at = Now();
    Fell(kWarden);
    EXPECT_EQ(KillsToday(), std::min(kill, kDailyKills));
    EXPECT_EQ(WardenDropsSince(felled_at) > 0, kill <= kDailyKills);
    // The next kill needs a living warden, and so does the one after the loop, so the last round
    // waits as well.
    bot_->Wait(kBackSeconds + 5);
  }
  const int tomorrow = server_->Use<Calendar>().OpenDay() + 1;
  ASSERT_TRUE(server_->RunGmCommand(Me(), "setopenday", std::to_string(tomorrow)));
  const int64_t felled_at = Now();
  Fell(kWarden);
  EXPECT_EQ(KillsToday(), 1);
  EXPECT_GT(WardenDropsSince(felled_at), 0);
}

}  // namespace
}  // namespace corvanth::practice
