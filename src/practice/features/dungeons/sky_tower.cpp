#include <algorithm>
#include <map>
#include <vector>

#include "framework/tables/tianxiange_table.h"
#include "practice/core/timed_runs.h"
#include "practice/features/combat/combat.h"
#include "practice/features/dungeons/dungeon_hall.h"
#include "practice/features/dungeons/sky_tower_state.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/fight.h"
#include "protocol/fuben.h"
#include "protocol/fuben_panel.h"
#include "protocol/scene_exit.h"

namespace corvanth::practice {
namespace {

// The tower's one scene; every floor is a private copy of it.
constexpr int kTowerScene = 901;
constexpr TilePos kGuardianTile{50, 36};
// A floor not cleared in this time is lost.
constexpr int64_t kFloorSeconds = 300;
// After the end of a floor, won or lost, the player stays this long before being put out; the
// floor's result shows once he has left it.
constexpr int64_t kKickOutSeconds = 5;
// Floors come in groups of six, which the rune table follows.
constexpr int kFloorsPerGroup = 6;
// What a cleared floor gives.
constexpr int kCoinPurse = 22005;
constexpr int kTemperingSand = 26415;
constexpr int kEssencePerFloor = 20;

struct FloorRun {
  int floor = 0;
  int key = 0;
  int guardian = 0;  // Its object id; 0 until it stands.
  int64_t time_out = 0;
  int64_t kick_out = 0;  // Set when the floor ends.
};

// The sky tower: the pass level, one floor a run in a private copy, the floor's guardian, and the
// result when it falls or the time runs out.
class Welkin : public Feature {
 public:
  explicit Welkin(Server& server) : Feature(server) {
    On(&Welkin::OnOperate);
    On(&Welkin::OnEnterFB);
    On<CSLeaveFB>([this](Player& player) { Abandon(player); });
    // The lost floor's record goes out before the scene is left, since the client reads it as it
    // steps out; a leave request reaches the way out first.
    scope_ += Use<World>().parting.Connect([this](Player& player, Place& place) {
      if (place.SceneId() == kTowerScene) Abandon(player);
    });
    scope_ += Use<Combat>().monster_killed.Connect(
        [this](Player& player, MonsterKill kill) { OnKill(player, kill.monster_id); });
    // A fall on the floor loses it: the tower has no revive of its own.
    scope_ += Use<Combat>().player_died.Connect(
        [this](Player& player, WorldObject*) { Finish(player, false); });
    // Clears the floor the player stands on, as if its guardian fell.
    OnGm("welkinclear", [this](Player& player, const GmArguments&) { Finish(player, true); });
  }

  void OnEnter(Player& player) override { SendInfo(player); }
  void OnLeave(Player& player) override { runs_.erase(&player); }

  void OnTick(double) override {
    TickTimedRuns<FloorRun>(
        runs_, Now(),
        {.advance =
             [this](Player&, FloorRun& run) {
               if (run.guardian == 0) StandGuardian(run);
             },
         .is_late = [this](const FloorRun& run) { return Now() >= run.time_out; },
         .time_up = [this](Player& player) { Finish(player, false); },
         .put_out = [this](Player& player) { PutOut(player); }});
  }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }
  int FloorCount() const { return static_cast<int>(Table<TianxiangeTable>().level_cfg.size()); }

  void SendInfo(Player& player) {
    const TowerState& state = player.State<TowerState>();
    player.Send(SCTianxiangeInfo{.level = state.level, .fetch_level = state.fetch_level});
  }

  void OnOperate(Player& player, const CSTianxiangeFbOperate& request) {
    if (request.operate == TIANXIANGEFB_REQ_INFO) SendInfo(player);
  }

