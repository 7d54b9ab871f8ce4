/*
 * Follows the chosen target through global events. A target change picks the panel to show; later
 * health and hit events act only when they concern the object held in target_obj_, while a shield
 * event of another object hides the shield bar.
 */
#pragma once

#include "ui/layout/xui.h"

namespace corvanth {

class BossHpBar;
class Character;
class Monster;
class NumberBar;
class ProgressBar;
class Role;
class RoleHeadCell;
class SceneObj;
struct MonsterRow;

// The head and bars of the chosen player or boss. Other targets get none.
class TargetHeadPanel : public LayoutPanel {
 public:
  TargetHeadPanel();

  void FlushMonsterMonsterAscription();
  void SetMonsterHPPos(Vec2 position) { GetNode("layout_monster").SetPosition(position); }
  void ShowNpcHead(const SceneObj& npc);

 private:
  void BindEvents();
  void SetTargetObj(SceneObj* object);
  void ShowOtherRoleHead(const Role& role);
  void ShowMonsterHead(const Monster& monster);
  void ShowAnger(const MonsterRow& row);
  void SetTargetHp(const Character* character);
  void SetTargetHuDunHp(const Character* character);
  void OnHit(const SceneObj* deliverer, int obj_id, int fight_type);
  void MonsterHpShake();
  // Null never matches, even while no target is held, so clearing the target gets past
  // SetTargetObj's early return and hides the panels.
  bool IsTarget(const SceneObj* object) const { return object && object == target_obj_.Get(); }

  Handle<SceneObj> target_obj_;
  RoleHeadCell& role_head_;
  ProgressBar& role_hp_;
  BossHpBar& boss_hp_;
  ProgressBar& shield_;
  NumberBar& anger_;
};

}  // namespace corvanth
