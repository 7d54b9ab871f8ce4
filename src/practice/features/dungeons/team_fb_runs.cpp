// The team maze and the team altar. A team goes in together, into one copy: the leader's entry
// takes every member who plays. The maze is seven layers: five of doors, where each door is found
// to lead on, back, round or to the hidden warden, then the hidden warden's hall and the maze
// lord's gallery. The altar is one boss of an attribute type, and every member is given one.

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "base/maths.h"
#include "framework/tables/team_fb_tables.h"
#include "practice/features/combat/combat.h"
#include "practice/features/dungeons/team_copies.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/society.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/fuben.h"
#include "protocol/scene_exit.h"
#include "protocol/scene_type.h"

namespace corvanth::practice {
namespace {

// The doors of a maze layer that stand, in order.
std::vector<TilePos> Doors(const MgxfLayerRow& row) {
  std::vector<TilePos> doors;
  for (int index = 0; index < MgxfLayerRow::kDoors; ++index) {
    if (const std::optional<TilePos> door = row.Door(index)) doors.push_back(*door);
  }
  return doors;
}

constexpr int kDoorLayers = 5;
constexpr int kHiddenLayer = 5;
constexpr int kLordLayer = 6;
// The one door of the hidden hall leads on; the layer of doors where the hidden door waits.
constexpr int kHiddenDoorLayer = 2;
// A door is touched from this near, in tiles.
constexpr int kDoorReach = 5;
constexpr int kAltarScene = 6204;
constexpr int64_t kAltarSeconds = 900;
constexpr int kAltarWhelp = 31211;
constexpr TilePos kAltarBossTile{44, 28};
constexpr TilePos kWhelpTiles[] = {{40, 26}, {48, 30}, {41, 31}};
constexpr int kAttrTypes = 4;
// After a run ends, the team is put out this long after the result.
constexpr int64_t kKickOutSeconds = 15;

enum class Kind { kMaze, kAltar };

struct TeamRun {
  Kind kind = Kind::kMaze;
  int mode = 0;
  int key = 0;
  int scene_id = 0;
  int64_t start = 0;
  int64_t time_out = 0;
  int64_t kick_out = 0;  // Once the run is over.
  std::vector<int64_t> members;
  int layer = 0;
  int came_from = 0;                    // The layer of doors that led to the hidden hall.
  std::vector<std::vector<int>> leads;  // By layer and door: where the door goes.
  std::vector<std::vector<int>> found;  // By layer and door: what the team has found.
  std::vector<int> bosses;              // Object ids of the standing bosses.
  int killed_hidden = 0;
  int killed_lord = 0;
  int killed_bosses = 0;
  bool passed = false;
  int boss_attr = 0;
  std::map<int64_t, int> attrs;
};

class Teamfb : public Feature {
 public:
  explicit Teamfb(Server& server) : Feature(server), runs_(server) {
    On(&Teamfb::OnEnterFB);
    On(&Teamfb::OnTouchDoor);
    On<CSLeaveFB>([this](Player& player) { runs_.Leave(player); });
    // There is no entry in the game's windows for these two; "teammaze:1" takes the player's team
    // into the maze of that mode, "teamaltar:0" into the altar.
    OnGm("teammaze", [this](Player& player, const GmArguments& words) {
      Enter(player, Kind::kMaze, words.Int(0, 1));
    });
    OnGm("teamaltar", [this](Player& player, const GmArguments& words) {
      Enter(player, Kind::kAltar, words.Int(0, 0));
    });
    scope_ += Use<Combat>().monster_killed.Connect(
        [this](Player& player, MonsterKill kill) { OnKill(player, kill); });
  }

  void OnLeave(Player& player) override { runs_.Forget(player.role.role_id); }

  void OnTick(double) override {
    runs_.Tick(
        Now(), [](const TeamRun& run) { return run.time_out; },
        [this](TeamRun& run) { Finish(run, false); });
  }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }

  void OnEnterFB(Player& player, const CSEnterFB& request) {
    if (request.fb_type == FBCT_MIGONGXIANFU_TEAM) Enter(player, Kind::kMaze, request.param_1);
    if (request.fb_type == FBCT_TEAMFB) Enter(player, Kind::kAltar, request.param_1);
  }

  const TeamFbModeRow* Mode(Kind kind, int mode) const {
    const std::vector<TeamFbModeRow>& rows = kind == Kind::kMaze
                                                 ? Table<MgxfTeamFbTable>().mode_list
                                                 : Table<YsjtTeamFbTable>().mode_list;
    return FindBy(rows, &TeamFbModeRow::mode, mode);
  }

  const MgxfLayerRow* Layer(const TeamRun& run, int layer) const {
    for (const MgxfLayerRow& row : Table<MgxfTeamFbTable>().layer_list) {
      if (row.mode == run.mode && row.layer == layer) return &row;
    }
    return nullptr;
  }

