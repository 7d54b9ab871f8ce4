#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base_controller.h"

namespace corvanth {

class XuiBaseView;

// The small windows about who a role is: renaming, the head picture, and seeking a player by name.
class IdentityCtrl : public BaseController, public Singleton<IdentityCtrl> {
 public:
  IdentityCtrl();
  ~IdentityCtrl() override;

  // Opens the name window that a SubViewName stands for; false if it stands for none.
  bool OpenNameWindow(std::string_view sub_view_name);
  void OpenChangeHead();
  void CloseChangeHead();

 private:
  std::unique_ptr<XuiBaseView> rename_view_;
  std::unique_ptr<XuiBaseView> rename_guild_view_;
  std::unique_ptr<XuiBaseView> trace_view_;
  std::unique_ptr<XuiBaseView> change_head_view_;
};

}  // namespace corvanth
