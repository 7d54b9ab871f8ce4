#pragma once

#include <string_view>
#include <vector>

#include "features/common/roles/role_info_widget.h"
#include "ui/controls/number_bar.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The intro tab: the main role in its equipment, who it is, and its attributes.
class RoleIntroPage : public TabPage {
 public:
  // Null for a type that has no cell.
  Node* EquipCell(int sub_type) const { return role_info_->GetCellNodeByEquipType(sub_type); }

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushRequests&) override;

  void BindButtons();
  void FollowModels();
  void FlushIdentity();
  void FlushVip();
  void FlushButtons();

  Handle<RoleInfoView> role_info_;
  Handle<NumberBar> capability_;
  Handle<NumberBar> vip_number_;
  Handle<GridScroll<std::string_view>> attr_grid_;
};

}  // namespace corvanth
