#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/sound/sound_recipe.h"

namespace corvanth {

bool IsVoice(std::string_view name);

// Samples at kWaveSampleRate. The path seeds every choice. A tune's end runs into its start, so it
// loops without a seam. Safe to call from any thread.
std::vector<int16_t> Synthesise(const SoundRecipe& recipe, std::string_view path);

}  // namespace corvanth