  void OnEnterFB(Player& player, const CSEnterFB& request) {
    if (request.fb_type != FBCT_WELKIN) return;
    const int floor = player.State<TowerState>().level + 1;
    if (floor > FloorCount()) return player.Refuse("You have climbed the whole pavilion.");
    // Each floor is entered from outside the tower: the one before must have been left.
    if (runs_.contains(&player)) return player.Refuse("You are already climbing.");
    player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = FBCT_WELKIN});
    World& world = Use<World>();
    const int key = world.NewSceneKey();
    world.Teleport(player, kTowerScene, {}, key);
    FloorRun& run =
        runs_[&player] = {.floor = floor, .key = key, .time_out = Now() + kFloorSeconds};
    player.Send(SCSceneFbTimeOut{.time_out = run.time_out});
    player.Send(SceneInfo(run, false, false));
  }

  void StandGuardian(FloorRun& run) {
    Place* place = Use<World>().FindPlace(kTowerScene, run.key);
    const auto& floors = Table<TianxiangeTable>().level_cfg;
    if (place == nullptr || run.floor > static_cast<int>(floors.size())) return;
    const int boss_id = floors[run.floor - 1].boss_id;
    if (WorldObject* guardian = Use<Inhabitants>().SpawnMonster(*place, boss_id, kGuardianTile)) {
      guardian->wander_range = 0;
      run.guardian = guardian->obj_id;
    }
  }

  // One who fell on the floor gets up as he is put out, and comes home standing.
  void PutOut(Player& player) {
    Combat& combat = Use<Combat>();
    WorldObject& self = World::ObjectOf(player);
    if (!combat.IsAlive(self)) {
      Place& place = World::PlaceOf(player);
      combat.Restore(place, self);
      const TilePos tile = self.Tile();
      place.Broadcast(SCRoleReAlive{self.obj_id, tile.x, tile.y});
    }
    Use<World>().ReturnToOpenWorld(player);
  }

  void OnKill(Player& player, int monster_id) {
    const auto found = runs_.find(&player);
    if (found == runs_.end() || found->second.kick_out != 0) return;
    const auto& floors = Table<TianxiangeTable>().level_cfg;
    const int floor = found->second.floor;
    if (floor <= static_cast<int>(floors.size()) && floors[floor - 1].boss_id == monster_id) {
      Finish(player, true);
    }
  }

  // The player left before the floor ended: it is lost.
  void Abandon(Player& player) {
    const auto found = runs_.find(&player);
    if (found == runs_.end()) return;
    if (found->second.kick_out == 0) player.Send(SceneInfo(found->second, true, false));
    runs_.erase(found);
  }

  void Finish(Player& player, bool passed) {
    const auto found = runs_.find(&player);
    if (found == runs_.end() || found->second.kick_out != 0) return;
    FloorRun& run = found->second;
    run.kick_out = Now() + kKickOutSeconds;
    if (passed) {
      TowerState& state = player.State<TowerState>();
      state.level = std::max(state.level, run.floor);
      state.fetch_level = state.level;
    }
    player.Send(SceneInfo(run, true, passed));
    if (!passed) return;
    SendInfo(player);
    Use<FuBenPanel>().run_done.Emit(player, FuBenPanel::HallRun::kSkyFloor);
  }

  SCTianxiangeSceneInfo SceneInfo(const FloorRun& run, bool finished, bool passed) const {
    SCTianxiangeSceneInfo info;
    info.level = run.floor;
    info.time_out_stamp = run.time_out;
    info.delay_kickout_timestamp = run.kick_out;
    info.is_finish = finished ? 1 : 0;
    info.is_pass = passed ? 1 : 0;
    info.pass_time_s =
        static_cast<int>(std::min(Now() - (run.time_out - kFloorSeconds), kFloorSeconds));
    info.layer_seq = run.floor / kFloorsPerGroup;
    if (passed) {
      info.jinghua_num = kEssencePerFloor * run.floor;
      info.hunjing_num = run.floor % 3 == 0 ? run.floor / 3 : 0;
      info.reward_item = {{.item_id = kCoinPurse, .num = 2 + run.floor / 5, .is_bind = 1},
                          {.item_id = kTemperingSand, .num = 1, .is_bind = 1}};
      info.reward_count = static_cast<int>(info.reward_item.size());
    }
    return info;
  }

  std::map<Player*, FloorRun> runs_;
};

}  // namespace

REGISTER_FEATURE(Welkin);

}  // namespace corvanth::practice
