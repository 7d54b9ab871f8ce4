#pragma once

#include <optional>
#include <vector>

#include "features/login/windows/login_screen_view.h"
#include "protocol/role_list_entry.h"

namespace corvanth {

class CSRoleSelectItemRender;

// The account's roles on a curved column, with empty slots that lead to role creation.
class CombineSelectRoleView : public LoginScreenView {
 public:
  CombineSelectRoleView();

  // After Open, and again on the way back from role creation.
  void OpenRoleSelect();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;

  void RoleListScrollHandler();
  void OnClickItem(const CSRoleSelectItemRender& clicked);
  void ClickEnter();

  std::vector<Handle<CSRoleSelectItemRender>> role_item_list_;
  std::optional<RoleListEntry> select_role_vo_;
};

}  // namespace corvanth
