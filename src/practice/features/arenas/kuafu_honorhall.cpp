// The cross honour hall as both servers play it: the entry state on the home server, and in the
// tower the climb, the ranking, layer changes and the buffs of the practice rivals there.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/tables/honorhall_table.h"
#include "practice/features/arenas/cross_server.h"
#include "practice/features/events/activities.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/honour_hall.h"

namespace corvanth::practice {
namespace {

// The tower's layers, from 0, are these scenes in order.
constexpr int kFirstLayerScene = 5501;
constexpr int kLayers = 9;
constexpr int kRivalsPerLayer = 4;
// A practice rival falls to the player this often while the player is in the tower.
constexpr double kKillSeconds = 6;
constexpr double kBuffSeconds = 9;
constexpr int kBuffSpan = 30;
constexpr int64_t kExpPerKill = 185'000;
constexpr int64_t kHonorPerKill = 12;
constexpr int kVeteranBoughtRevives = 1;
constexpr int64_t kOpenSeconds = 30 * 60;

// The climbers ahead of and behind the player, with their servers (1501 shows as server 1).
struct Climber {
  const char* name;
  int max_layer;
  int finish_time;
};
constexpr Climber kClimbers[] = {
    {"Valerian_s1503", 8, 1284}, {"Seraphine_s1512", 8, 1517}, {"Ironbrook_s1507", 7, 0},
    {"Mirelle_s1521", 6, 0},     {"Thorne_s1502", 6, 0},       {"Lotus Rain_s1515", 5, 0},
    {"Caspian_s1509", 4, 0},     {"Wren_s1503", 3, 0},         {"Odalys_s1518", 2, 0},
    {"Brannoc_s1511", 1, 0},     {"Ysolde_s1520", 1, 0},
};

bool IsHallScene(int scene_id) {
  return scene_id >= kFirstLayerScene && scene_id < kFirstLayerScene + kLayers;
}

// The player's climb, for as long as the connection lasts.
struct Climb {
  XiuluoTowerSelfInfo info;
  bool inside = false;
  double next_kill = 0;
  double next_buff = 0;
};

}  // namespace

class KuafuHonorhall : public Feature {
 public:
  explicit KuafuHonorhall(Server& server) : Feature(server) {
    On<CSCrossXiuluoTowerJoinReq>([this](Player& player) { player.Send(EntryState(player)); });
    scope_ += Use<World>().arrived.Connect([this](Player& player) { OnArrived(player); });
    // The hop to the hall lands on its first layer.
    scope_ += Use<CrossServer>().grounds.Register(
        ACTIVITY_TYPE::KF_HONORHALLS,
        [this](Player& player, int) { Use<World>().Teleport(player, kFirstLayerScene); });
    // "honorhall:open" and "honorhall:close" open the hall for half an hour and end it; in the
    // tower "honorhall:kill" fells a rival at once and "honorhall:drop" throws the player down.
    OnGm("honorhall", [this](Player& player, const GmArguments& words) {
      const std::string what = words.Word(0);
      if (what == "open") {
        passed_.clear();
        return Use<Activities>().ForceOpen(ACTIVITY_TYPE::KF_HONORHALLS, kOpenSeconds);
      }
      if (what == "close") return Use<Activities>().ForceOpen(ACTIVITY_TYPE::KF_HONORHALLS, 0);
      if (!ClimbOf(player).inside) return player.Refuse("You are not in the Hall of Honour.");
      if (what == "kill") return Kill(player);
      if (what == "drop") return ChangeLayer(player, -1);
      player.Refuse("honorhall takes open, close, kill or drop.");
    });
  }

  void OnTick(double) override {
    for (Player* player : server_.Players()) {
      Climb& climb = ClimbOf(*player);
      if (!climb.inside) continue;
      if (server_.Now() >= climb.next_kill) Kill(*player);
      if (server_.Now() >= climb.next_buff) BuffARival(*player);
    }
  }

 private:
  static Climb& ClimbOf(Player& player) { return player.Temporary<Climb>(); }

  SCCrossXiuluoTowerInfo EntryState(Player& player) const {
    SCCrossXiuluoTowerInfo state;
    if (player.role.is_veteran) {
      state = {.buy_realive_count = kVeteranBoughtRevives, .add_gongji_per = 10, .add_hp_per = 10};
    }
    state.is_pass_all_layer = passed_.contains(player.role.role_id) ? 1 : 0;
    return state;
  }

