#pragma once

#include <vector>

#include "base/random.h"
#include "engine/sound/sound_recipe.h"

namespace corvanth {

struct Tune {
  std::vector<SoundLayer> layers;
  double seconds = 0;
};

// Sixteen bars in the form A A B A: a melody that wanders the scale over broken chords.
Tune Compose(const TuneRecipe& recipe, Random& random);

}  // namespace corvanth
