/*
 * Runs each player's climb through the tower, with one Run per player in runs_. Enter opens a
 * scene under a fresh key and StartFloor resets the run for a floor; Tick then drives Advance,
 * which waits out the preparation, spawns the thralls and lowers the stars as time passes. OnKill
 * counts the thralls down until the gods spawn, then the gods until the floor is won. Finish
 * settles a win or a timeout by setting next_floor to climb on or kick_out to stop. While both are
 * 0 the floor is being fought, and only then do OnKill, Clear and ShortenClock act.
 */
#include "practice/features/dungeons/god_tower_runs.h"

#include <algorithm>
#include <vector>

#include "framework/tables/zhu_shen_ta_table.h"
#include "practice/core/timed_runs.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/common_struct.h"
#include "protocol/day_counter.h"
#include "protocol/fuben_panel.h"
#include "protocol/scene_exit.h"

namespace corvanth::practice {
namespace {

constexpr int kSpiritItem = 90595;
constexpr int kFullStars = 3;
// Where the gods stand, and the ring of thralls around them.
constexpr TilePos kGodTile{46, 29};
constexpr TilePos kThrallTiles[] = {{38, 27}, {54, 27}, {38, 31}, {54, 31}, {42, 24},
                                    {50, 24}, {42, 34}, {50, 34}, {34, 29}, {58, 29}};
constexpr TilePos kSecondGodTile{50, 29};
// The veteran has cleared the first 25 floors, as far as his enchanting has come.
constexpr int kVeteranPassed = 25;

// Floors passed, the best stars of each, from floor 0.
struct GodTowerState {
  static constexpr std::string_view kSaveName = "god_tower";
  int max_pass_level = -1;  // The highest floor passed, from 0; -1 for none.
  std::vector<int> stars;
  FIELDS(max_pass_level, stars)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    max_pass_level = kVeteranPassed - 1;
    // This groups as (floor % 4) / 3, which is 1 only on the last floor of each four: floors 0 to
    // 2 get 3 stars, floor 3 gets 2, floor 4 gets 3 again.
    for (int floor = 0; floor < kVeteranPassed; ++floor) stars.push_back(3 - floor % 4 / 3);
  }
};

const KillGodFbTable::Other& SettingsOf(const KillGodFbTable& table) { return table.other; }

// Matches on the level value, not the row's position. Null means the table has no such floor,
// which Finish also uses to tell that the top is reached.
const KillGodFbTable::Level* FloorOf(const KillGodFbTable& table, int floor) {
  for (const KillGodFbTable::Level& row : table.level) {
    if (row.level == floor) return &row;
  }
  return nullptr;
}

Place* PlaceOf(World& world, const KillGodFbTable::Level* row, int key) {
  return row != nullptr ? world.FindPlace(row->scene_id, key) : nullptr;
}

// The amount comes from the first entry of the floor's show_list that holds the spirit item, or is
// 0 when none does.
int64_t SpiritOf(const KillGodFbTable::Level& row) {
  for (const ItemDataWrapper& item : row.show_list) {
    if (item.item_id == kSpiritItem) return item.num;
  }
  return 0;
}

}  // namespace

GodTowerRuns::GodTowerRuns(Server& server) : server_(server) {}

int64_t GodTowerRuns::Now() const { return static_cast<int64_t>(server_.Now()); }

void GodTowerRuns::SendInfo(Player& player) {
  const GodTowerState& state = player.State<GodTowerState>();
  player.Send(SCKillGodTowerInfo{.max_pass_level = state.max_pass_level,
                                 .kill_god_tower_fb_star_num = state.stars});
}

void GodTowerRuns::OnCommonOperate(Player& player, const CSReqCommonOpreate& request) {
  if (request.operate_type == COMMON_OPERATE_TYPE::COT_ZHUSHENTA_FB_INFO_REQ) SendInfo(player);
}

