#pragma once

#include <memory>

#include "features/character/strategy/equip_strategy_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class RoleEquipGongNue;
class RoleGongLveTips;

// Owns the equipment guide and its tips.
class EquipStrategyCtrl : public BaseController, public Singleton<EquipStrategyCtrl> {
 public:
  EquipStrategyCtrl();
  ~EquipStrategyCtrl() override;

  void OpenEquipGongNue();
  // Opens the tips on that piece.
  void SetGonglveTipsData(RecommendedEquip equip);

 private:
  EquipStrategyData data_;
  std::unique_ptr<RoleEquipGongNue> equip_gongnue_;
  std::unique_ptr<RoleGongLveTips> gonglve_tips_;
};

}  // namespace corvanth
