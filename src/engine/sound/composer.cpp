/*
 * Writes a looping tune as a list of sound layers: two melodies are drawn by chance once, then
 * laid out over chords phrase by phrase. Melody and chords are held as degrees of the scale and
 * become pitches only when a layer is added. tune.seconds is both the length so far and the place
 * where the next phrase begins.
 */
#include "engine/sound/composer.h"

#include <algorithm>
#include <array>

#include "base/maths.h"

namespace corvanth {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr int kBarsPerPhrase = 4;
constexpr int kBeatsPerPhrase = kBeatsPerBar * kBarsPerPhrase;
constexpr int kOctave = 12;

struct MelodyNote {
  double beat = 0;
  int degree = 0;  // Steps of the scale above the root.
};

struct Phrase {
  std::array<int, kBarsPerPhrase> chords;  // The degree under each bar.
  std::vector<MelodyNote> melody;
};

// Mostly steps to a neighbour, and comes to rest on `home` in its last bar.
std::vector<MelodyNote> Wander(const TuneRecipe& recipe, int home, Random& random) {
  constexpr int kMoves[] = {-2, -1, -1, -1, 1, 1, 1, 2};
  constexpr int kReach = 3;
  constexpr double kOnBeatChance = 0.75;
  constexpr int kRestingBeat = kBeatsPerPhrase - kBeatsPerBar;

  std::vector<MelodyNote> melody;
  int degree = home;
  // Counts half beats over the first three bars, 0 to 23. The first of each bar has a note for
  // certain; after that an even half falls on a beat.
  for (int half = 0; half < kRestingBeat * 2; ++half) {
    const bool opens_bar = half % (kBeatsPerBar * 2) == 0;
    if (!opens_bar && !random.Chance(half % 2 == 0 ? kOnBeatChance : recipe.busy)) continue;
    const int move = random.Pick(kMoves);
    // A move that would leave the reach is turned round: with home 5 and degree 8, a move of 1
    // leads to 7 rather than 9.
    degree += std::abs(degree + move - home) > kReach ? -move : move;
    melody.push_back({half / 2.0, degree});
  }
  melody.push_back({kRestingBeat, home});
  return melody;
}

double PitchOf(const TuneRecipe& recipe, int degree) {
  const int steps = static_cast<int>(recipe.scale.size());
  // Rounding down lets degrees go below the root: with the scale 0, 2, 4, 7, 9 and root 62, degree
  // -1 is 62 - 12 + 9 = 59.
  return recipe.root + FloorDiv(degree, steps) * kOctave +
         recipe.scale[static_cast<size_t>(FloorMod(degree, steps))];
}

void AddBar(const TuneRecipe& recipe, int chord, double start, Tune& tune) {
  const double beat = 60 / recipe.tempo;
  const auto low = [&](int above) { return PitchOf(recipe, chord + above) - kOctave; };
  // Sounds for twice the length of the bar, so it rings on under the next.
  tune.layers.push_back({.voice = "soft",
                         .notes = {low(0) - kOctave},
                         .start = start,
                         .length = beat * 8,
                         .attack = beat / 2,
                         .gain = 0.14});
  tune.layers.push_back({.notes = {low(0), low(3), low(5), low(3)},
                         .start = start,
                         .step = beat,
                         .length = beat * 3,
                         .gain = 0.08});
  if (recipe.drum <= 0) return;
  tune.layers.push_back({.voice = "soft",
                         .notes = {45, 43, 45},
                         .start = start,
                         .step = beat * 1.5,
                         .length = 0.35,
                         .glide = -12,
                         .gain = recipe.drum});
}

void AddPhrase(const TuneRecipe& recipe, const Phrase& phrase, Random& random, Tune& tune) {
  const double beat = 60 / recipe.tempo;
  double bar_start = tune.seconds;
  for (const int chord : phrase.chords) {
    AddBar(recipe, chord, bar_start, tune);
    bar_start += beat * kBeatsPerBar;
  }
  for (const MelodyNote& note : phrase.melody) {
    tune.layers.push_back({.voice = recipe.lead,
                           .notes = {PitchOf(recipe, note.degree)},
                           .start = tune.seconds + note.beat * beat,
                           .length = beat * 3,
                           .gain = random.Real(0.13, 0.19)});
  }
  // Moved on only after chords and melody are both placed, since both count from it.
  tune.seconds += beat * kBeatsPerPhrase;
}

}  // namespace

Tune Compose(const TuneRecipe& recipe, Random& random) {
  // As many steps as the scale has make one octave, so the theme rests an octave above the root.
  const int upper_root = static_cast<int>(recipe.scale.size());
  const Phrase theme{{0, -1, 1, 0}, Wander(recipe, upper_root, random)};
  const Phrase bridge{{-1, 1, -1, 3}, Wander(recipe, upper_root - 2, random)};
  Tune tune;
  for (const Phrase* phrase : {&theme, &theme, &bridge, &theme}) {
    AddPhrase(recipe, *phrase, random, tune);
  }
  return tune;
}

}  // namespace corvanth
