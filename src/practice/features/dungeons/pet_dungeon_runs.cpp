/*
 * Takes a player through a level in a private scene, from the entry checks to the reward, and
 * keeps his entries, buys and best stars in saved state. Enter creates the run, and Tick drives
 * it: Advance brings the waves and finds the win, while Lose ends a run that is out of time.
 * OnKill only lowers the count of standing monsters, so a win is noticed at a later tick. A
 * nonzero kick-out time marks a run as ended throughout. Sweep skips the run and goes straight to
 * Reward with the stars already earned.
 */
#include "practice/features/dungeons/pet_dungeon_runs.h"

#include <algorithm>
#include <array>
#include <vector>

#include "practice/core/timed_runs.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"

namespace corvanth::practice {
namespace {

// The levels are the scenes from here on, one per level.
constexpr int kFirstScene = 6129;
constexpr int kLevels = 7;
constexpr int kFreeEntries = 2;
constexpr int64_t kEntryGold = 60;
// Entries that each VIP level may buy a day, as the VIP table gives them.
constexpr std::array<int, 13> kBuysByVip = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
constexpr int kSweepItem = 26440;
constexpr int kSweepItems = 1;
// Role levels that the levels ask for.
constexpr std::array<int, kLevels> kRoleLevels = {150, 180, 210, 240, 270, 300, 330};
constexpr int64_t kPrepareSeconds = 5;
constexpr int kWaves = 5;
constexpr int64_t kWaveSeconds = 10;
constexpr int64_t kRunSeconds = 300;
// A won level keeps the player for its result this long before putting him out.
constexpr int64_t kKickOutSeconds = 5;
// From the end of the preparation, the stars fall at these times.
constexpr int64_t kStarFalls[] = {60, 90, 120};
constexpr int64_t kExpPerLevel = 90'000;
constexpr int64_t kCoinPerLevel = 20'000;
// Each wave gathers about the middle of the hall; the first also leaves a straggler by the door,
// nearer the player but farther from the middle.
constexpr int kWaveMonster = 1012;
constexpr TilePos kWaveTiles[] = {{55, 25}, {53, 23}, {57, 27}};
constexpr TilePos kStragglerTile{40, 29};
constexpr int kCoinSackItem = 22010;
constexpr int kTonicItem = 22011;

// Levels count from 0 here and in the requests; the star list may be shorter than the number of
// levels, so read it through StarsOf.
struct PetFbState {
  static constexpr std::string_view kSaveName = "pet_dungeon";
  int pass_fb_max_level = 0;
  int day_times = 0;
  int buy_times = 0;
  std::vector<int> stars;  // By level, from 0.
  FIELDS(pass_fb_max_level, day_times, buy_times, stars)
  void Init(Role& role) {
    // Three stars on levels 0 to 3 open everything up to level 4, whose 2 stars keep level 5 shut
    // until it is won better.
    if (!role.is_veteran) return;
    pass_fb_max_level = 4;
    stars = {3, 3, 3, 3, 2, 0, 0};
  }
};

// A level beyond the list, or a negative one, counts as never won and gives 0.
int StarsOf(const PetFbState& state, int level) {
  const auto at = static_cast<size_t>(level);
  return level >= 0 && at < state.stars.size() ? state.stars[at] : 0;
}

// A fall counts from its exact second: 59 seconds gives 3 stars, 60 gives 2 and 90 gives 1. The
// floor of 1 means that a win always records at least one star, so 0 can stand for a level not
// won.
int StarsAt(int64_t fought) {
  int stars = 3;
  for (const int64_t fall : kStarFalls) stars -= fought >= fall ? 1 : 0;
  return std::max(stars, 1);
}

// The clamp keeps the index inside the 13 entries: VIP level 15 reads entry 12 and gets 4 buys.
int BuysAllowed(int vip_level) {
  return kBuysByVip[static_cast<size_t>(std::clamp(vip_level, 0, 12))];
}

}  // namespace

int64_t PetDungeonRuns::Now() const { return static_cast<int64_t>(server_.Now()); }

void PetDungeonRuns::SendInfo(Player& player) {
  const PetFbState& state = player.State<PetFbState>();
  player.Send(SCNewPetFbOtherInfo{.pass_fb_max_level = state.pass_fb_max_level,
                                  .day_times = state.day_times,
                                  .buy_times = state.buy_times,
                                  .pass_petfb_star = state.stars});
}

void PetDungeonRuns::OnRequest(Player& player, const CSNewPetFbReq& request) {
  switch (request.req_type) {
    case NEW_PETFB_REQ_TYPE_OTHER_INFO:
      return SendInfo(player);
    case NEW_PETFB_REQ_TYPE_BUY_TIMES:
      return Buy(player);
    case NEW_PETFB_REQ_TYPE_AUTO_FB:
      return Sweep(player, request.param_1);
    default:
      return player.Refuse("Unknown pet dungeon request.");
  }
}

void PetDungeonRuns::Buy(Player& player) {
  PetFbState& state = player.State<PetFbState>();
  Roles& roles = server_.Use<Roles>();
  if (state.buy_times >= BuysAllowed(roles.Vo(player).vip_level)) {
    return player.Refuse("Your VIP level allows no more entries today.");
  }
  // Spending comes after the limit check, so a player who is at his limit is refused without
  // paying.
  if (!roles.Spend(player, Money::kGold, kEntryGold)) return player.Refuse("Not enough gold.");
  ++state.buy_times;
  SendInfo(player);
}

void PetDungeonRuns::Sweep(Player& player, int level) {
  PetFbState& state = player.State<PetFbState>();
  if (level < 0 || level >= kLevels || StarsOf(state, level) == 0) {
    return player.Refuse("Win that level before sweeping it.");
  }
  // Free and bought entries form one pool shared by runs and sweeps: with 1 bought and 2 used, 2 +
  // 1 - 2 leaves 1.
  if (kFreeEntries + state.buy_times - state.day_times <= 0) {
    return player.Refuse("No entries are left today.");
  }
  // Taking the item is the last check, because a refusal after it would cost the player his pass.
  if (!server_.Use<Bag>().Take(player, kSweepItem, kSweepItems)) {
    return player.Refuse("You have no Fairy Sanctum Pass.");
  }
  ++state.day_times;
  // Reward reads only the level and the stars of a run, so a temporary one with those two fields
  // is enough.
  Reward(player, {.level = level, .stars = StarsOf(state, level)}, true);
  SendInfo(player);
}

void PetDungeonRuns::Enter(Player& player, int level) {
  PetFbState& state = player.State<PetFbState>();
  if (level < 0 || level >= kLevels) return player.Refuse("There is no such level.");
  // Level 0 is open from the start; any other needs all three stars on the level before, not
  // merely a win.
  const bool opened = level == 0 || StarsOf(state, level - 1) == 3;
  if (!opened || server_.Use<Roles>().Vo(player).level < kRoleLevels[static_cast<size_t>(level)]) {
    return player.Refuse("That level is not open to you yet.");
  }
  if (kFreeEntries + state.buy_times - state.day_times <= 0) {
    return player.Refuse("No entries are left today.");
  }
  player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = FBCT_PETBEN});
  // The entry is spent on going in, so a lost or abandoned run uses it up too.
  ++state.day_times;
  World& world = server_.Use<World>();
  const int key = world.NewSceneKey();
  world.Teleport(player, kFirstScene + level, {}, key);
  PetRun& run = runs_[&player] = {.level = level, .key = key, .start = Now()};
  player.Send(SCSceneFbTimeOut{.time_out = run.start + kRunSeconds});
  SendScene(player, run);
  SendInfo(player);
}

