#pragma once

#include <string>

#include "features/character/window/character_ctrl.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A small pop-up beside the character window that explains one of the equipment totals: the bonus
// reached so far, the total, and the next bonus with its threshold. Any tap closes it.
class RoleEquipAttrView : public XuiBaseView {
 public:
  RoleEquipAttrView();

  // Builds the text now: it shows the totals of this moment, and does not follow them.
  void SetTextData(EquipTotalsKind kind);
  // Redraws it when open, opens it otherwise.
  void OpenEquipAttr();
  const std::string& Desc() const { return desc_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  EquipTotalsKind choose_index_ = EquipTotalsKind::kGems;
  std::string desc_;
  Vec2 panel_home_;  // Where the layout puts the panel.
};

}  // namespace corvanth