  void OnArrived(Player& player) {
    Climb& climb = ClimbOf(player);
    const int scene_id = World::PlaceOf(player).SceneId();
    climb.inside = IsHallScene(scene_id);
    if (!climb.inside) return;
    climb.info.cur_layer = scene_id - kFirstLayerScene;
    climb.next_kill = server_.Now() + kKillSeconds;
    climb.next_buff = server_.Now() + 1;
    Populate(World::PlaceOf(player));
    player.Send(SCCrossXiuluoTowerSelfActivityInfo{.info = climb.info});
    player.Send(Ranking(player));
  }

  // Each layer has its rivals, who come with the first climber to reach it.
  void Populate(Place& place) {
    int rivals = 0;
    for (auto& [obj_id, object] : place.Objects()) {
      if (object.player == nullptr && object.As<RoleVo>() != nullptr) ++rivals;
    }
    const TilePos entry = place.Config().entry_point;
    for (int made = rivals; made < kRivalsPerLayer; ++made) {
      const int offset = (made % 2 == 0 ? 1 : -1) * (6 + 3 * made);
      Use<Inhabitants>().SpawnBot(place, {entry.x + offset, entry.y + (made - 1) * 3});
    }
  }

  int NeedOf(int layer) const {
    for (const HonorhallLayerRow& row : Table<HonorhallTable>().show_cfg) {
      if (row.show_id == layer + 1) return row.need_kill_count;
    }
    return 0;
  }

  void Kill(Player& player) {
    Climb& climb = ClimbOf(player);
    climb.next_kill = server_.Now() + kKillSeconds;
    XiuluoTowerSelfInfo& info = climb.info;
    ++info.cur_layer_kill_count;
    ++info.kill_role_count;
    ++info.total_kill_count;
    info.reward_exp += kExpPerKill;
    info.reward_cross_honor += kHonorPerKill;
    const int need = NeedOf(info.cur_layer);
    if (need > 0 && info.cur_layer_kill_count >= need) {
      if (info.cur_layer + 1 < kLayers) return ChangeLayer(player, +1);
      if (passed_.insert(player.role.role_id).second) player.Send(EntryState(player));
    }
    player.Send(SCCrossXiuluoTowerSelfActivityInfo{.info = info});
    player.Send(Ranking(player));
  }

  void ChangeLayer(Player& player, int step) {
    XiuluoTowerSelfInfo& info = ClimbOf(player).info;
    const int layer = std::clamp(info.cur_layer + step, 0, kLayers - 1);
    if (layer == info.cur_layer) return player.Refuse("There is no layer that way.");
    info.cur_layer = layer;
    info.cur_layer_kill_count = 0;
    player.Send(SCCrossXiuluoTowerChangeLayerNotice{.is_drop_layer = step < 0 ? 1 : 0});
    Use<World>().Teleport(player, kFirstLayerScene + layer);
  }

  void BuffARival(Player& player) {
    Climb& climb = ClimbOf(player);
    climb.next_buff = server_.Now() + kBuffSeconds;
    std::vector<int> rivals;
    for (auto& [obj_id, object] : World::PlaceOf(player).Objects()) {
      if (object.player == nullptr && object.As<RoleVo>() != nullptr) rivals.push_back(obj_id);
    }
    if (rivals.empty()) return;
    const int obj_id = server_.Rng().Pick(rivals);
    player.Send(
        SCCrossXiuluoTowerBuffInfo{.obj_id = obj_id,
                                   .buff_num = server_.Rng().Int(0, 3),
                                   .next_time = static_cast<int64_t>(server_.Now()) + kBuffSpan});
  }

  // The climbers in order, with the player among them by the highest layer reached.
  static SCCrossXiuluoTowerRankInfo Ranking(Player& player) {
    const XiuluoTowerSelfInfo& info = ClimbOf(player).info;
    SCCrossXiuluoTowerRankInfo ranking;
    bool placed = false;
    for (const Climber& climber : kClimbers) {
      if (!placed && climber.max_layer < info.cur_layer) {
        ranking.rank.push_back(SelfEntry(player, info.cur_layer));
        placed = true;
      }
      ranking.rank.push_back({.user_name = climber.name,
                              .max_layer = climber.max_layer,
                              .finish_time = climber.finish_time});
    }
    if (!placed) ranking.rank.push_back(SelfEntry(player, info.cur_layer));
    return ranking;
  }

  static XiuluoTowerRankEntry SelfEntry(Player& player, int layer) {
    return {.user_name = player.role.role_name + "_s1501",
            .max_layer = layer,
            .obj_id = World::ObjectOf(player).obj_id};
  }

  // Who has met the top layer's need since the hall last opened, on either server: the entry
  // refuses them another climb.
  std::set<int64_t> passed_;
};

REGISTER_FEATURE(KuafuHonorhall);

}  // namespace corvanth::practice