void PetDungeonRuns::Tick() {
  TickTimedRuns<PetRun>(
      runs_, Now(),
      {.advance = [this](Player& player, PetRun& run) { Advance(player, run); },
       .is_late = [this](const PetRun& run) { return Now() >= run.start + kRunSeconds; },
       .time_up = [this](Player& player) { Lose(player, runs_.at(&player)); },
       .put_out = server_.Use<World>().PutOut()});
}

void PetDungeonRuns::OnKill(Player& player, int monster_id) {
  const auto found = runs_.find(&player);
  if (monster_id != kWaveMonster || found == runs_.end()) return;
  PetRun& run = found->second;
  // Kills after the end are ignored, and the count stays at 0 or above, since Advance takes
  // exactly 0 for a clear hall.
  if (run.kick_out == 0 && run.standing > 0) --run.standing;
}

void PetDungeonRuns::Leave(Player& player) {
  const auto found = runs_.find(&player);
  if (found == runs_.end()) return;
  if (found->second.kick_out == 0) {
    // The run must be marked as ended before the scene is sent, or the client would be told that
    // it still goes on. A run already won or lost has sent its result and is just dropped.
    found->second.kick_out = Now();
    SendScene(player, found->second);
  }
  runs_.erase(found);
}

// The next wave comes at its time, or at once when the hall is clear; the last one down wins.
void PetDungeonRuns::Advance(Player& player, PetRun& run) {
  // The first wave comes a second into the fight, when the panel starts to count it.
  const int64_t fought = Now() - run.start - kPrepareSeconds;
  if (fought <= 0) return;
  // With 2 waves come and monsters still standing, the third is due 20 seconds into the fight.
  // Before the first wave nothing stands, so it is due at once.
  const bool wave_due = run.standing == 0 || fought >= kWaveSeconds * run.waves_come;
  const int stars = StarsAt(fought);
  const bool changed = stars != run.stars || (wave_due && run.waves_come < kWaves);
  run.stars = stars;
  // The wave is brought before the check for a win, so that its monsters are counted. The stars
  // are stored earlier still, because Win records them.
  if (wave_due && run.waves_come < kWaves) BringWave(run);
  if (run.waves_come == kWaves && run.standing == 0) return Win(player, run);
  if (changed) SendScene(player, run);
}