// The floor after the highest passed; the top floor again once it is passed.
void GodTowerRuns::Enter(Player& player) {
  const KillGodFbTable& table = server_.Table<KillGodFbTable>();
  const KillGodFbTable::Other& settings = SettingsOf(table);
  if (runs_.contains(&player)) return player.Refuse("You are already in the tower.");
  DayCounters& counters = server_.Use<DayCounters>();
  if (counters.Get(player, DAYCOUNT_ID_KILLGODTOWER_FB_ENTER_TIMES) >= settings.everyday_times) {
    return player.Refuse("No climbs are left today.");
  }
  // Floors count from 0, so a cengshu_max of 10 makes 9 the top. A newcomer's -1 leads to floor 0,
  // and a player who has passed floor 9 is clamped back to 9.
  const int top = std::max(0, settings.cengshu_max - 1);
  const int floor = std::clamp(player.State<GodTowerState>().max_pass_level + 1, 0, top);
  const KillGodFbTable::Level* row = FloorOf(table, floor);
  if (row == nullptr) return player.Refuse("That floor of the tower is sealed.");
  World& world = server_.Use<World>();
  const int key = world.NewSceneKey();
  if (!world.Teleport(player, row->scene_id, {}, key)) return player.Refuse("The tower is shut.");
  player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = ZHUSHENTA_FB});
  // Counted only once the teleport has worked, so a refused entry costs no climb. Floors reached
  // later through StartFloor add nothing, so the whole climb counts once.
  counters.Add(player, DAYCOUNT_ID_KILLGODTOWER_FB_ENTER_TIMES);
  Run& run = runs_[&player] = {.key = key};
  StartFloor(player, run, floor);
}

void GodTowerRuns::StartFloor(Player& player, Run& run, int floor) {
  const KillGodFbTable& table = server_.Table<KillGodFbTable>();
  const KillGodFbTable::Level* row = FloorOf(table, floor);
  if (row == nullptr) return;
  // The key and floors_won are read from the old run before it is overwritten, so they outlast the
  // floor. Fields not named here, such as the monster list and the spawned flag, fall back to
  // their defaults. At least one god is always owed, even where the table says 0.
  run = {.floor = floor,
         .key = run.key,
         .start = Now(),
         .thralls_left = row->com_monster_num,
         .gods_left = std::max(1, row->boss_count),
         .floors_won = run.floors_won};
  player.Send(SCSceneFbTimeOut{.time_out = run.start + SettingsOf(table).fb_time_s});
  SendFloor(player, run);
}

int64_t GodTowerRuns::PrepareEnd(const Run& run) const {
  return run.start + SettingsOf(server_.Table<KillGodFbTable>()).prepare_time_s;
}

// Three stars for a quick win, then one fewer after each span of the settings, down to none.
int GodTowerRuns::StarsAt(const Run& run) const {
  // With spans of 60, 30 and 30 seconds, 59 seconds of fighting still give 3 stars, 60 give 2, 90
  // give 1 and 120 give none. Before the preparation ends the time fought is negative, which
  // counts as 3.
  const KillGodFbTable::Other& settings = SettingsOf(server_.Table<KillGodFbTable>());
  const int64_t fought = Now() - PrepareEnd(run);
  int64_t until = settings.three_star_time_s;
  int stars = kFullStars;
  for (const int span : {settings.two_star_time_s, settings.one_star_time_s, 0}) {
    if (fought < until) return stars;
    --stars;
    until += span;
  }
  return 0;
}

int64_t GodTowerRuns::NextStarFall(const Run& run) const {
  // Walks the same boundaries as StarsAt, so the two must change together. Returns the first one
  // still ahead, or 0 once the last star has fallen.
  const KillGodFbTable::Other& settings = SettingsOf(server_.Table<KillGodFbTable>());
  int64_t at = PrepareEnd(run);
  for (const int span :
       {settings.three_star_time_s, settings.two_star_time_s, settings.one_star_time_s}) {
    at += span;
    if (at > Now()) return at;
  }
  return 0;
}

void GodTowerRuns::Tick() {
  TickTimedRuns<Run>(runs_, Now(),
                     {.advance = [this](Player& player, Run& run) { Advance(player, run); },
                      .put_out = server_.Use<World>().PutOut()});
}

void GodTowerRuns::Advance(Player& player, Run& run) {
  const KillGodFbTable::Other& settings = SettingsOf(server_.Table<KillGodFbTable>());
  // next_floor is a time, not a floor number. It is checked before the time limit so that a floor
  // already won cannot run out of time during the wait.
  if (run.next_floor != 0) {
    if (Now() >= run.next_floor) StartFloor(player, run, run.floor + 1);
    return;
  }
  if (Now() >= run.start + settings.fb_time_s) return Finish(player, run, false);
  if (Now() < PrepareEnd(run)) return;
  if (!run.spawned) {
    SpawnThralls(run);
    // With no thralls on the floor no kill would ever call the gods, so they come at once.
    if (run.thralls_left <= 0) SpawnGods(player, run);
  }
  if (const int stars = StarsAt(run); stars != run.stars) {
    run.stars = stars;
    SendFloor(player, run);
  }
}

