#pragma once

#include <memory>

#include "features/growth/meridian/realm/jing_jie_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class JingJieView;

// The realm: asks for it whenever the window opens or the combat power changes, keeps its red
// dot, and sends the promotion.
class JingJieCtrl : public BaseController, public Singleton<JingJieCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[JingJieCtrl]:Attempt to create singleton twice!";

  JingJieCtrl();
  ~JingJieCtrl() override;

  JingJieData& GetData() { return data_; }
  // Asks for the realm, then opens the window.
  void Open();
  static void SendJingJieUp(CS_ROLE_JINGJIE_OPERA operation, int is_auto_buy = 0);

 private:
  JingJieData data_;
  std::unique_ptr<JingJieView> view_;
};

}  // namespace corvanth
