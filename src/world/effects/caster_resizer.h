#pragma once

#include "base/handle.h"

namespace corvanth {

class SceneObj;

// Shrinks or grows the caster of an effect by small steps, with whoever shares its mount.
class CasterResizer {
 public:
  explicit CasterResizer(SceneObj& caster);

  void StepTowards(float scale);
  // Brings the caster back to its own size, in steps that go on without this object.
  void Restore() const;

 private:
  Handle<SceneObj> caster_;
  Handle<SceneObj> partner_;
};

}  // namespace corvanth
