#pragma once

#include <optional>

#include "world/logic/instance_logics.h"

namespace corvanth {

class Node;

// The siege battle: the panel and the buttons while the role is in it, and enemies by side. The
// defending guild is every attacker's enemy, while attacking guilds leave each other alone.
class SiegeBattleSceneLogic : public CommonActivityLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  Verdict IsRoleEnemy(const Role& other, const Role& self) const override;
  bool IsMonsterEnemy(const Monster& monster, const Role& self) const override;
  SceneObj* GetGuiJiMonsterEnemy(double squared_radius) const override;

  // Hides the HUD's transform button, or gives it back the look it had before it was hidden.
  void SetBtnTransformVisible(bool visible);
  static Node* GetBtnTransform();

 private:
  std::optional<bool> btn_tran_old_vis_;  // Shown or not before this scene hid it.
};

}  // namespace corvanth
