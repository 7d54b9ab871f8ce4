#pragma once

#include <string>
#include <string_view>

#include "base/content.h"
#include "engine/sound/sound_recipe.h"

namespace corvanth {

// Finds the bytes of a sound: the content's own file, or else a stand-in made by the rules in
// content/skin/sound/. Safe to use from any thread.
class SoundLibrary {
 public:
  explicit SoundLibrary(ContentRoot content);

  Result<std::string> Load(std::string_view path) const;

 private:
  ContentRoot content_;
  Result<SoundRules> rules_;
};

}  // namespace corvanth
