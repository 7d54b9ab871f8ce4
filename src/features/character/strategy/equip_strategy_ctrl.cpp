/*
 * Builds the guide and its tips over one shared data_ and forwards calls to them; data_ is
 * declared before both views, so it outlives the references they hold.
 */
#include "features/character/strategy/equip_strategy_ctrl.h"

#include "features/character/strategy/strategy_tips_view.h"
#include "features/character/strategy/strategy_view.h"
#include "ui/windows/tour.h"

namespace corvanth {

EquipStrategyCtrl::EquipStrategyCtrl()
    : equip_gongnue_(std::make_unique<RoleEquipGongNue>(data_)),
      gonglve_tips_(std::make_unique<RoleGongLveTips>(data_)) {
  scope_ += Tour::Add(*equip_gongnue_);
  scope_ += Tour::Add(*gonglve_tips_, [this] {
    // The tour shows the row's last piece at 3 stars, or item 0 if no row matches.
    const EquipStrategyRow* row = data_.GetEquipGongLveCfg();
    SetGonglveTipsData({row ? row->equips.back() : 0, EQUIP_STAR.back()});
  });
}

// Defined here, where both view classes are complete; the header only declares them.
EquipStrategyCtrl::~EquipStrategyCtrl() = default;

void EquipStrategyCtrl::OpenEquipGongNue() { equip_gongnue_->Open(); }

void EquipStrategyCtrl::SetGonglveTipsData(RecommendedEquip equip) {
  gonglve_tips_->SetEquipTipsData(equip);
}

REGISTER_CONTROLLER(EquipStrategyCtrl);

}  // namespace corvanth
