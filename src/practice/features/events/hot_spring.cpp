// The hot spring, on the home server and on the cross server alike: bathers in the scene, the water
// marked on every bather's record, the player's counters and experience, snowballs and splashes
// that daze their target for a while, pairs that form and end, and the elimination game: grids,
// kills that clear lines, and the game's record. Abroad, every message goes as the cross server's
// twin.

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "practice/features/arenas/cross_server.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/activities.h"
#include "practice/features/events/calendar.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/hot_spring.h"
#include "protocol/role.h"

namespace corvanth::practice {
namespace {

constexpr int kScene = 6111;
constexpr TilePos kHomeEntry{42, 24};
constexpr TilePos kCrossEntry{52, 92};
constexpr int kOpenSeconds = 30 * 60;
constexpr int kDayMostTimes = 5;  // Of each counted action.
constexpr double kDazeSeconds = 4;
constexpr double kExpSeconds = 10;
constexpr int64_t kExpPerPeriod = 12000;
constexpr double kBotActionSeconds = 9;
constexpr int kInWaterBit = 1;
constexpr int kSnowDazedBit = 2;
constexpr int kHotWaterDazedBit = 4;
// Where the spring's water lies in 6111, as an ellipse in tiles; it matches the map's pool.
constexpr Vec2 kPoolCentre{61, 52};
constexpr Vec2 kPoolRadii{22, 15};
// Bathers: four in the water, two of them a pair; two on the snow by the home entrance; and two
// who keep up a snowball fight of their own in the far corner.
constexpr TilePos kBathers[] = {{52, 50}, {56, 56}, {66, 48}, {72, 54},
                                {40, 30}, {48, 28}, {14, 90}, {20, 96}};
constexpr size_t kFirstPaired = 0;
constexpr size_t kFirstFighter = 6;

bool InPool(Vec2 position) {
  const Vec2 off = position - kPoolCentre;
  const double x = off.x / kPoolRadii.x;
  const double y = off.y / kPoolRadii.y;
  return x * x + y * y <= 1;
}

// The day's counts; a new day starts them again.
struct SpringCounters {
  static constexpr std::string_view kSaveName = "hot_spring";
  int open_day = 0;  // The calendar's day that the counts are of.
  int snow_times = 0;
  int intimidation_times = 0;
  int64_t total_exp = 0;
  FIELDS(open_day, snow_times, intimidation_times, total_exp)

  // The veteran has had most of a day's fun already: one more snowball uses the last.
  void Init(Role& role, Server& server) {
    open_day = server.Use<Calendar>().OpenDay();
    if (!role.is_veteran) return;
    snow_times = kDayMostTimes - 1;
    intimidation_times = 2;
    total_exp = 86'400;
  }
};

// The elimination game: nine monsters, each a type from 1 to 5; a line of three of one type is
// cleared, scored and refilled, and a refill that makes a line again clears it in turn.
constexpr int kGameCells = 9;
constexpr int kMonsterTypes = 5;
constexpr int kGamesADay = 5;
constexpr int kGameSeconds = 600;
constexpr int64_t kScorePerCell = 100;
constexpr int kMostChainedClears = 3;
constexpr std::array<std::array<int, 3>, 8> kGameLines = {
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};

using Grid = std::vector<int>;

// The cells of every line of one type; none when no line is.
std::vector<int> ClearedCells(const Grid& grid) {
  std::vector<int> cells;
  for (const auto& line : kGameLines) {
    if (grid[line[0]] != grid[line[1]] || grid[line[1]] != grid[line[2]]) continue;
    for (const int cell : line) {
      if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
    }
  }
  return cells;
}

// The scores, and the games played on the calendar's day `open_day`; a game that runs across
// midnight plays on.
struct SpringGame {
  static constexpr std::string_view kSaveName = "hot_spring_game";
  int open_day = 0;
  int64_t total_score = 0;
  int64_t got_score = 0;
  int play_times = 0;
  int64_t cur_game_end_time = 0;
  std::vector<int> grid;  // Of the running game.
  FIELDS(open_day, total_score, got_score, play_times, cur_game_end_time, grid)

