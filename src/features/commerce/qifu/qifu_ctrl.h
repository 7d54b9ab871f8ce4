#pragma once

#include <memory>

#include "features/commerce/qifu/qifu_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class QiFuView;

// Prayer, fed by the VIP record of the main role.
class QiFuCtrl : public BaseController, public Singleton<QiFuCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[QiFuCtrl]:Attempt to create singleton twice!";

  QiFuCtrl();
  ~QiFuCtrl() override;

  void Open();
  static void SendQiFuReq(WELFARE_QIFU_TYPE type);
  int CheckWelfareRemind() const { return data_.RemindTip(); }

 private:
  void OnVipInfo();

  QiFuData data_;
  std::unique_ptr<QiFuView> view_;
};

}  // namespace corvanth