void GodTowerRuns::Spawn(Run& run, int monster_id, TilePos tile) {
  const KillGodFbTable::Level* row = FloorOf(server_.Table<KillGodFbTable>(), run.floor);
  Place* place = PlaceOf(server_.Use<World>(), row, run.key);
  // A monster id of 0 in the table means there is nothing to spawn.
  if (place == nullptr || monster_id == 0) return;
  if (WorldObject* monster = server_.Use<Inhabitants>().SpawnMonster(*place, monster_id, tile)) {
    run.monsters.push_back(monster->obj_id);
  }
}

void GodTowerRuns::SpawnThralls(Run& run) {
  // Set before the row is looked up, so that Advance tries this only once per floor.
  run.spawned = true;
  const KillGodFbTable::Level* row = FloorOf(server_.Table<KillGodFbTable>(), run.floor);
  if (row == nullptr) return;
  const auto spawn = [&](int monster_id, int count) {
    for (int n = 0; n < count; ++n) {
      // The tiles are reused in turn: with ten of them, the eleventh monster shares the first
      // one's tile. Each call starts again from the first tile.
      Spawn(run, monster_id, kThrallTiles[static_cast<size_t>(n) % std::size(kThrallTiles)]);
    }
  };
  spawn(row->com_monster_id, row->com_monster_num);
  // The gate's sentries stand with the thralls, but the floor does not count them.
  spawn(row->monster_id, row->monster_count);
}

void GodTowerRuns::SpawnGods(Player& player, Run& run) {
  run.gods_up = true;
  const KillGodFbTable::Level* row = FloorOf(server_.Table<KillGodFbTable>(), run.floor);
  if (row == nullptr) return;
  Spawn(run, row->boss_id_1, kGodTile);
  if (row->boss_count > 1) Spawn(run, row->boss_id_2, kSecondGodTile);
  SendFloor(player, run, true);
}

void GodTowerRuns::ClearMonsters(const Run& run) {
  const KillGodFbTable::Level* row = FloorOf(server_.Table<KillGodFbTable>(), run.floor);
  Place* place = PlaceOf(server_.Use<World>(), row, run.key);
  if (place == nullptr) return;
  // Monsters already slain may be gone from the place, so each id is looked up before it is
  // removed.
  for (const int obj_id : run.monsters) {
    if (place->Find(obj_id) != nullptr) place->Remove(obj_id);
  }
}

void GodTowerRuns::OnKill(Player& player, int monster_id) {
  const auto found = runs_.find(&player);
  if (found == runs_.end() || found->second.kick_out != 0 || found->second.next_floor != 0) return;
  Run& run = found->second;
  const KillGodFbTable::Level* row = FloorOf(server_.Table<KillGodFbTable>(), run.floor);
  if (row == nullptr) return;
  // Thralls count only until the gods are up, and gods only after. The count of 0 is sent before
  // SpawnGods sends its own update.
  if (!run.gods_up && monster_id == row->com_monster_id) {
    run.thralls_left = std::max(0, run.thralls_left - 1);
    SendFloor(player, run);
    if (run.thralls_left == 0) SpawnGods(player, run);
    return;
  }
  if (run.gods_up && (monster_id == row->boss_id_1 || monster_id == row->boss_id_2)) {
    ++run.gods_slain;
    if (--run.gods_left <= 0) return Finish(player, run, true);
    SendFloor(player, run);
  }
}

void GodTowerRuns::Clear(Player& player) {
  const auto found = runs_.find(&player);
  if (found == runs_.end() || found->second.kick_out != 0 || found->second.next_floor != 0) return;
  // Counts the gods still owed as slain, so the client sees the full number, and at least 1.
  found->second.gods_slain = std::max(1, found->second.gods_left + found->second.gods_slain);
  // Worked out afresh, since Advance refreshes the stars only on a tick after the preparation.
  found->second.stars = StarsAt(found->second);
  ClearMonsters(found->second);
  Finish(player, found->second, true);
}

