#pragma once

#include "world/fight/fight_ctrl.h"

namespace corvanth {

// The answers of a role that has no skills, and so never attacks.
struct NoCombat {
  struct Skill {
    int distance = 0;
  };
  static NoCombat& Instance() {
    static NoCombat none;
    return none;
  }
  const Skill* GetSkillConfigByIndex(int) const { return nullptr; }
  int GetDefaultSkillIndex() const { return -1; }
  int RandSkill() const { return -1; }
  bool IsInSkillCD(int) const { return false; }
  bool HasAtkOperate() const { return false; }
  void DoAtkOperate(AtkOperate) {}
  void ClearOperateCache() {}
  static void SendPerformSkillReq(int, TilePos, int, int) {}
};

}  // namespace corvanth
