/*
 * Runs dungeons fought in up to two waves, ordinary monsters and then bosses. Enter checks the
 * request and the day's entries, opens a run in runs_ and stands wave 0. Each counted kill then
 * sends the progress, brings on the bosses or ends the run through Finish. Tick finishes late runs
 * as lost and has runs_ put out those that are due. A run keeps only its scene id, so the later
 * steps look its cast up again by that id.
 */
#include "practice/features/dungeons/bounty_runs.h"

#include <algorithm>
#include <array>

#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/fuben_panel.h"
#include "protocol/scene_type.h"

namespace corvanth::practice {
namespace {

constexpr int64_t kRunSeconds = 600;
constexpr int64_t kAfterEnd = 10;
constexpr int kBountyEntries = 3;
constexpr int kDemonsEntries = 2;
constexpr int kDemonsLevels = 6;
constexpr int64_t kExp = 40'000;
constexpr int64_t kCoin = 10'000;
constexpr int kRewardItem = 22010;

// A dungeon's scene, its ordinary monsters and its bosses, which stand when the others are down.
struct BountyCast {
  SceneType type = SceneType::Common;
  int scene_id = 0;
  int monster = 0;
  int monsters = 0;
  // A 0 is an empty slot, which BossCount and WaveOf skip.
  std::array<int, 2> bosses = {};
};
// Both lookups return the first match, so each scene type and each scene id may appear only once.
constexpr std::array<BountyCast, 6> kCasts = {{
    {SceneType::DEVILCOME_FB, 6110, 11251, 5, {11252, 11253}},
    {SceneType::GAINT_FB, 6112, 11254, 5, {11256, 0}},
    {SceneType::PROFAIRY_FB, 6113, 11261, 5, {11262, 0}},
    {SceneType::KUNLUNTRIAL_FB, 6114, 11257, 5, {11258, 0}},
    {SceneType::SCENE_TYPE_TASKFB_ZHILIAO, 6116, 11271, 6, {0, 0}},
    {SceneType::DEMONS_FB, 6121, 11282, 4, {11281, 0}},
}};

// The pointer leads into the constant table, so it stays valid; null means that no cast has this
// type.
const BountyCast* CastOf(int scene_type) {
  const auto found =
      std::ranges::find(kCasts, static_cast<SceneType>(scene_type), &BountyCast::type);
  return found != kCasts.end() ? &*found : nullptr;
}

const BountyCast* CastOfScene(int scene_id) {
  const auto found = std::ranges::find(kCasts, scene_id, &BountyCast::scene_id);
  return found != kCasts.end() ? &*found : nullptr;
}

bool IsDemons(const BountyCast& cast) { return cast.type == SceneType::DEMONS_FB; }

int BossCount(const BountyCast& cast) {
  return static_cast<int>(std::ranges::count_if(cast.bosses, [](int id) { return id != 0; }));
}

// Everyone stands inside the circle about (71, 23) through (43, 32), where the fairy glade's
// automatic battle looks for its enemies.
Wave WaveOf(const BountyCast& cast, int wave) {
  Wave monsters;
  if (wave == 0) {
    for (int i = 0; i < cast.monsters; ++i) {
      // The monsters stand in a zigzag: the first at (46, 24), the second at (50, 30), the third
      // at (54, 24). A sixth reaches (66, 30), so check the circle before raising the count.
      monsters.push_back({cast.monster, {46 + 4 * i, 24 + (i % 2) * 6}});
    }
    return monsters;
  }
  for (size_t i = 0; i < cast.bosses.size(); ++i) {
    if (cast.bosses[i] != 0) {
      // The spot follows the slot: the first boss stands at (50, 27), the second at (56, 27).
      monsters.push_back({cast.bosses[i], {50 + 6 * static_cast<int>(i), 27}, true});
    }
  }
  return monsters;
}

struct DemonsState {
  static constexpr std::string_view kSaveName = "demons_dungeon";
  uint32_t pass_flag = 0;  // Bit n: level n won.
  FIELDS(pass_flag)
};

}  // namespace

BountyRuns::BountyRuns(Server& server) : server_(server), runs_(server) {
  // The handler captures this, so its connection is held in scope_, which is declared last and
  // therefore destroyed before runs_.
  scope_ += server_.Use<Combat>().monster_killed.Connect(
      [this](Player& player, const MonsterKill& kill) { OnKill(player, kill); });
}

void BountyRuns::SendInfo(Player& player) {
  player.Send(SCXinMoFBRoleInfo{.xinmo_fb_pass_flag = player.State<DemonsState>().pass_flag});
}

void BountyRuns::Enter(Player& player, int scene_type, int level) {
  const BountyCast* cast = CastOf(scene_type);
  if (cast == nullptr) return player.Refuse("There is no such bounty.");
  // Levels run from 0 to 5. The check also keeps the bit shift in Finish within pass_flag. Other
  // dungeons ignore the level and run as variant 0.
  if (IsDemons(*cast) && (level < 0 || level >= kDemonsLevels)) {
    return player.Refuse("There is no such level.");
  }
  const DAY_COUNT counter =
      IsDemons(*cast) ? DAYCOUNT_ID_XINMO_FB_ENTER_TIMES : DAYCOUNT_ID_BOUNTY_FB_ENTER_TIMES;
  DayCounters& counters = server_.Use<DayCounters>();
  if (counters.Get(player, counter) >= (IsDemons(*cast) ? kDemonsEntries : kBountyEntries)) {
    return player.Refuse("No entries are left today.");
  }
  if (runs_.Find(player) != nullptr) return player.Refuse("You are in a dungeon already.");
  WaveRun* run = runs_.Enter(player, cast->scene_id, IsDemons(*cast) ? level : 0);
  if (run == nullptr) return player.Refuse("That dungeon is shut.");
  // The entry is counted only once the run exists, so a refusal above costs the player nothing.
  counters.Add(player, counter);
  player.Send(SCSceneFbTimeOut{.time_out = run->start + kRunSeconds});
  runs_.Stand(*run, WaveOf(*cast, 0));
  Send(player, *run);
}

void BountyRuns::OnKill(Player& player, const MonsterKill& kill) {
  WaveRun* run = runs_.Find(player);
  const BountyCast* cast = run != nullptr ? CastOfScene(run->scene_id) : nullptr;
  // CountKill is given the cast of the current wave, and a kill it does not count changes nothing
  // and sends nothing.
  if (cast == nullptr || !runs_.CountKill(player, kill, WaveOf(*cast, run->wave))) return;
  // A cast without bosses, such as scene 6116, skips this branch and is won when its ordinary
  // monsters are down.
  if (run->left <= 0 && run->wave == 0 && BossCount(*cast) > 0) {
    // The wave must move on before the next kill, since OnKill picks the cast to count against
    // from it.
    run->wave = 1;
    runs_.Stand(*run, WaveOf(*cast, 1));
  } else if (run->left <= 0) {
    return Finish(player, *run, true);
  }
  Send(player, *run);
}

void BountyRuns::Finish(Player& player, WaveRun& run, bool passed) {
  // This comes first because Send and the finish message read kick_out, and Send also reads
  // passed, from the run.
  runs_.Finish(run, passed, kAfterEnd);
  const BountyCast* cast = CastOfScene(run.scene_id);
  std::vector<ItemDataWrapper> rewards;
  if (passed) {
    // The amount grows with the level: demons level 4 gives 5 items, while the other dungeons, at
    // variant 0, give 1.
    rewards = {{.item_id = kRewardItem, .num = 1 + run.variant, .is_bind = 1}};
    server_.Use<Bag>().GiveOrKeep(player, rewards);
    server_.Use<Roles>().AddExp(player, kExp);
  }
  Send(player, run);
  if (cast == nullptr || !IsDemons(*cast)) return;
  // Winning level 3 sets bit 3, which is 8; winning it again leaves the flag as it was.
  if (passed) player.State<DemonsState>().pass_flag |= 1U << run.variant;
  player.Send(SCXinMoFBFinishInfo{.is_finish = 1,
                                  .is_pass = passed ? 1 : 0,
                                  .kick_out_timestamp = run.kick_out,
                                  .reward_item_list = rewards,
                                  .get_exp = passed ? kExp : 0,
                                  .get_coin = passed ? kCoin : 0,
                                  .skill_index = run.variant + 1});
  // Sent after the flag is updated, so the client sees the newly won level.
  SendInfo(player);
}

void BountyRuns::Tick() {
  for (Player* player : runs_.Players()) {
    WaveRun* run = runs_.Find(*player);
    // Finished runs are passed over here, or their kick_out would be pushed back on every tick and
    // the result sent again.
    if (run->kick_out == 0 && runs_.Now() >= run->start + kRunSeconds) Finish(*player, *run, false);
  }
  runs_.PutOutDue();
}

void BountyRuns::Send(Player& player, const WaveRun& run) {
  const BountyCast* cast = CastOfScene(run.scene_id);
  if (cast == nullptr) return;
  SCFBSceneLogicInfo info;
  info.scene_type = static_cast<int>(cast->type);
  info.time_out_stamp = run.start + kRunSeconds;
  // A run counts as finished as soon as it has a time to be put out.
  info.is_finish = run.kick_out != 0 ? 1 : 0;
  info.is_pass = run.passed ? 1 : 0;
  info.total_boss_num = BossCount(*cast);
  info.total_allmonster_num = cast->monsters;
  info.kill_boss_num = run.killed_bosses;
  info.kill_allmonster_num = run.killed_monsters;
  info.pass_time_s = static_cast<int>(runs_.Now() - run.start);
  info.kick_timestamp = run.kick_out;
  if (IsDemons(*cast)) {
    info.param1 = run.variant;      // The level.
    info.param2 = run.variant + 1;  // The passive skill it teaches.
  }
  if (run.passed) {
    info.exp = kExp;
    info.coin = kCoin;
  }
  player.Send(info);
}

}  // namespace corvanth::practice
