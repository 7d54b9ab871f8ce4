#include <map>
#include <string>
#include <vector>

#include "framework/tables/pata_table.h"
#include "practice/core/timed_runs.h"
#include "practice/features/combat/combat.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/fuben.h"
#include "protocol/pata.h"
#include "protocol/scene_exit.h"
#include "protocol/scene_type.h"

namespace corvanth::practice {
namespace {

// Every floor is a private copy of this scene.
constexpr int kTowerScene = 7101;
constexpr TilePos kWardenTile{46, 30};
// The floors' wardens, in turn.
constexpr int kFirstWarden = 4601;
constexpr int kWardens = 6;
// After a floor ends, the player stays this long before being put out.
constexpr int64_t kKickOutSeconds = 5;
constexpr int64_t kFloorSeconds = 300;
constexpr int kVeteranFloor = 7;
// The server's best, as the veteran finds it.
constexpr int kServerBest = 9;
constexpr int64_t kServerBestPower = 1286400;

struct ClimbState {
  static constexpr std::string_view kSaveName = "climbing_tower";
  int pass_level = 0;
  FIELDS(pass_level)

  void Init(Role& role) {
    if (role.is_veteran) pass_level = kVeteranFloor;
  }
};

// The server's best: its floor, and the name and power of whoever reached it first.
struct ServerBest {
  static constexpr std::string_view kSaveName = "climbing_tower_best";
  int level = kServerBest;
  std::string name = "Ysolde of Thorn";
  int64_t capability = kServerBestPower;
  FIELDS(level, name, capability)
};

struct ClimbRun {
  int floor = 0;
  int key = 0;
  int warden = 0;  // Its object id; 0 until it stands.
  int64_t start = 0;
  int64_t time_out = 0;
  int64_t kick_out = 0;
};

// The climbing tower: the record on entry and on request, one floor a run with its warden, and
// the floor's rewards when the warden falls.
class Pata : public Feature {
 public:
  explicit Pata(Server& server) : Feature(server) {
    On<CSPataFbAllInfo>([this](Player& player) { SendInfo(player); });
    On(&Pata::OnEnterFB);
    // Leaving a floor before its warden fell ends the run unpassed.
    On<CSLeaveFB>([this](Player& player) {
      Finish(player, false);
      runs_.erase(&player);
    });
    scope_ += Use<Combat>().monster_killed.Connect(
        [this](Player& player, MonsterKill kill) { OnKill(player, kill.monster_id); });
    // Passes the floor the player stands on, as if its warden fell.
    OnGm("pataclear", [this](Player& player, const GmArguments&) { Finish(player, true); });
  }

  void OnEnter(Player& player) override { SendInfo(player); }
  void OnLeave(Player& player) override { runs_.erase(&player); }

  void OnTick(double) override {
    TickTimedRuns<ClimbRun>(
        runs_, Now(),
        {.advance =
             [this](Player&, ClimbRun& run) {
               if (run.warden == 0) StandWarden(run);
             },
         .is_late = [this](const ClimbRun& run) { return Now() >= run.time_out; },
         .time_up = [this](Player& player) { Finish(player, false); },
         .put_out = Use<World>().PutOut()});
  }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }
  const std::vector<PataLevelRow>& Floors() const { return Table<PataTable>().levelcfg; }

  void SendInfo(Player& player) {
    const ServerBest& best = server_.Shared<ServerBest>();
    player.Send(SCPataFbAllInfo{.self_pass_level = player.State<ClimbState>().pass_level,
                                .global_pass_level = best.level,
                                .global_winner_capability = best.capability,
                                .global_winner_name = best.name});
  }

  void OnEnterFB(Player& player, const CSEnterFB& request) {
    if (request.fb_type != FBCT_PATA) return;
    const int floor = player.State<ClimbState>().pass_level + 1;
    if (floor > static_cast<int>(Floors().size())) {
      return player.Refuse("You have climbed the whole tower.");
    }
    if (runs_.contains(&player)) return player.Refuse("You are already climbing.");
    World& world = Use<World>();
    const int key = world.NewSceneKey();
    world.Teleport(player, kTowerScene, {}, key);
    runs_[&player] = {
        .floor = floor, .key = key, .start = Now(), .time_out = Now() + kFloorSeconds};
    player.Send(SCSceneFbTimeOut{.time_out = Now() + kFloorSeconds});
    player.Notify("Floor " + std::to_string(floor) + ": defeat its warden.");
  }

  void StandWarden(ClimbRun& run) {
    Place* place = Use<World>().FindPlace(kTowerScene, run.key);
    if (place == nullptr) return;
    const int warden_id = kFirstWarden + (run.floor - 1) % kWardens;
    if (WorldObject* warden = Use<Inhabitants>().SpawnMonster(*place, warden_id, kWardenTile)) {
      warden->wander_range = 0;
      run.warden = warden->obj_id;
    }
  }

  void OnKill(Player& player, int monster_id) {
    const auto found = runs_.find(&player);
    if (found == runs_.end() || found->second.kick_out != 0) return;
    if (monster_id == kFirstWarden + (found->second.floor - 1) % kWardens) Finish(player, true);
  }

  void Finish(Player& player, bool passed) {
    const auto found = runs_.find(&player);
    if (found == runs_.end() || found->second.kick_out != 0) return;
    ClimbRun& run = found->second;
    run.kick_out = Now() + kKickOutSeconds;
    if (!passed) return SendEnd(player, run, false);
    ClimbState& state = player.State<ClimbState>();
    const bool first = run.floor > state.pass_level;
    state.pass_level = std::max(state.pass_level, run.floor);
    GiveRewards(player, run.floor, first);
    ServerBest& best = server_.Shared<ServerBest>();
    if (state.pass_level > best.level) {
      best = {.level = state.pass_level, .name = player.role.role_name, .capability = 0};
    }
    // The record first: the result shows the rewards of the floor it names.
    SendInfo(player);
    SendEnd(player, run, true);
  }

  // The floor's end, which the client shows as its result card.
  void SendEnd(Player& player, const ClimbRun& run, bool passed) {
    player.Send(SCFBSceneLogicInfo{.time_out_stamp = run.time_out,
                                   .scene_type = static_cast<int>(SceneType::ShiTuPata),
                                   .is_finish = 1,
                                   .is_pass = passed ? 1 : 0,
                                   .pass_time_s = static_cast<int>(Now() - run.start),
                                   .kick_timestamp = run.kick_out});
  }

  void GiveRewards(Player& player, int floor, bool first) {
    if (floor < 1 || floor > static_cast<int>(Floors().size())) return;
    const PataLevelRow& row = Floors()[floor - 1];
    std::vector<ItemDataWrapper> items;
    for (const auto& item : {row.reward_item1, row.reward_item2, row.reward_item3}) {
      if (item) items.push_back(*item);
    }
    if (first) {
      for (const auto& item :
           {row.first_reward_item1, row.first_reward_item2, row.first_reward_item3}) {
        if (item) items.push_back(*item);
      }
    }
    Use<Bag>().GiveOrKeep(player, items);
  }

  std::map<Player*, ClimbRun> runs_;
};

}  // namespace

REGISTER_FEATURE(Pata);

}  // namespace corvanth::practice
