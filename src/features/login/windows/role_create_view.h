#pragma once

#include <optional>

#include "features/login/role_names.h"
#include "features/login/windows/login_screen_view.h"
#include "framework/tables/config_manager.h"

namespace corvanth {

// Makes a role: a profession, which fixes the sex, and a name.
class RoleCreateView : public LoginScreenView {
 public:
  RoleCreateView();

  // After Open: starts from the profession that the server has fewest of.
  void OpenRoleCreate();

 private:
  void LoadCallBack(int index, int loaded_times) override;

  void ProfChange(int prof);
  void MarkChosenProfession();
  // Ends a change of profession: the buttons wake and a new name is drawn.
  void TurnComplete();
  void RandomName();
  void EnterCreateRole();
  void ReturnToLogin();

  Table<RandomNameTable> name_table_;
  int prof_index_ = 0;
  std::optional<double> last_send_create_time_;
};

}  // namespace corvanth
