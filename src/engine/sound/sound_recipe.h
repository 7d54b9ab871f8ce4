#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

namespace corvanth {

// One instrument playing a few notes. Pitches are MIDI numbers (69 is 440 Hz), times are seconds.
struct SoundLayer {
  std::string voice = "pluck";  // "pluck", "bell", "soft" or "noise", whose pitch is its colour.
  std::vector<double> notes;
  double start = 0;
  double step = 0.08;   // From one note to the next.
  double length = 0.3;  // Until a note has died away.
  double attack = 0.004;
  double glide = 0;  // Semitones over a note's length.
  double gain = 0.3;
  FIELDS(voice, notes, start, step, length, attack, glide, gain)

  Result<> AfterRead() const;
};

// A loop that is composed by chance within a scale. The same path always gives the same tune.
struct TuneRecipe {
  int root = 62;
  std::vector<int> scale = {0, 2, 4, 7, 9};  // Semitones above the root.
  double tempo = 72;                         // Beats a minute.
  double busy = 0.4;                         // The chance of a note between two beats.
  std::string lead = "pluck";
  double drum = 0;  // Its gain.
  FIELDS(root, scale, tempo, busy, lead, drum)

  Result<> AfterRead() const;
};

// What stands in for a sound file that the content lacks: layers, or a tune.
struct SoundRecipe {
  std::vector<std::string> match;  // Paths, in which one "*" stands for any text.
  std::vector<SoundLayer> layers;
  std::optional<TuneRecipe> tune;
  int vary = 0;  // Each path is shifted by up to so many semitones, to sound like itself.
  FIELDS(match, layers, tune, vary)
};

struct SoundRules {
  static constexpr std::string_view kPath = "skin/sound/rules.json";

  std::vector<SoundRecipe> rules;
  FIELDS(rules)

  // The first that matches, or null.
  const SoundRecipe* Find(std::string_view path) const;
};

}  // namespace corvanth
