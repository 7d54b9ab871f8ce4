#include "practice/features/events/plaza_waves.h"

#include <algorithm>
#include <array>
#include <utility>

#include "practice/features/character/roles.h"
#include "practice/features/world/world.h"
#include "protocol/daily_activity.h"

namespace corvanth::practice {
namespace {

constexpr int kPlazaScene = 7230;
constexpr int kPlazaLevel = 1;
// A run waiting in the square for the plaza to open has no wave standing yet.
constexpr int kWaiting = -1;
// How long a run that ends in the square keeps its player.
constexpr int64_t kStaySeconds = 10;

// The three waves, around the square's way in at (50, 30) where the automatic battle finds them:
// boars, then wolves, then a hound and a boar that lead the beasts.
const std::array<Wave, 3> kWaves = {{
    {{1010, {46, 28}}, {1010, {54, 28}}, {1010, {46, 32}}, {1010, {54, 32}}},
    {{1013, {47, 28}}, {1013, {53, 28}}, {1013, {50, 32}}},
    {{2102, {47, 30}, true}, {2104, {53, 30}, true}},
}};
constexpr int kWaveCount = static_cast<int>(kWaves.size());
// What each beast of a wave is worth: the later the wave, the more.
constexpr std::array<int, kWaveCount> kPointsPerBeast = {10, 30, 100};

int WaveSize(int wave) { return static_cast<int>(kWaves[static_cast<size_t>(wave)].size()); }

// The waves cleared, and the beasts of the standing wave that have fallen.
int ScoreOf(const WaveRun& run) {
  if (run.wave == kWaiting) return 0;
  int score = 0;
  for (int wave = 0; wave < run.wave; ++wave) {
    score += WaveSize(wave) * kPointsPerBeast[static_cast<size_t>(wave)];
  }
  return score + (WaveSize(run.wave) - run.left) * kPointsPerBeast[static_cast<size_t>(run.wave)];
}

}  // namespace

PlazaWaves::PlazaWaves(Server& server, std::function<void(Player&, int)> ended)
    : server_(server), runs_(server), ended_(std::move(ended)) {
  scope_ += server_.Use<Combat>().monster_killed.Connect(
      [this](Player& player, const MonsterKill& kill) { OnKill(player, kill); });
  // The beasts are fought for points, which the end pays for; they drop nothing.
  scope_ += server_.Use<Combat>().loot_vetoes.Add([this](Player& player, const MonsterKill&) {
    return World::PlaceOf(player).SceneId() == kPlazaScene && runs_.Find(player) != nullptr;
  });
  scope_ += server_.Use<World>().parting.Connect(
      [this](Player& player, Place& place) { Abandon(player, place); });
}

bool PlazaWaves::Enter(Player& player, bool open) {
  if (runs_.Find(player) != nullptr) return false;
  WaveRun* run = runs_.Enter(player, kPlazaScene, 0);
  if (run == nullptr) return false;
  run->wave = kWaiting;
  if (open) return StandWave(player, *run, 0), true;
  Send(player, *run);
  return true;
}

void PlazaWaves::Tick(bool open) {
  for (Player* player : runs_.Players()) {
    WaveRun& run = *runs_.Find(*player);
    if (run.kick_out != 0) continue;
    if (run.wave == kWaiting && open) StandWave(*player, run, 0);
    if (run.wave != kWaiting && !open) Finish(*player, run, false);
  }
  runs_.PutOutDue();
}

void PlazaWaves::OnKill(Player& player, const MonsterKill& kill) {
  WaveRun* run = runs_.Find(player);
  if (run == nullptr || run->wave == kWaiting) return;
  if (!runs_.CountKill(player, kill, kWaves[static_cast<size_t>(run->wave)])) return;
  if (run->left > 0) return Send(player, *run);
  if (run->wave + 1 < kWaveCount) return StandWave(player, *run, run->wave + 1);
  Finish(player, *run, true);
}

// The beasts hold their ground on the square, where the player can always reach them.
void PlazaWaves::StandWave(Player& player, WaveRun& run, int wave) {
  run.wave = wave;
  runs_.Stand(run, kWaves[static_cast<size_t>(wave)]);
  for (const int obj_id : BeastsOf(run)) {
    if (WorldObject* beast = PlaceOf(run)->Find(obj_id)) beast->wander_range = 0;
  }
  Send(player, run);
}

Place* PlazaWaves::PlaceOf(const WaveRun& run) const {
  return server_.Use<World>().FindPlace(run.scene_id, run.key);
}

std::vector<int> PlazaWaves::BeastsOf(const WaveRun& run) const {
  std::vector<int> beasts;
  Place* place = PlaceOf(run);
  if (place == nullptr) return beasts;
  for (auto& [obj_id, object] : place->Objects()) {
    if (object.As<MonsterVo>() != nullptr) beasts.push_back(obj_id);
  }
  return beasts;
}

// Whatever still stands goes with the end, so that nothing more is scored.
void PlazaWaves::Finish(Player& player, WaveRun& run, bool cleared) {
  runs_.Finish(run, cleared, kStaySeconds);
  if (Place* place = PlaceOf(run)) {
    for (const int obj_id : BeastsOf(run)) place->Remove(obj_id);
  }
  Send(player, run);
  ended_(player, ScoreOf(run));
}

// A run left before its end ends as the player goes; one that has ended is only forgotten.
void PlazaWaves::Abandon(Player& player, const Place& place) {
  WaveRun* run = runs_.Find(player);
  if (run == nullptr || place.SceneId() != kPlazaScene || place.Key() != run->key) return;
  const bool going_on = run->kick_out == 0;
  const int score = ScoreOf(*run);
  runs_.Forget(player);
  if (going_on) ended_(player, score);
}

void PlazaWaves::Send(Player& player, const WaveRun& run) {
  player.Send(SCYaoShouGuangChangFBInfo{
      .wave_index = std::max(run.wave, 0) + 1,
      .fb_lv = kPlazaLevel,
      .role_num = 1,
      .monster_num = run.left,
      .user_list = {{.uid = server_.Use<Roles>().Vo(player).role_id, .score = ScoreOf(run)}}});
}

}  // namespace corvanth::practice