  // Only a leader takes a team in, and nobody who is in a run already.
  void Enter(Player& player, Kind kind, int mode) {
    Society& society = Use<Society>();
    const int team = society.TeamIndexOf(player.role.role_id);
    if (team != 0 && !society.Leads(player, team)) {
      return player.Refuse("Only the leader can take the team in.");
    }
    const TeamFbModeRow* row = Mode(kind, mode);
    if (row == nullptr) return player.Refuse("There is no such mode.");
    const std::vector<Player*> players = society.TeamPlayers(player);
    for (Player* member : players) {
      if (runs_.IsInside(member->role.role_id)) {
        return player.Refuse("Someone is inside already.");
      }
    }
    const int key = Use<World>().NewSceneKey();
    TeamRun& run =
        runs_.Open(key, players, {.kind = kind, .mode = mode, .key = key, .start = Now()});
    run.time_out = run.start + (kind == Kind::kMaze ? row->time : kAltarSeconds);
    if (kind == Kind::kMaze) {
      LayOut(run);
      return MoveTo(run, 0);
    }
    StartAltar(run, *row);
  }

  // ---- The maze.

  // Where each door goes. On every layer of doors one leads on, one back (round on the first),
  // and the rest round; on one layer a door leads to the hidden warden instead.
  void LayOut(TeamRun& run) {
    run.leads.assign(kLordLayer + 1, {});
    run.found.assign(kLordLayer + 1, {});
    for (int layer = 0; layer <= kLordLayer; ++layer) {
      const MgxfLayerRow* row = Layer(run, layer);
      const int doors = row != nullptr ? static_cast<int>(Doors(*row).size()) : 0;
      std::vector<int>& leads = run.leads[static_cast<size_t>(layer)];
      leads.assign(static_cast<size_t>(doors), MGXF_DOOR_STATUS_TO_HERE);
      run.found[static_cast<size_t>(layer)].assign(static_cast<size_t>(doors),
                                                   MGXF_DOOR_STATUS_NONE);
      if (doors == 0) continue;
      if (layer >= kDoorLayers) {
        leads[0] = MGXF_DOOR_STATUS_TO_NEXT;
        continue;
      }
      const int next = server_.Rng().Int(0, doors - 1);
      leads[static_cast<size_t>(next)] = MGXF_DOOR_STATUS_TO_NEXT;
      const int back = (next + 1) % doors;
      if (layer > 0) leads[static_cast<size_t>(back)] = MGXF_DOOR_STATUS_TO_PRVE;
      if (layer == kHiddenDoorLayer && doors > 2) {
        leads[static_cast<size_t>((next + 2) % doors)] = MGXF_DOOR_STATUS_TO_HIDE;
      }
    }
  }

  void MoveTo(TeamRun& run, int layer) {
    const MgxfLayerRow* row = Layer(run, layer);
    if (row == nullptr) return;
    run.layer = layer;
    run.scene_id = row->scene_id;
    World& world = Use<World>();
    for (Player* player : runs_.Players(run)) {
      world.Teleport(*player, row->scene_id, TilePos{row->enter_pos_x, row->enter_pos_y}, run.key);
      player->Send(SCSceneFbTimeOut{.time_out = run.time_out});
    }
    StandBoss(run, *row);
    SendMaze(run);
  }

  void StandBoss(TeamRun& run, const MgxfLayerRow& row) {
    run.bosses.clear();
    const bool slain = row.layer == kHiddenLayer ? run.killed_hidden > 0 : run.killed_lord > 0;
    if (row.boss_id == 0 || slain) return;
    Place* place = Use<World>().FindPlace(row.scene_id, run.key);
    if (place == nullptr) return;
    const TilePos tile{row.boss_pos_x, row.boss_pos_y};
    if (WorldObject* boss = Use<Inhabitants>().SpawnMonster(*place, row.boss_id, tile)) {
      run.bosses.push_back(boss->obj_id);
    }
  }

  void OnTouchDoor(Player& player, const CSMgxfTeamFbTouchDoor& request) {
    TeamRun* run = RunOf(player);
    if (run == nullptr || run->kind != Kind::kMaze || run->kick_out != 0) return;
    if (request.layer != run->layer) return;
    const MgxfLayerRow* row = Layer(*run, run->layer);
    const std::vector<TilePos> doors = row != nullptr ? Doors(*row) : std::vector<TilePos>{};
    const TilePos* door = At(doors, request.door_index);
    if (door == nullptr) return;
    const TilePos at = World::ObjectOf(player).Tile();
    if (std::max(std::abs(at.x - door->x), std::abs(at.y - door->y)) > kDoorReach) return;
    // A boss's door opens once its boss has fallen.
    if (!run->bosses.empty()) return player.Refuse("The warden bars the way.");
    const auto index = static_cast<size_t>(request.door_index);
    const int lead = run->leads[static_cast<size_t>(run->layer)][index];
    run->found[static_cast<size_t>(run->layer)][index] = lead;
    switch (lead) {
      case MGXF_DOOR_STATUS_TO_NEXT:
        if (run->layer == kHiddenLayer) return MoveTo(*run, run->came_from + 1);
        return MoveTo(*run, run->layer + 1 >= kDoorLayers ? kLordLayer : run->layer + 1);
      case MGXF_DOOR_STATUS_TO_PRVE:
        return MoveTo(*run, std::max(0, run->layer - 1));
      case MGXF_DOOR_STATUS_TO_HIDE:
        run->came_from = run->layer;
        return MoveTo(*run, kHiddenLayer);
      default:
        return MoveTo(*run, run->layer);
    }
  }

