#include <map>
#include <vector>

#include "framework/tables/world_boss_table.h"
#include "practice/features/combat/combat.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/boss.h"
#include "protocol/boss_cross.h"
#include "protocol/boss_rows.h"

namespace corvanth::practice {
namespace {

constexpr int kEliteType = 1;
// How long a fallen elite of the ancient grounds stays down.
constexpr int64_t kEliteRespawnSeconds = 300;

// The elite monsters of the ancient grounds: each stays down a while when killed and then rises
// again where its sheet stands it, and every player hears when one falls or rises.
class BossShangGuElites : public Feature {
 public:
  explicit BossShangGuElites(Server& server) : Feature(server) {
    for (const BossSheetRow& row : Table<WorldBossTable>().shanggu_boss_info) {
      if (row.type == kEliteType) elites_.emplace(row.boss_id, Elite{.row = row});
    }
    scope_ += Use<Combat>().monster_killed.Connect(
        [this](Player& player, MonsterKill kill) { OnKill(player, kill.monster_id); });
    OnGm("killelite", [this](Player& player, const GmArguments&) { KillEliteHere(player); });
  }

  void OnEnter(Player& player) override { player.Send(Records()); }

  void OnTick(double) override {
    bool risen = false;
    for (auto& [boss_id, elite] : elites_) {
      if (elite.next_refresh_time == 0 || Now() < elite.next_refresh_time) continue;
      elite.next_refresh_time = 0;
      Rise(elite.row);
      risen = true;
    }
    if (risen) Tell();
  }

 private:
  struct Elite {
    BossSheetRow row;
    int64_t next_refresh_time = 0;  // 0 while it stands.
  };

  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }

  SCShangGuBossLayerInfo Records() const {
    SCShangGuBossLayerInfo info;
    for (const auto& [boss_id, elite] : elites_) {
      info.boss_info_list.push_back({.boss_id = boss_id,
                                     .next_refresh_time = elite.next_refresh_time,
                                     .status = elite.next_refresh_time == 0 ? 1 : 0});
    }
    return info;
  }

  void Tell() {
    const SCShangGuBossLayerInfo info = Records();
    for (Player* anyone : server_.Players()) anyone->Send(info);
  }

  void OnKill(Player& player, int monster_id) {
    const auto found = elites_.find(monster_id);
    if (found == elites_.end()) return;
    if (World::PlaceOf(player).SceneId() != found->second.row.scene_id) return;
    found->second.next_refresh_time = Now() + kEliteRespawnSeconds;
    Tell();
  }

  void KillEliteHere(Player& player) {
    Place& place = World::PlaceOf(player);
    for (auto& [obj_id, object] : place.Objects()) {
      const MonsterVo* monster = object.As<MonsterVo>();
      if (!monster || !elites_.contains(monster->monster_id) || !Use<Combat>().IsAlive(object)) {
        continue;
      }
      Use<Combat>().Hurt(place, &World::ObjectOf(player), object, monster->hp + 1);
      return;
    }
    player.Refuse("No elite stands here.");
  }

  // Only into a ground that is open: one that opens later stands its elites itself.
  void Rise(const BossSheetRow& row) {
    Place* place = Use<World>().FindPlace(row.scene_id, 0);
    if (place == nullptr) return;
    if (WorldObject* elite =
            Use<Inhabitants>().SpawnMonster(*place, row.boss_id, {row.x_pos, row.y_pos})) {
      elite->wander_range = 0;
    }
  }

  std::map<int, Elite> elites_;
};

}  // namespace

REGISTER_FEATURE(BossShangGuElites);

}  // namespace corvanth::practice