void GodTowerRuns::ShortenClock(Player& player, int seconds_left) {
  const auto found = runs_.find(&player);
  if (found == runs_.end() || found->second.kick_out != 0 || found->second.next_floor != 0) return;
  Run& run = found->second;
  const int fb_time_s = SettingsOf(server_.Table<KillGodFbTable>()).fb_time_s;
  // The deadline is start plus fb_time_s, so it is moved by shifting the start back. With a limit
  // of 300, a start of 950 and 30 seconds left at 1000, the start becomes 730 and the deadline
  // 1030. The min keeps the clock from ever being lengthened. Preparation and stars hang on the
  // same start, so they move too.
  run.start = std::min(run.start, Now() + std::max(0, seconds_left) - fb_time_s);
  player.Send(SCSceneFbTimeOut{.time_out = run.start + fb_time_s});
  SendFloor(player, run);
}

void GodTowerRuns::Leave(Player& player) {
  const auto found = runs_.find(&player);
  if (found == runs_.end()) return;
  const Run& run = found->second;
  // A run that is already waiting has had its result from Finish, so only a floor still being
  // fought is reported as failed.
  if (run.kick_out == 0 && run.next_floor == 0) {
    player.Send(SCKillGodTowerSceneInfo{.is_show_view = 1, .is_pass = 0});
  }
  runs_.erase(found);
}

// A floor won leads on to the one above after the wait, unless it was the top or the climb has
// gone up as far as one climb may; anything else ends the climb.
void GodTowerRuns::Finish(Player& player, Run& run, bool passed) {
  const KillGodFbTable& table = server_.Table<KillGodFbTable>();
  const KillGodFbTable::Other& settings = SettingsOf(table);
  const KillGodFbTable::Level* row = FloorOf(table, run.floor);
  const int64_t after_wait = Now() + settings.kick_time_s;
  // A win is worth at least one star, even after the last has fallen by the clock.
  run.stars = passed ? std::max(1, run.stars) : 0;
  SCKillGodTowerSceneInfo result{.is_show_view = 1, .is_pass = passed ? 1 : 0};
  if (passed && row != nullptr) {
    GodTowerState& state = player.State<GodTowerState>();
    const auto at = static_cast<size_t>(run.floor);
    // Floors without an entry yet are filled with 0, which keeps the index equal to the floor
    // number. Below, a worse repeat of a floor never lowers its stars or the highest floor.
    if (state.stars.size() <= at) state.stars.resize(at + 1, 0);
    state.stars[at] = std::max(state.stars[at], run.stars);
    state.max_pass_level = std::max(state.max_pass_level, run.floor);
    result.star_num = run.stars;
    result.lingli = SpiritOf(*row);
    server_.Use<Bag>().GiveOrKeep(player, row->reward_item);
    server_.Use<Bag>().GiveOrKeep(player, kSpiritItem, result.lingli);
    ++run.floors_won;
  }
  // floors_won already includes this win: with a limit of 3, the third win ends the climb. The
  // chosen time must be set before SendFloor, which reads both to see whether the fight is over.
  const bool goes_on = passed && FloorOf(table, run.floor + 1) != nullptr &&
                       run.floors_won < settings.enter_next_layer_times;
  (goes_on ? run.next_floor : run.kick_out) = after_wait;
  if (goes_on) result.enter_next_timestamp = after_wait;
  SendFloor(player, run);
  player.Send(result);
  if (passed) SendInfo(player);
}

void GodTowerRuns::SendFloor(Player& player, const Run& run, bool show_boss_skill) {
  SCKillGodTwoerFBInfo info;
  info.level = run.floor;
  info.prepare_end_timestamp = PrepareEnd(run);
  info.cur_star_num = run.stars;
  const bool fighting = run.kick_out == 0 && run.next_floor == 0;
  info.next_star_timestamp = fighting ? NextStarFall(run) : 0;
  // The two counts run opposite ways: thralls are sent as the number left, gods as the number
  // slain.
  info.monster_count = run.thralls_left;
  info.boss_count = run.gods_slain;
  info.show_boss_skill = show_boss_skill ? 1 : 0;
  info.kick_out_timestamp = run.kick_out;
  player.Send(info);
}

}  // namespace corvanth::practice
