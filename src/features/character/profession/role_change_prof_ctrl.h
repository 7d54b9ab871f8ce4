#pragma once

#include <memory>

#include "framework/base_controller.h"
#include "protocol/prof_change.h"

namespace corvanth {

class RoleChangeProfView;

// Changing profession, and with it sex: the window, the request, and its effect on roles in view.
class RoleChangeProfCtrl : public BaseController, public Singleton<RoleChangeProfCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[RoleChangeProfCtrl] attempt to create singleton twice!";

  RoleChangeProfCtrl();
  ~RoleChangeProfCtrl() override;

  // The role keeps its transfer level.
  static void SendChangeProf(int base_prof, int sex);

 private:
  void OnSCChangeProfResult(const SCChangeProfResult& result);

  std::unique_ptr<RoleChangeProfView> view_;
};

}  // namespace corvanth
