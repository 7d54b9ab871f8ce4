#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "protocol/scene_obj_type.h"

namespace corvanth {

struct FloatingNumber {
  SceneObjType target_type = SceneObjType::Unknown;
  SceneObjType deliverer_type = SceneObjType::Unknown;
  Vec2 target_pos;
  Vec2 deliverer_pos;
  int64_t value = 0;   // Negative for damage.
  int fight_type = 0;  // FIGHT_TYPE
  // On the screen: the main role's name, if it takes part. The number floats clear of it.
  Rect keep_clear;
};

// The numbers and words that fly off a character in a fight. Each removes itself.
namespace FightTextMgr {

void OnChangeHp(const FloatingNumber& number);
// The value picks one of the texts in SceneText.SpecialFloat.
void OnFightSpecialFloat(Vec2 position, SceneObjType type, int value);

}  // namespace FightTextMgr
}  // namespace corvanth