  void SendMaze(const TeamRun& run) {
    SCMgxfTeamFbSceneLogicInfo info{.scene_type = static_cast<int>(SceneType::MiGongXianFu),
                                    .time_out_stamp = run.time_out,
                                    .is_finish = run.kick_out != 0 ? 1 : 0,
                                    .is_pass = run.passed ? 1 : 0,
                                    .pass_time_s = static_cast<int>(Now() - run.start),
                                    .mode = run.mode,
                                    .layer = run.layer,
                                    .kill_hide_boos_num = run.killed_hidden,
                                    .kill_end_boss_num = run.killed_lord};
    for (const std::vector<int>& layer : run.found) {
      std::vector<MgxfDoorStatus>& doors = info.door_status_list.emplace_back();
      for (const int status : layer) doors.push_back({status});
    }
    for (Player* player : runs_.Players(run)) player->Send(info);
  }

  // ---- The altar.

  void StartAltar(TeamRun& run, const TeamFbModeRow& row) {
    run.scene_id = kAltarScene;
    run.boss_attr = server_.Rng().Int(0, kAttrTypes - 1);
    World& world = Use<World>();
    for (Player* player : runs_.Players(run)) {
      run.attrs[player->role.role_id] = server_.Rng().Int(0, kAttrTypes - 1);
      world.Teleport(*player, kAltarScene, {}, run.key);
      player->Send(SCSceneFbTimeOut{.time_out = run.time_out});
    }
    if (Place* place = world.FindPlace(kAltarScene, run.key)) {
      Inhabitants& inhabitants = Use<Inhabitants>();
      if (WorldObject* boss = inhabitants.SpawnMonster(*place, row.boss_id, kAltarBossTile)) {
        run.bosses.push_back(boss->obj_id);
      }
      for (const TilePos tile : kWhelpTiles) inhabitants.SpawnMonster(*place, kAltarWhelp, tile);
    }
    SendAltar(run);
  }

  void SendAltar(const TeamRun& run) {
    SCYsjtTeamFbSceneLogicInfo info{.time_out_stamp = run.time_out,
                                    .scene_type = static_cast<int>(SceneType::TeamFB),
                                    .is_finish = run.kick_out != 0 ? 1 : 0,
                                    .is_pass = run.passed ? 1 : 0,
                                    .kill_boss_num = run.killed_bosses,
                                    .pass_time_s = static_cast<int>(Now() - run.start),
                                    .mode = run.mode,
                                    .boss_attr_type = run.boss_attr};
    for (const auto& [role_id, attr] : run.attrs) info.role_attrs.push_back({role_id, attr});
    for (Player* player : runs_.Players(run)) player->Send(info);
  }

  // ---- Both.

  TeamRun* RunOf(const Player& player) { return runs_.RunOf(player.role.role_id); }

  void OnKill(Player& player, const MonsterKill& kill) {
    TeamRun* run = RunOf(player);
    if (run == nullptr || run->kick_out != 0) return;
    Place& place = World::PlaceOf(player);
    if (place.Key() != run->key) return;
    Combat& combat = Use<Combat>();
    const auto fallen = std::erase_if(run->bosses, [&](int obj_id) {
      WorldObject* boss = place.Find(obj_id);
      return boss == nullptr || !combat.IsAlive(*boss);
    });
    if (fallen == 0) return;
    static_cast<void>(kill);
    if (run->kind == Kind::kAltar) {
      run->killed_bosses += static_cast<int>(fallen);
      return Finish(*run, true);
    }
    if (run->layer == kHiddenLayer) {
      run->killed_hidden = 1;
      return SendMaze(*run);
    }
    run->killed_lord = 1;
    Finish(*run, true);
  }

  // The team's members get the rewards of a passed run, and go out a while later.
  void Finish(TeamRun& run, bool passed) {
    if (run.kick_out != 0) return;
    run.passed = passed;
    run.kick_out = Now() + kKickOutSeconds;
    const TeamFbModeRow* row = Mode(run.kind, run.mode);
    std::vector<ItemDataWrapper> rewards;
    if (passed && row != nullptr) {
      for (const auto* reward : {&row->reward_item1, &row->reward_item2, &row->reward_item3}) {
        if (*reward) rewards.push_back(**reward);
      }
    }
    for (Player* player : runs_.Players(run)) {
      player->Send(SCSceneFbTimeOut{.time_out = run.kick_out});
      Use<Bag>().GiveOrKeep(*player, rewards);
    }
    run.kind == Kind::kMaze ? SendMaze(run) : SendAltar(run);
  }

  TeamCopies<TeamRun> runs_;
};

}  // namespace

REGISTER_FEATURE(Teamfb);

}  // namespace corvanth::practice