  void Init(Role&, Server& server) { open_day = server.Use<Calendar>().OpenDay(); }
};

}  // namespace

class HotSpring : public Feature {
 public:
  explicit HotSpring(Server& server) : Feature(server) {
    On<CSHotspringAction>(
        [this](Player& player, const CSHotspringAction& request) { Act(player, request); });
    On<KFCSHotspringAction>(
        [this](Player& player, const KFCSHotspringAction& request) { Act(player, request); });
    On<CSHotspringRefreshMonster>([this](Player& player, const CSHotspringRefreshMonster& request) {
      PlayGame(player, request);
    });
    scope_ += Use<Activities>().entries.Register(
        ACTIVITY_TYPE::HOTSPRING,
        [this](Player& player, int) { Use<World>().Teleport(player, kScene, kHomeEntry); });
    scope_ += Use<CrossServer>().grounds.Register(
        ACTIVITY_TYPE::KF_HOTSPRING,
        [this](Player& player, int) { Use<World>().Teleport(player, kScene, kCrossEntry); });
    scope_ += Use<World>().arrived.Connect([this](Player& player) { OnArrive(player); });
    // Bathers at the spring see their day's counts start again.
    scope_ += Use<Calendar>().day_passed.Connect([this] {
      for (Player* player : server_.Players()) {
        if (World::PlaceOf(*player).SceneId() != kScene) continue;
        SendCounters(*player);
        SendGameRecord(*player);
      }
    });
    // "hotspring:open|cross|close" the home form, the cross form, or both closed;
    // "hotspring:pair" pairs the player with the nearest bather; "hotspring:snowed" dazes it.
    OnGm("hotspring", [this](Player& player, const GmArguments& words) { Gm(player, words); });
  }

  void OnTick(double elapsed) override {
    LeadOutAtClose();
    for (Place* place : Use<World>().LivePlaces()) {
      if (place->SceneId() != kScene) continue;
      MarkWater(*place);
      PayExperience(*place, elapsed);
      BotsAct(*place);
    }
  }

 private:
  static int ObjIdOf(Player& player) { return World::ObjectOf(player).obj_id; }

  // When the spring closes, its bathers go back to the open world.
  void LeadOutAtClose() {
    Activities& activities = Use<Activities>();
    const bool open = activities.IsOpen(ACTIVITY_TYPE::HOTSPRING) ||
                      activities.IsOpen(ACTIVITY_TYPE::KF_HOTSPRING);
    const bool closing = was_open_ && !open;
    was_open_ = open;
    if (!closing) return;
    std::vector<Player*> bathers;
    for (Player* player : server_.Players()) {
      if (World::PlaceOf(*player).SceneId() == kScene) bathers.push_back(player);
    }
    for (Player* player : bathers) Use<World>().ReturnToOpenWorld(*player);
  }

  // The player's counts of today: those of an earlier day are gone.
  SpringCounters& Counters(Player& player) {
    SpringCounters& counters = player.State<SpringCounters>();
    const int today = Use<Calendar>().OpenDay();
    if (counters.open_day != today) counters = {.open_day = today};
    return counters;
  }

  SpringGame& Game(Player& player) {
    SpringGame& game = player.State<SpringGame>();
    const int today = Use<Calendar>().OpenDay();
    if (game.open_day != today) {
      game.open_day = today;
      game.play_times = 0;
    }
    return game;
  }

  bool IsAbroad(const Player& player) { return Use<CrossServer>().IsAbroad(player); }

  void Gm(Player& player, const GmArguments& words) {
    const std::string what = words.Word(0);
    Activities& activities = Use<Activities>();
    if (what == "open") return activities.ForceOpen(ACTIVITY_TYPE::HOTSPRING, kOpenSeconds);
    if (what == "cross") return activities.ForceOpen(ACTIVITY_TYPE::KF_HOTSPRING, kOpenSeconds);
    if (what == "close") {
      activities.ForceOpen(ACTIVITY_TYPE::HOTSPRING, 0);
      return activities.ForceOpen(ACTIVITY_TYPE::KF_HOTSPRING, 0);
    }
    if (what == "pair") {
      WorldObject* bather = NearestBather(player);
      if (!bather) return player.Refuse("Nobody bathes here.");
      return FormPair(World::PlaceOf(player), ObjIdOf(player), bather->obj_id);
    }
    if (what == "snowed") return Daze(World::PlaceOf(player), ObjIdOf(player), kSnowDazedBit);
    player.Refuse("hotspring takes open, cross, close, pair or snowed.");
  }

