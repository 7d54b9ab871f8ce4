#pragma once

#include <optional>

#include "protocol/shen_shou.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class ShenShouData;

// The tip of a piece of beast equipment: its name in its quality's colour, its stars and what it
// adds. Any tap closes it.
class ShenShouEquipTip : public XuiBaseView {
 public:
  // Where the tip was opened from; a synthesis target is a piece still to be made.
  enum From { FROM_SHENSHOU_BAG = 0, FROM_EQUIMENT_HECHENG = 1 };

  explicit ShenShouEquipTip(const ShenShouData& data);

  void SetData(const ShenShouEquipItem& piece, From from);

 private:
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  const ShenShouData& data_;
  std::optional<ShenShouEquipItem> piece_;
  From from_ = FROM_SHENSHOU_BAG;
};

}  // namespace corvanth
