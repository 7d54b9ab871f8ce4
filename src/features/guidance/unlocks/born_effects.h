#pragma once

#include <string_view>

#include "base/token.h"

namespace corvanth {

struct FunOpenRow;

// Makes the scene follow the functions of the type Born: objects come and go, and a task may turn
// the main role into a ghost, a giant or a beast for a while.
class BornEffects {
 public:
  BornEffects();

  bool GetSceneEffectOpening() const { return is_scene_effect_opening_; }

 private:
  void ShowSceneEffectOnOpen(const FunOpenRow& row, bool is_quiet);
  // False for a function that is not about the role's look.
  bool ChangeMainRole(std::string_view fun_name, double value);
  void SetOpacityByTask(bool is_translucent);
  static void SetScaleByTask(double scale);
  // With two zeros the role is itself again.
  void UpdateSpecialAppearanceByTask(int monster_res_id, int pet_res_id);

  static void RemoveSceneObject(const FunOpenRow& row);
  void ShowSceneEffectOnClose(const FunOpenRow& row);

  bool is_scene_effect_opening_ = false;
  Token translucence_;
  Token disguise_;
  Scope fire_timers_;
  Scope scope_;
};

}  // namespace corvanth