  void OnArrive(Player& player) {
    Place& place = World::PlaceOf(player);
    if (place.SceneId() != kScene) return;
    if (!bathers_placed_.contains(place.Key())) PlaceBathers(place);
    SendCounters(player);
    SendGameRecord(player);
    const SpringGame& game = Game(player);
    if (server_.Now() < static_cast<double>(game.cur_game_end_time)) SendGrid(player, game.grid);
    std::vector<HotspringPair> pairs;
    for (const auto& [first, second] : pairs_) pairs.push_back({first, second});
    if (!pairs.empty()) SendPairs(player, {.is_cancel_shuangxiu = 0, .shuangxiu_list = pairs});
  }

  void PlaceBathers(Place& place) {
    bathers_placed_.insert({place.Key(), true});
    std::vector<int> ids;
    for (size_t k = 0; k < std::size(kBathers); ++k) {
      RoleVo vo = MakeBot(static_cast<int>(70 + k));
      vo.mount_appeid = 0;
      vo.multi_mount_res_id = -1;
      vo.special_param = InPool(CenterOf(kBathers[k])) ? kInWaterBit : 0;
      ids.push_back(Use<World>().Spawn(place, vo, kBathers[k]).obj_id);
    }
    pairs_[ids[kFirstPaired]] = ids[kFirstPaired + 1];
    fighters_[place.Key()] = {ids[kFirstFighter], ids[kFirstFighter + 1]};
  }

  WorldObject* NearestBather(Player& player) {
    const Vec2 at = World::ObjectOf(player).position;
    WorldObject* nearest = nullptr;
    for (auto& [obj_id, object] : World::PlaceOf(player).Objects()) {
      if (!object.As<RoleVo>() || IsPaired(obj_id)) continue;
      if (!nearest || Distance(object.position, at) < Distance(nearest->position, at))
        nearest = &object;
    }
    return nearest;
  }

  bool IsPaired(int obj_id) const {
    return std::ranges::any_of(
        pairs_, [&](const auto& pair) { return pair.first == obj_id || pair.second == obj_id; });
  }

  template <typename Request>
  void Act(Player& player, const Request& request) {
    Place& place = World::PlaceOf(player);
    if (place.SceneId() != kScene) return player.Refuse("You are not at the hot spring.");
    WorldObject* target = place.Find(request.target_id);
    const int self = ObjIdOf(player);
    switch (request.action_type) {
      case HOTSPRING_ACTION_TYPE_SHUANGXIU:
        if (!target || IsPaired(self) || IsPaired(target->obj_id))
          return player.Refuse("They cannot pair with you now.");
        Broadcast(place, SCHotspringActionBroadcast{self, target->obj_id, request.action_type});
        return FormPair(place, self, target->obj_id);
      case HOTSPRING_ACTION_TYPE_SNOW:
      case HOTSPRING_ACTION_TYPE_INTIMIDATION:
        return Throw(player, place, target, request.action_type);
      case HOTSPRING_ACTION_TYPE_DISMISS_SHUANGXIU:
        return EndPairOf(place, self);
      default:
        return player.Refuse("There is no such action.");
    }
  }

  void Throw(Player& player, Place& place, WorldObject* target, int action_type) {
    if (!target) return player.Refuse("There is nobody there.");
    SpringCounters& counters = Counters(player);
    const bool is_snow = action_type == HOTSPRING_ACTION_TYPE_SNOW;
    int& used = is_snow ? counters.snow_times : counters.intimidation_times;
    if (used >= kDayMostTimes) return player.Refuse("You have none left today.");
    ++used;
    Broadcast(place, SCHotspringActionBroadcast{ObjIdOf(player), target->obj_id, action_type});
    Daze(place, target->obj_id, is_snow ? kSnowDazedBit : kHotWaterDazedBit);
    SendCounters(player);
  }

