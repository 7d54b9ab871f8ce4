/*
 * Returns a sound's bytes from the content or, when the file is missing, renders them from the
 * first rule that matches.
 */
#include "engine/sound/sound_library.h"

#include "engine/sound/synthesiser.h"
#include "engine/sound/wave.h"

namespace corvanth {

SoundLibrary::SoundLibrary(ContentRoot content)
    : content_(std::move(content)), rules_(content_.ReadRecord<SoundRules>(SoundRules::kPath)) {}

Result<std::string> SoundLibrary::Load(std::string_view path) const {
  if (content_.Exists(path)) return content_.Read(path);
  // An error in the rules matters only here, so sounds that have a file still load.
  if (!rules_) return rules_.GetError();
  const SoundRecipe* recipe = rules_->Find(path);
  if (!recipe) return Fail("%s: no such file, and no sound rule for it", path);
  return EncodeWave(Synthesise(*recipe, path));
}

}  // namespace corvanth
