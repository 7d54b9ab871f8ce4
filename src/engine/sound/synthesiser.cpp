/*
 * Renders a recipe to 16-bit samples by adding up sine waves or filtered noise, note by note. The
 * path seeds one random source that picks the shift, composes the tune and supplies the noise, in
 * that order, so an extra draw changes what follows it. A tune is folded into a loop of its own
 * length, while plain layers keep their tail.
 */
#include "engine/sound/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/maths.h"
#include "base/random.h"
#include "engine/sound/composer.h"
#include "engine/sound/wave.h"

namespace corvanth {
namespace {

using Track = std::vector<double>;

// A note falls to e to the minus this over its length.
constexpr double kDecay = 5;

struct Partial {
  double ratio = 0;  // Of the note's frequency.
  double gain = 0;
};

struct Voice {
  std::string_view name;
  std::array<Partial, 4> partials;  // None for noise.
};

constexpr Voice kVoices[] = {
    {"pluck", {{{1, 0.6}, {2, 0.28}, {3, 0.16}, {5, 0.06}}}},
    {"bell", {{{1, 0.7}, {2, 0.2}, {2.76, 0.1}, {5.4, 0.04}}}},
    {"soft", {{{1, 0.9}, {2, 0.1}}}},
    {"noise", {}},
};

size_t ToSamples(double seconds) { return static_cast<size_t>(seconds * kWaveSampleRate); }

// Radians a sample.
double PhaseStep(double pitch) {
  // Twelve semitones double the frequency: 69 is 440 Hz and 81 is 880.
  return 2 * kPi * 440 * std::exp2((pitch - 69) / 12) / kWaveSampleRate;
}

double GlidePerSample(const SoundLayer& layer, const Track& note) {
  // The factor applied at each sample: over the whole note a glide of -12 halves the frequency.
  // The note must not be empty, which RenderNote sees to.
  return std::exp2(layer.glide / 12 / static_cast<double>(note.size()));
}

// Higher partials die sooner, as on a real string.
void AddPartial(const SoundLayer& layer, double pitch, Partial partial, Track& note) {
  const double glide = GlidePerSample(layer, note);
  // This comes on top of the decay in Shape: by the end of the note a partial at ratio 3 has lost
  // a further factor of e to the 5.
  const double fade =
      std::exp(-(partial.ratio - 1) * kDecay / 2 / static_cast<double>(note.size()));
  double step = PhaseStep(pitch) * partial.ratio;
  double phase = 0;
  for (double& sample : note) {
    // From half the sample rate up a sine would fold back as a false lower tone, so it is left
    // out. The phase runs on, ready for a downward glide that brings it into range.
    if (step < kPi) sample += partial.gain * std::sin(phase);
    phase += step;
    step *= glide;
    partial.gain *= fade;
  }
}

// White noise through two low-pass filters at the pitch.
void AddNoise(const SoundLayer& layer, double pitch, Random& random, Track& note) {
  const double glide = GlidePerSample(layer, note);
  double step = PhaseStep(pitch);
  double once = 0;
  double twice = 0;
  for (double& sample : note) {
    const double share = 1 - std::exp(-step);
    once += share * (random.Real(-1, 1) - once);
    twice += share * (once - twice);
    // A narrower filter passes less, which the root makes up for.
    if (share > 0) sample += twice / std::sqrt(share);
    step *= glide;
  }
}

// Rises from silence and ends in it, so nothing clicks.
void Shape(const SoundLayer& layer, Track& note) {
  const double rise = std::max(layer.attack * kWaveSampleRate, 1.0);
  const auto count = static_cast<double>(note.size());
  for (size_t i = 0; i < note.size(); ++i) {
    const auto at = static_cast<double>(i);
    // Taking off the value reached at the end brings the last samples down to almost nothing
    // instead of to 0.7 percent.
    const double fall = std::exp(-kDecay * at / count) - std::exp(-kDecay);
    note[i] *= layer.gain * std::min(at / rise, 1.0) * fall;
  }
}

Track RenderNote(const SoundLayer& layer, double pitch, Random& random) {
  Track note(ToSamples(layer.length));
  const Voice* voice = FindBy(kVoices, &Voice::name, layer.voice);
  if (!voice || note.empty()) return note;
  if (voice->partials[0].gain == 0) AddNoise(layer, pitch, random, note);
  for (const Partial& partial : voice->partials) {
    if (partial.gain > 0) AddPartial(layer, pitch, partial, note);
  }
  // Comes last, because it scales the finished sum of the partials.
  Shape(layer, note);
  return note;
}

Track Mix(const std::vector<SoundLayer>& layers, int shift, Random& random) {
  Track track;
  for (const SoundLayer& layer : layers) {
    double start = layer.start;
    for (const double pitch : layer.notes) {
      const Track note = RenderNote(layer, pitch + shift, random);
      const size_t first = ToSamples(start);
      track.resize(std::max(track.size(), first + note.size()));
      for (size_t i = 0; i < note.size(); ++i) track[first + i] += note[i];
      start += layer.step;
    }
  }
  return track;
}

// Whatever rings on past the end, echoes included, sounds at the start.
Track MakeLoop(const Track& track, double seconds) {
  struct Echo {
    double delay;
    double gain;
  };
  // The first entry is the sound itself. In a loop of 16 seconds, what falls at 17 seconds is
  // heard at 1 second.
  constexpr Echo kEchoes[] = {{0, 1}, {0.13, 0.16}, {0.31, 0.2}, {0.59, 0.11}, {0.97, 0.05}};
  Track loop(ToSamples(seconds));
  for (const Echo& echo : kEchoes) {
    const size_t delay = ToSamples(echo.delay);
    for (size_t i = 0; i < track.size(); ++i)
      loop[(i + delay) % loop.size()] += track[i] * echo.gain;
  }
  return loop;
}

uint64_t SeedOf(std::string_view path) {
  uint64_t seed = 0;
  // Overflow wraps, as defined for unsigned numbers, so a path may be long; "ab" gives 97 * 131 +
  // 98 = 12805.
  for (const unsigned char character : path) seed = seed * 131 + character;
  return seed;
}

}  // namespace

bool IsVoice(std::string_view name) { return FindBy(kVoices, &Voice::name, name) != nullptr; }

std::vector<int16_t> Synthesise(const SoundRecipe& recipe, std::string_view path) {
  Random random(SeedOf(path));
  const int shift = random.Int(-recipe.vary, recipe.vary);
  Track track;
  if (recipe.tune) {
    const Tune tune = Compose(*recipe.tune, random);
    track = MakeLoop(Mix(tune.layers, shift, random), tune.seconds);
  } else {
    track = Mix(recipe.layers, shift, random);
  }

  // The curve rounds off the peaks where many notes meet.
  std::vector<int16_t> samples(track.size());
  std::ranges::transform(track, samples.begin(), [](double level) {
    // tanh stays within -1 and 1, so a loud sum cannot overflow 16 bits: a level of 1 becomes
    // 24955 and 2 becomes 31588.
    return static_cast<int16_t>(std::tanh(level) * INT16_MAX);
  });
  return samples;
}

}  // namespace corvanth