  void Daze(Place& place, int obj_id, int bit) {
    dazed_[obj_id] = {.bit = bit, .until = server_.Now() + kDazeSeconds};
    MarkOne(place, obj_id);
  }

  void FormPair(Place& place, int first, int second) {
    pairs_[first] = second;
    for (WorldObject* object : {place.Find(first), place.Find(second)}) {
      if (object) place.Stop(*object);
    }
    Broadcast(place, SCHotspringShuangxiuInfo{.is_cancel_shuangxiu = 0,
                                              .shuangxiu_list = {{first, second}}});
  }

  void EndPairOf(Place& place, int obj_id) {
    for (auto pair = pairs_.begin(); pair != pairs_.end(); ++pair) {
      if (pair->first != obj_id && pair->second != obj_id) continue;
      const HotspringPair ended{pair->first, pair->second};
      pairs_.erase(pair);
      return Broadcast(
          place, SCHotspringShuangxiuInfo{.is_cancel_shuangxiu = 1, .shuangxiu_list = {ended}});
    }
  }

  // The marks each bather carries: in the water, and dazed until when.
  int MarksOf(WorldObject& object) {
    int marks = InPool(object.position) ? kInWaterBit : 0;
    const auto daze = dazed_.find(object.obj_id);
    if (daze != dazed_.end() && server_.Now() < daze->second.until) marks |= daze->second.bit;
    return marks;
  }

  RoleVo* RecordOf(WorldObject& object) {
    return object.player ? &Use<Roles>().Vo(*object.player) : object.As<RoleVo>();
  }

  void MarkOne(Place& place, int obj_id) {
    WorldObject* object = place.Find(obj_id);
    RoleVo* vo = object ? RecordOf(*object) : nullptr;
    if (!vo) return;
    const int marks = MarksOf(*object);
    if (vo->special_param == marks) return;
    vo->special_param = marks;
    place.Broadcast(SCSpecialParamChange{.obj_id = obj_id, .special_param1 = marks});
  }

  void MarkWater(Place& place) {
    // A pair ends with either of its bathers gone.
    std::erase_if(pairs_, [&](const auto& pair) {
      return !place.Find(pair.first) || !place.Find(pair.second);
    });
    std::vector<int> ids;
    for (auto& [obj_id, object] : place.Objects()) ids.push_back(obj_id);
    for (const int obj_id : ids) MarkOne(place, obj_id);
  }

  void PayExperience(Place& place, double elapsed) {
    exp_clock_ += elapsed;
    if (exp_clock_ < kExpSeconds) return;
    exp_clock_ = 0;
    for (Player* player : place.Players()) {
      SpringCounters& counters = Counters(*player);
      const bool paired = IsPaired(ObjIdOf(*player));
      counters.total_exp += paired ? kExpPerPeriod * 3 / 2 : kExpPerPeriod;
      SendCounters(*player);
    }
  }

  // Now and then one of the two fighters hits the other, turn about.
  void BotsAct(Place& place) {
    if (server_.Now() < next_bot_action_) return;
    next_bot_action_ = server_.Now() + kBotActionSeconds;
    const auto fighters = fighters_.find(place.Key());
    if (fighters == fighters_.end()) return;
    auto& [thrower, target] = fighters->second;
    if (!place.Find(thrower) || !place.Find(target)) return;
    Broadcast(place, SCHotspringActionBroadcast{thrower, target, HOTSPRING_ACTION_TYPE_SNOW});
    Daze(place, target, kSnowDazedBit);
    std::swap(thrower, target);
  }

  void SendCounters(Player& player) {
    const SpringCounters& counters = Counters(player);
    SCHotspringPlayerInfo info{.snow_times = counters.snow_times,
                               .intimidation_times = counters.intimidation_times,
                               .snow_cd_time = 0,
                               .intimidation_cd_time = 0,
                               .total_exp = counters.total_exp};
    if (IsAbroad(player)) return player.Send(KFSCHotspringPlayerInfo{info});
    player.Send(info);
  }

  // ---- The elimination game ----

