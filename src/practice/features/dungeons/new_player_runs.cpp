/*
 * Enter admits the player, moves him into his own scene and stands the first wave; OnKill then
 * carries the run from wave to wave until it is won. The run itself lives in WaveRuns, while the
 * saved count of wins picks the next variant. Tick has to be called regularly, since it ends runs
 * that are out of time and puts out players whose kick-out time has come.
 */
#include "practice/features/dungeons/new_player_runs.h"

#include <array>

#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/harvest.h"
#include "practice/features/world/world.h"

namespace corvanth::practice {
namespace {

constexpr int kFirstScene = 6101;
constexpr int kVariants = 3;
constexpr int kWaves = 3;
// Only a newcomer is let in.
constexpr int kTopLevel = 100;
constexpr int64_t kRunSeconds = 300;
// After the last wave the player has this long to open the cage and look around.
constexpr int64_t kAfterPass = 20;
constexpr int64_t kAfterFailure = 3;
constexpr int kCageGather = 360;
// Beside the spot where the rescued figure stands once the trial is passed, so that both are seen.
constexpr TilePos kCageTile{43, 18};
constexpr int64_t kExpPerVariant = 400;

struct NewPlayerState {
  static constexpr std::string_view kSaveName = "new_player_dungeon";
  int passes = 0;  // Runs won; the next variant follows from it.
  FIELDS(passes)
};

// The variants' monsters, and their boss, which stands with the last wave.
struct VariantCast {
  int monster = 0;
  int boss = 0;
};
constexpr std::array<VariantCast, kVariants> kCasts = {{{1101, 1102}, {1103, 1104}, {1105, 1106}}};

// Gives the same list for the same arguments, which OnKill relies on when it rebuilds the standing
// wave to match a kill. Wave 0 has 3 monsters, wave 1 has 4, and wave 2 has 4 and the boss, 5 in
// all.
Wave WaveOf(int variant, int wave) {
  const VariantCast cast = kCasts[static_cast<size_t>(variant)];
  const std::array<TilePos, 4> spots = {{{40, 24}, {48, 24}, {44, 30}, {52, 29}}};
  Wave monsters;
  const int count = wave == 0 ? 3 : 4;
  for (int i = 0; i < count; ++i) monsters.push_back({cast.monster, spots[static_cast<size_t>(i)]});
  if (wave == kWaves - 1)
    monsters.push_back({.monster_id = cast.boss, .tile = {46, 27}, .boss = true});
  return monsters;
}

}  // namespace

NewPlayerRuns::NewPlayerRuns(Server& server) : server_(server), runs_(server) {
  scope_ += server_.Use<Combat>().monster_killed.Connect(
      [this](Player& player, const MonsterKill& kill) { OnKill(player, kill); });
}

void NewPlayerRuns::Enter(Player& player) {
  if (server_.Use<Roles>().Vo(player).level > kTopLevel) {
    return player.Refuse("The trial is for newcomers.");
  }
  if (runs_.Find(player) != nullptr) return player.Refuse("You are in the trial already.");
  // With 4 wins, 4 % 3 gives variant 1 and so scene 6102. A lost run leaves the count alone, so
  // the same variant comes again.
  const int variant = player.State<NewPlayerState>().passes % kVariants;
  WaveRun* run = runs_.Enter(player, kFirstScene + variant, variant);
  if (run == nullptr) return player.Refuse("The trial is shut.");
  player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = FBCT_NEWPLAYERFB});
  server_.Use<DayCounters>().Add(player, DAYCOUNT_ID_NEWPLAYER_FB_ENTER_TIMES);
  player.Send(SCSceneFbTimeOut{.time_out = run->start + kRunSeconds});
  runs_.Stand(*run, WaveOf(variant, 0));
  Send(player, *run);
}

void NewPlayerRuns::OnKill(Player& player, const MonsterKill& kill) {
  WaveRun* run = runs_.Find(player);
  if (run == nullptr || !runs_.CountKill(player, kill, WaveOf(run->variant, run->wave))) return;
  if (run->left > 0) return;
  if (run->wave + 1 < kWaves) {
    // The index moves first, since both WaveOf and the message to the client read it.
    ++run->wave;
    runs_.Stand(*run, WaveOf(run->variant, run->wave));
    return Send(player, *run);
  }
  // The kick-out time set here keeps Tick from failing a won run whose 300 seconds end while the
  // player lingers.
  runs_.Finish(*run, true, kAfterPass);
  ++player.State<NewPlayerState>().passes;
  // Variant 2 pays 400 * 3 = 1200. The run keeps its own variant, so the raised win count does not
  // alter this.
  server_.Use<Roles>().AddExp(player, kExpPerVariant * (run->variant + 1));
  if (Place* place = server_.Use<World>().FindPlace(run->scene_id, run->key)) {
    server_.Use<Harvest>().SpawnGather(*place, kCageGather, kCageTile);
  }
  Send(player, *run);
}

void NewPlayerRuns::Tick() {
  // A run that outlasts its time is lost.
  for (Player* player : runs_.Players()) {
    WaveRun* run = runs_.Find(*player);
    // A run started at 1000 is lost at 1300, with its player due out at 1303.
    if (run->kick_out == 0 && runs_.Now() >= run->start + kRunSeconds) {
      runs_.Finish(*run, false, kAfterFailure);
      Send(*player, *run);
    }
  }
  runs_.PutOutDue();
}

void NewPlayerRuns::Leave(Player& player) { runs_.Forget(player); }

void NewPlayerRuns::Send(Player& player, const WaveRun& run) {
  player.Send(SCNewPlayerFBInfo{{.fb_type = run.variant,
                                 .is_pass = run.passed ? 1 : 0,
                                 .kick_out_timestamp = run.kick_out,
                                 .fb_finish_timestamp = run.start + kRunSeconds,
                                 .cur_wave_index = run.wave + 1,
                                 .max_wave_count = kWaves}});
}

}  // namespace corvanth::practice
