#pragma once

#include <memory>

#include "base/token.h"
#include "world/logic/instance_logics.h"

namespace corvanth {

class FieldHeadPanel;

// The challenge field's fight against a shadow: the head panel follows the status, the role
// stands still until the fight begins, only the fight itself has enemies, and both soul boys
// stand at fixed tiles while the opponent's strikes harmlessly at the player.
class Field1v1SceneLogic : public CommonFbLogic {
 public:
  static constexpr double kSoulBoyStrikeSeconds = 0.6;
  static constexpr TilePos kOwnSoulBoyTile{10, 15};
  static constexpr TilePos kOtherSoulBoyTile{65, 15};

  Field1v1SceneLogic();
  ~Field1v1SceneLogic() override;

  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  void Update(double now, double elapsed) override;
  bool CanMove() const override;
  bool CanUseHpDrug() const override { return false; }
  Verdict IsRoleEnemy(const Role& other, const Role& self) const override;
  SceneObj* GetGuiJiMonsterEnemy(double squared_radius) const override;
  void SetSoulBoyPosition(Role& role) override;

  FieldHeadPanel& HeadPanel() { return *view_; }

 private:
  void UpdataStatus();
  void EnemySoulboyDoAtk();

  std::unique_ptr<FieldHeadPanel> view_;
  Token update_status_event_;
  double soulboy_atk_next_time_ = 0;
};

}  // namespace corvanth