  void PlayGame(Player& player, const CSHotspringRefreshMonster& request) {
    if (World::PlaceOf(player).SceneId() != kScene)
      return player.Refuse("You are not at the hot spring.");
    SpringGame& game = Game(player);
    const bool running = server_.Now() < static_cast<double>(game.cur_game_end_time);
    if (request.is_start_game_req == 1) return StartGame(player, game, running);
    if (!running) return player.Refuse("No game is running.");
    const int cell = request.monster_index;
    Grid& grid = game.grid;
    if (cell < 0 || cell >= kGameCells || grid.size() != kGameCells)
      return player.Refuse("There is no such monster.");
    grid[cell] = server_.Rng().Int(1, kMonsterTypes);
    ClearLines(player, game, grid);
  }

  void StartGame(Player& player, SpringGame& game, bool running) {
    if (running) return player.Refuse("A game is running already.");
    if (game.play_times >= kGamesADay) return player.Refuse("No games are left today.");
    ++game.play_times;
    game.cur_game_end_time = static_cast<int64_t>(server_.Now()) + kGameSeconds;
    game.grid = FreshGrid();
    SendGrid(player, game.grid);
    SendGameRecord(player);
  }

  // A grid that holds no line yet.
  Grid FreshGrid() {
    Grid grid(kGameCells);
    do {
      for (int& type : grid) type = server_.Rng().Int(1, kMonsterTypes);
    } while (!ClearedCells(grid).empty());
    return grid;
  }

  // Each clear goes as a grid with its cells at 0, then the refilled grid.
  void ClearLines(Player& player, SpringGame& game, Grid& grid) {
    for (int clears = 0; clears < kMostChainedClears; ++clears) {
      const std::vector<int> cells = ClearedCells(grid);
      if (cells.empty()) break;
      for (const int cell : cells) grid[cell] = 0;
      SendGrid(player, grid);
      const int64_t score = kScorePerCell * static_cast<int64_t>(cells.size());
      game.total_score += score;
      game.got_score += score;
      for (const int cell : cells) grid[cell] = server_.Rng().Int(1, kMonsterTypes);
    }
    // A chain that would go on past the last clear is broken up.
    if (!ClearedCells(grid).empty()) grid = FreshGrid();
    SendGrid(player, grid);
    SendGameRecord(player);
  }

  void SendGrid(Player& player, const Grid& grid) {
    const SCHotspringMonsterInfo info{.monster_list = grid};
    if (IsAbroad(player)) return player.Send(KFSCHotspringMonsterInfo{info});
    player.Send(info);
  }

  void SendGameRecord(Player& player) {
    const SpringGame& game = Game(player);
    const SCHotspringGameRecord record{.total_score = game.total_score,
                                       .got_score = game.got_score,
                                       .play_times = game.play_times,
                                       .cur_game_end_time = game.cur_game_end_time};
    if (IsAbroad(player)) return player.Send(KFSCHotspringGameRecord{record});
    player.Send(record);
  }

  void SendPairs(Player& player, const SCHotspringShuangxiuInfo& info) {
    if (IsAbroad(player)) return player.Send(KFSCHotspringShuangxiuInfo{info});
    player.Send(info);
  }

  // Each player hears the form of the server it plays on.
  void Broadcast(Place& place, const SCHotspringActionBroadcast& broadcast) {
    for (Player* player : place.Players()) {
      if (IsAbroad(*player)) {
        player->Send(KFSCHotspringActionBroadcast{broadcast});
      } else {
        player->Send(broadcast);
      }
    }
  }

  void Broadcast(Place& place, const SCHotspringShuangxiuInfo& info) {
    for (Player* player : place.Players()) SendPairs(*player, info);
  }

  struct DazeMark {
    int bit = 0;
    double until = 0;
  };

  std::map<int, bool> bathers_placed_;           // By scene key.
  std::map<int, int> pairs_;                     // First role's object id to the second's.
  std::map<int, std::pair<int, int>> fighters_;  // By scene key: who throws next, and at whom.
  std::map<int, DazeMark> dazed_;
  double exp_clock_ = 0;
  bool was_open_ = false;
  double next_bot_action_ = 0;
};

REGISTER_FEATURE(HotSpring);

}  // namespace corvanth::practice
