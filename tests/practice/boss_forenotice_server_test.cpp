/*
 * Follows a boss on a practice server with one bot and checks that the coming return is announced
 * in time. Each test sends the follow request, lets the boss's absence run down in measured waits,
 * and counts notices just before and just after the moment one is due. The first test relies on a
 * boss that is already down at the start; the second reports a kill itself, so its clock begins
 * there.
 */
#include <memory>

#include "framework/tables/cross_boss_table.h"
#include "framework/tables/sacred_boss_table.h"
#include "practice/features/combat/combat.h"
#include "practice/features/world/world.h"
#include "practice/server.h"
#include "protocol/boss_cross.h"
#include "protocol/boss_sacred.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

constexpr int kConcern = 3;
constexpr int kLayer = 1;
// The realm's second boss of a layer is down when the server starts, back this long after.
constexpr double kSecondBossBack = 26 * 60;

class BossForenoticeServerTest : public ::testing::Test {
 protected:
  // Gives 0 when the layer has no such boss, which the caller must rule out before following it.
  int BossOfLayer(int boss_index) {
    for (const CrossBossCfgRow& row : server_->Table<CrossBossTable>().boss_cfg) {
      if (row.layer == kLayer && row.boss_index == boss_index) return row.boss_id;
    }
    return 0;
  }

  // The server comes before the bot because the bot is built on it, and members are destroyed in
  // reverse order.
  std::unique_ptr<practice::Server> server_ = StartPracticeServer();
  PracticeBot me_{*server_, "veteran"};
};

// Only the follower hears of the coming return, once, shortly before it.
TEST_F(BossForenoticeServerTest, AFollowedRealmBossIsForetoldOnceBeforeItsReturn) {
  const int boss = BossOfLayer(2);
  ASSERT_NE(boss, 0);
  PracticeBot other{*server_, "watcher"};
  me_.Send(CSCrossBossReq{.opera_type = kConcern, .param1 = kLayer, .param2 = boss});
  // The waits add up against a return at 1560 s: nothing at 1500, one notice by 1540, and still
  // one at 1600, after the return.
  me_.Wait(kSecondBossBack - 60);
  EXPECT_EQ(me_.Count<SCCrossBossForenotice>(), 0) << "too early";
  me_.Wait(40);
  ASSERT_EQ(me_.Count<SCCrossBossForenotice>(), 1);
  const SCCrossBossForenotice notice = *me_.Last<SCCrossBossForenotice>();
  EXPECT_EQ(notice.boss_id, boss);
  EXPECT_EQ(notice.layer, kLayer);
  EXPECT_GT(notice.refresh_time, 0);
  me_.Wait(60);
  other.Wait();
  EXPECT_EQ(me_.Count<SCCrossBossForenotice>(), 1) << "one notice a return";
  EXPECT_EQ(other.Count<SCCrossBossForenotice>(), 0) << "nobody else is told";
}

// A sacred layer's boss is back 90 s after its fall; its followers hear of it 30 s before.
TEST_F(BossForenoticeServerTest, AFollowedSacredLayerIsForetoldWhenItsFallenBossNearsItsReturn) {
  const SacredBossLayerRow& row = server_->Table<SacredBossTable>().layer_cfg.front();
  me_.Send(CSSacredBossReq{.type = SACRED_BOSS_OPERA_TYPE::SACRED_BOSS_OPERA_TYPE_CONCERN_BOSS,
                           .param1 = row.layer,
                           .param2 = row.boss_id});
  practice::Player& me = *server_->FindPlayer(me_.GetRole().role_id);
  ASSERT_TRUE(server_->Use<practice::World>().Teleport(me, row.scene_id));
  // Emitting the signal stands in for a fight and starts the 90 s absence at once. The notice is
  // due 60 s later, between the checks at 50 and 70 s.
  server_->Use<practice::Combat>().monster_killed.Emit(me, {.monster_id = row.boss_id});
  me_.Wait(50);
  EXPECT_EQ(me_.Count<SCSacredBossForenotice>(), 0) << "too early";
  me_.Wait(20);
  ASSERT_EQ(me_.Count<SCSacredBossForenotice>(), 1);
  EXPECT_EQ(me_.Last<SCSacredBossForenotice>()->layer, row.layer);
  EXPECT_EQ(me_.Last<SCSacredBossForenotice>()->boss_id, row.boss_id);
}

}  // namespace
}  // namespace corvanth
