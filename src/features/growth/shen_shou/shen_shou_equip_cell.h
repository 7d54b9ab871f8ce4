#pragma once

#include <optional>

#include "features/common/items/base_cell.h"
#include "features/growth/shen_shou/shen_shou_equip_tip.h"
#include "protocol/shen_shou.h"

namespace corvanth {

// An item cell for a piece of beast equipment, which the item tables do not hold: its icon and
// frame come from the beast-equipment table. A tap opens the beast-equipment tip.
class ShenShouEquipCell : public BaseCell {
 public:
  // Nothing empties it.
  void SetShenShouData(std::optional<ShenShouEquipItem> piece);
  const std::optional<ShenShouEquipItem>& GetShenShouData() const { return piece_; }

  void SetShowsTip(bool shows) { shows_tip_ = shows; }
  void SetTipFrom(ShenShouEquipTip::From from) { tip_from_ = from; }

  bool HandleTouch(const Touch& touch) override;

 private:
  void OnTap() override;
  bool OpensTip() const { return shows_tip_ && piece_.has_value(); }

  std::optional<ShenShouEquipItem> piece_;
  bool shows_tip_ = true;
  ShenShouEquipTip::From tip_from_ = ShenShouEquipTip::FROM_SHENSHOU_BAG;
};

}  // namespace corvanth
