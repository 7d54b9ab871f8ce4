#include <algorithm>

#include "framework/tables/world_boss_table.h"
#include "practice/features/combat/combat.h"
#include "practice/features/events/calendar.h"
#include "practice/features/world/world.h"
#include "protocol/boss.h"
#include "protocol/boss_rows.h"

namespace corvanth::practice {
namespace {

// Once weary, a role stays so for this long, and each death keeps it waiting before going home.
constexpr int64_t kWearySeconds = 300;
constexpr int64_t kWaitSeconds = 20;

// How often a player has fallen in the world-boss grounds today.
struct BossReviveState {
  static constexpr std::string_view kSaveName = "boss_revival";
  SCWorldBossReliveTire tire;
  FIELDS(tire)

  void Init(Role&, Server&) {}
};

// Revive weariness of the world-boss grounds: past a number of deaths a day, going home has to
// wait a while after each.
class BossRevival : public Feature {
 public:
  explicit BossRevival(Server& server) : Feature(server) {
    scope_ += Use<Combat>().player_died.Connect(
        [this](Player& player, WorldObject*) { OnDeath(player); });
    scope_ += Use<Calendar>().day_passed.Connect([this] { NewDay(); });
  }

  void OnEnter(Player& player) override {
    const SCWorldBossReliveTire& tire = StateOf(player).tire;
    if (tire.relive_times > 0) player.Send(tire);
  }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }
  static BossReviveState& StateOf(Player& player) { return player.State<BossReviveState>(); }

  bool IsWorldBossGround(int scene_id) const {
    const auto& rows = Table<WorldBossTable>().world_boss_boss_info;
    return std::any_of(rows.begin(), rows.end(),
                       [&](const BossSheetRow& row) { return row.scene_id == scene_id; });
  }

  void OnDeath(Player& player) {
    if (!IsWorldBossGround(World::PlaceOf(player).SceneId())) return;
    SCWorldBossReliveTire& tire = StateOf(player).tire;
    ++tire.relive_times;
    if (tire.relive_times >= Table<WorldBossTable>().other.relive_tire_max_level) {
      tire.tire_end_time = Now() + kWearySeconds;
      tire.tire_can_relive_time = Now() + kWaitSeconds;
    }
    player.Send(tire);
  }

  void NewDay() {
    for (Player* player : server_.Players()) {
      StateOf(*player).tire = {};
      player->Send(SCWorldBossReliveTire{});
    }
  }
};

}  // namespace

REGISTER_FEATURE(BossRevival);

}  // namespace corvanth::practice
