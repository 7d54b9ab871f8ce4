// The anger of the ShangGu grounds: each boss, box keeper or elite slain there angers the ground,
// and a role whose anger is full is put out of it a little later.

#include <algorithm>
#include <map>
#include <vector>

#include "framework/tables/world_boss_table.h"
#include "practice/features/combat/combat.h"
#include "practice/features/events/calendar.h"
#include "practice/features/world/world.h"
#include "protocol/boss_cross.h"
#include "protocol/boss_rows.h"

namespace corvanth::practice {
namespace {

constexpr int kFullAnger = 100;
// Once its anger is full, a role has this long before it is put out of the ground.
constexpr int64_t kKickOutSeconds = 10;

struct Anger {
  int angry_value = 0;
  int64_t kick_out_time = 0;  // Server seconds; 0 while the anger is not full.
};

class BossShangGuAnger : public Feature {
 public:
  explicit BossShangGuAnger(Server& server) : Feature(server) {
    scope_ += Use<World>().arrived.Connect([this](Player& player) {
      if (InGround(player)) SendAnger(player);
    });
    scope_ += Use<Combat>().monster_killed.Connect(
        [this](Player& player, const MonsterKill& kill) { OnKill(player, kill); });
    scope_ += Use<Calendar>().day_passed.Connect([this] { angers_.clear(); });
    // Strikes down the ground's first standing boss or elite as the role's own blow.
    OnGm("sgslay", [this](Player& player, const GmArguments&) { SlayOne(player); });
  }

  void OnTick(double) override {
    for (Player* player : server_.Players()) PutOutIfDue(*player);
  }

  void OnLeave(Player& player) override { angers_.erase(&player); }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }
  const WorldBossTable& Sheets() const { return Table<WorldBossTable>(); }

  bool InGround(Player& player) const {
    const int scene_id = World::PlaceOf(player).SceneId();
    for (const ShangGuLayerRow& row : Sheets().shanggu_boss_layer) {
      if (row.scene_id == scene_id) return true;
    }
    return false;
  }

  void SendAnger(Player& player) {
    const Anger& anger = angers_[&player];
    player.Send(SCShangGuBossSceneInfo{.angry_value = anger.angry_value,
                                       .kick_out_time = anger.kick_out_time});
  }

  void OnKill(Player& player, const MonsterKill& kill) {
    if (!InGround(player)) return;
    const int scene_id = World::PlaceOf(player).SceneId();
    for (const BossSheetRow& row : Sheets().shanggu_boss_info) {
      if (row.boss_id != kill.monster_id || row.scene_id != scene_id) continue;
      Anger& anger = angers_[&player];
      anger.angry_value = std::min(kFullAnger, anger.angry_value + row.kill_add_angry);
      if (anger.angry_value >= kFullAnger && anger.kick_out_time == 0) {
        anger.kick_out_time = Now() + kKickOutSeconds;
      }
      return SendAnger(player);
    }
  }

  bool IsGroundMonster(int scene_id, int monster_id) const {
    for (const BossSheetRow& row : Sheets().shanggu_boss_info) {
      if (row.boss_id == monster_id && row.scene_id == scene_id) return true;
    }
    return false;
  }

  void SlayOne(Player& player) {
    Place& place = World::PlaceOf(player);
    for (auto& [obj_id, object] : place.Objects()) {
      const MonsterVo* monster = object.As<MonsterVo>();
      if (!monster || !IsGroundMonster(place.SceneId(), monster->monster_id)) continue;
      if (!Use<Combat>().IsAlive(object)) continue;
      return Use<Combat>().Hurt(place, &World::ObjectOf(player), object, monster->hp + 1);
    }
    player.Refuse("No ShangGu boss stands here.");
  }

  void PutOutIfDue(Player& player) {
    const auto found = angers_.find(&player);
    if (found == angers_.end()) return;
    const int64_t due = found->second.kick_out_time;
    if (due == 0 || due > Now()) return;
    angers_.erase(found);
    if (!InGround(player)) return;
    Use<World>().ReturnToOpenWorld(player);
  }

  std::map<Player*, Anger> angers_;
};

}  // namespace

REGISTER_FEATURE(BossShangGuAnger);

}  // namespace corvanth::practice
