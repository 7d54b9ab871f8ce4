/*
 * Fells the same boss once more than the day's tire allows and checks after each kill the drops on
 * the ground and the tire the server reports. Each round finds the boss anew, strikes it directly
 * through the combat feature, and then waits long enough for it to stand again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "practice/features/combat/combat.h"
#include "practice/features/world/world.h"
#include "protocol/boss.h"
#include "protocol/scene_vo.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kGround = 300;
constexpr int kBoss = 3001;  // Stands on its ground from the start.
constexpr int kAllInfo = 1;
constexpr int kDayMaxTire = 5;
constexpr double kBackSeconds = 95;
// About 1.1 trillion, meant to fell the boss in one blow. The cast comes before the shift because
// a 32-bit int cannot be shifted by 40.
constexpr int64_t kDeathBlow = int64_t{1} << 40;

class WorldBossTireTest : public testing::Test {
 protected:
  void SetUp() override {
    bot_.emplace(*server_, "veteran");
    ASSERT_TRUE(server_->Use<World>().Teleport(Me(), kGround));
    bot_->Wait();
  }

  Player& Me() { return *server_->FindPlayer(bot_->GetRole().role_id); }

  // Gives the living boss or null; an object still listed but no longer alive is passed over. The
  // pointer leads into the scene's own objects, so look it up again after a kill.
  WorldObject* Standing() {
    for (auto& [obj_id, object] : World::PlaceOf(Me()).Objects()) {
      const MonsterVo* monster = object.As<MonsterVo>();
      if (monster && monster->monster_id == kBoss && server_->Use<Combat>().IsAlive(object)) {
        return &object;
      }
    }
    return nullptr;
  }

  // How many drops the boss left from that second on.
  int DropsSince(int64_t time) {
    int drops = 0;
    for (auto& [obj_id, object] : World::PlaceOf(Me()).Objects()) {
      const FallItemVo* drop = object.As<FallItemVo>();
      if (drop && drop->monster_id == kBoss && drop->drop_time >= time) ++drops;
    }
    return drops;
  }

  int Tire() {
    bot_->Send(CSWorldBossReq{.opera_type = kAllInfo});
    bot_->Wait();
    return bot_->Last<SCWorldBossInfo>()->tire_value;
  }

  // Declared before the bot so that it is built first and destroyed last; the bot holds on to a
  // running server.
  std::unique_ptr<Server> server_ = StartPracticeServer();
  std::optional<PracticeBot> bot_;
};

TEST_F(WorldBossTireTest, PastTheDaysTireABossFallsButDropsNothingAndTheTireStaysFull) {
  // Kill 5 still drops and brings the tire to 5; kill 6 drops nothing and the tire stays at min(6,
  // 5) = 5.
  for (int kill = 1; kill <= kDayMaxTire + 1; ++kill) {
    SCOPED_TRACE(kill);
    WorldObject* boss = Standing();
    ASSERT_NE(boss, nullptr);
    // Read before the blow and cut to whole seconds, so drops of the same second count while those
    // of earlier rounds, at least 95 seconds old, do not.
    const auto felled_at = static_cast<int64_t>(server_->Now());
    server_->Use<Combat>().Hurt(World::PlaceOf(Me()), &World::ObjectOf(Me()), *boss, kDeathBlow);
    bot_->Wait();
    EXPECT_EQ(Standing(), nullptr);
    EXPECT_EQ(DropsSince(felled_at) > 0, kill <= kDayMaxTire);
    EXPECT_EQ(Tire(), std::min(kill, kDayMaxTire));
    bot_->Wait(kBackSeconds);
  }
}

}  // namespace
}  // namespace corvanth::practice
