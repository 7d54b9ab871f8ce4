#include <map>
#include <string>
#include <vector>

#include "framework/tables/wu_jin_shen_yu_table.h"
#include "practice/features/combat/combat.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/infinite_hell.h"

namespace corvanth::practice {
namespace {

// Layer n is a private copy of this scene plus n.
constexpr int kLayerScenes = 7200;
constexpr int kFirstFiend = 4701;
// What the veteran finds at the gate the first time, so that its full bag has room for the rest.
constexpr int kVeteranSigils = 20;
constexpr int64_t kFatalBlow = 1'000'000'000;

struct RealmState {
  static constexpr std::string_view kSaveName = "endless_realm";
  int sigils_given = 0;  // 1 once the veteran has had its sigils.
  FIELDS(sigils_given)
};

struct LayerRun {
  int layer = 0;
  int key = 0;
  int fiend = 0;  // Its object id; 0 until it stands.
  int boss_status = 1;
};

// The endless realm: entry from outside to layer 1, each gate one layer down for its sigils, the
// fiend of each layer and its treasure. The realm says nothing of a refused gate but why.
class InfiniteHell : public Feature {
 public:
  explicit InfiniteHell(Server& server) : Feature(server) {
    On(&InfiniteHell::OnEnterReq);
    scope_ += Use<Combat>().monster_killed.Connect(
        [this](Player& player, MonsterKill kill) { OnKill(player, kill.monster_id); });
    scope_ += Use<World>().arrived.Connect([this](Player& player) { OnArrived(player); });
    // Slays the fiend of the layer the player stands in.
    OnGm("realmslay", [this](Player& player, const GmArguments&) { SlayFiend(player); });
  }

  void OnLeave(Player& player) override { runs_.erase(&player); }

  void OnTick(double) override {
    for (auto& [player, run] : runs_) {
      if (run.fiend == 0 && run.boss_status == 1) StandFiend(run);
    }
  }

 private:
  const WuJinBossSceneRow* LayerRow(int layer) const {
    for (const WuJinBossSceneRow& row : Table<WuJinShenYuTable>().wujin_boss_scene_cfg) {
      if (row.boss_layer == layer) return &row;
    }
    return nullptr;
  }

  void OnEnterReq(Player& player, const CSWuJinShenYuEnterReq& request) {
    const auto found = runs_.find(&player);
    const int layer = request.level == 0 ? 1 : request.level;
    if (request.level != 0 && (found == runs_.end() || found->second.layer + 1 != layer)) {
      return player.Refuse("That gate leads nowhere from here.");
    }
    const WuJinBossSceneRow* row = LayerRow(layer);
    if (row == nullptr) return player.Refuse("There is no deeper layer.");
    const int ticket = Table<WuJinShenYuTable>().other.front().ticket_id;
    if (request.level == 0) GiveVeteranSigils(player, ticket);
    if (!Use<Bag>().Take(player, ticket, row->consum_tickets_num)) {
      return player.Refuse("You carry too few Abyss Sigils.");
    }
    World& world = Use<World>();
    const int key = world.NewSceneKey();
    runs_[&player] = {.layer = layer, .key = key};
    world.Teleport(player, kLayerScenes + layer, {}, key);
    SendInfo(player);
  }

  void GiveVeteranSigils(Player& player, int ticket) {
    RealmState& state = player.State<RealmState>();
    if (!player.role.is_veteran || state.sigils_given != 0) return;
    if (Use<Bag>().Give(player, ticket, kVeteranSigils)) state.sigils_given = 1;
  }

  // A player who leaves a layer by any other way leaves the realm.
  void OnArrived(Player& player) {
    const auto found = runs_.find(&player);
    if (found == runs_.end()) return;
    if (World::PlaceOf(player).SceneId() != kLayerScenes + found->second.layer) runs_.erase(found);
  }

  void StandFiend(LayerRun& run) {
    Place* place = Use<World>().FindPlace(kLayerScenes + run.layer, run.key);
    const WuJinBossSceneRow* row = LayerRow(run.layer);
    if (place == nullptr || row == nullptr) return;
    const TilePos tile{row->boss_pos_x, row->boss_pos_y};
    if (WorldObject* fiend = Use<Inhabitants>().SpawnMonster(*place, FiendOf(run.layer), tile)) {
      fiend->wander_range = 0;
      run.fiend = fiend->obj_id;
    }
  }

  static int FiendOf(int layer) { return kFirstFiend + layer - 1; }

  void OnKill(Player& player, int monster_id) {
    const auto found = runs_.find(&player);
    if (found == runs_.end() || monster_id != FiendOf(found->second.layer)) return;
    Slain(player, found->second);
  }

  // As a blow from the player, so the kill is counted as any other.
  void SlayFiend(Player& player) {
    const auto found = runs_.find(&player);
    if (found == runs_.end() || found->second.boss_status != 1) return;
    Place* place = Use<World>().FindPlace(kLayerScenes + found->second.layer, found->second.key);
    WorldObject* fiend = place != nullptr ? place->Find(found->second.fiend) : nullptr;
    if (fiend == nullptr) return;
    Use<Combat>().Hurt(*place, &World::ObjectOf(player), *fiend, kFatalBlow);
  }

  void Slain(Player& player, LayerRun& run) {
    if (run.boss_status != 1) return;
    run.boss_status = 0;
    if (const WuJinBossSceneRow* row = LayerRow(run.layer))
      Use<Bag>().GiveOrKeep(player, row->reward_item);
    SendInfo(player);
  }

  void SendInfo(Player& player) {
    const LayerRun& run = runs_.at(&player);
    player.Send(SCWuJinShenYuSceneInfo{
        .cur_level = run.layer, .boss_status = run.boss_status, .boss_id = FiendOf(run.layer)});
  }

  std::map<Player*, LayerRun> runs_;
};

}  // namespace

REGISTER_FEATURE(InfiniteHell);

}  // namespace corvanth::practice