void PetDungeonRuns::BringWave(PetRun& run) {
  ++run.waves_come;
  Place* place = server_.Use<World>().FindPlace(kFirstScene + run.level, run.key);
  if (place == nullptr) return;
  Inhabitants& inhabitants = server_.Use<Inhabitants>();
  std::vector<TilePos> tiles(std::begin(kWaveTiles), std::end(kWaveTiles));
  if (run.waves_come == 1) tiles.push_back(kStragglerTile);
  for (const TilePos tile : tiles) {
    // Only monsters that really spawned are counted. The count adds to what is left of earlier
    // waves, as a wave may come while they still stand: 2 left and 3 new make 5.
    if (inhabitants.SpawnMonster(*place, kWaveMonster, tile)) ++run.standing;
  }
}

void PetDungeonRuns::Win(Player& player, PetRun& run) {
  run.passed = true;
  run.kick_out = Now() + kKickOutSeconds;
  PetFbState& state = player.State<PetFbState>();
  const auto at = static_cast<size_t>(run.level);
  // The list grows to reach the level: a first win on level 2 makes it 3 long, with zeros for
  // levels not yet won. The maximum below keeps a poorer repeat from lowering an earlier result.
  if (state.stars.size() <= at) state.stars.resize(at + 1, 0);
  state.stars[at] = std::max(state.stars[at], run.stars);
  state.pass_fb_max_level = std::max(state.pass_fb_max_level, run.level);
  SendScene(player, run);
  Reward(player, run, false);
  SendInfo(player);
}

// The level's time is up before its last wave fell: the run is lost, and the player goes out.
void PetDungeonRuns::Lose(Player& player, PetRun& run) {
  // There is no pause as after a win: the kick-out time is already due.
  run.kick_out = Now();
  SendScene(player, run);
}

void PetDungeonRuns::SendScene(Player& player, const PetRun& run) {
  const int64_t fight_start = run.start + kPrepareSeconds;
  const bool finished = run.kick_out != 0;
  SCNewPetFbSceneInfo info;
  info.level = run.level;
  info.is_finish = finished ? 1 : 0;
  info.is_pass = run.passed ? 1 : 0;
  info.curr_wave_index = run.waves_come;
  info.max_wave_count = kWaves;
  info.cur_star_num = run.stars;
  info.pass_time_s = static_cast<int>(std::max<int64_t>(0, Now() - fight_start));
  info.kick_out_timestamp = finished ? run.kick_out : run.start + kRunSeconds;
  info.prepare_end_timestamp = fight_start;
  if (run.waves_come < kWaves) {
    info.next_wave_refresh_timestamp = fight_start + kWaveSeconds * run.waves_come;
  }
  info.finish_timestamp = finished ? Now() : run.start + kRunSeconds;
  // Finds the first fall still ahead: 70 seconds into the fight that is the one at 90. An ended
  // run names none.
  for (const int64_t fall : kStarFalls) {
    if (fight_start + fall > Now() && !finished) {
      info.next_star_timestamp = fight_start + fall;
      break;
    }
  }
  player.Send(info);
}

// Deeper levels and more stars pay more.
void PetDungeonRuns::Reward(Player& player, const PetRun& run, bool sweep) {
  // Level 2 won with 3 stars has depth 3, which makes 270000 experience, 60000 coin, 3 sacks and 3
  // tonics.
  const int depth = run.level + 1;
  SCNewPetFbRewarInfo reward{.level = run.level,
                             .is_sweep_fb = sweep ? 1 : 0,
                             .is_pass = 1,
                             .get_exp = kExpPerLevel * depth,
                             .get_coin = kCoinPerLevel * depth,
                             .star_num = run.stars};
  reward.item_list = {{.item_id = kCoinSackItem, .num = depth, .is_bind = 1},
                      {.item_id = kTonicItem, .num = run.stars, .is_bind = 1}};
  // A won run pays a pass for a later sweep.
  if (!sweep) reward.item_list.push_back({.item_id = kSweepItem, .num = kSweepItems, .is_bind = 1});
  reward.item_count = static_cast<int>(reward.item_list.size());
  server_.Use<Bag>().GiveOrKeep(player, reward.item_list);
  player.Send(reward);
}

}  // namespace corvanth::practice
