#pragma once

#include <memory>

#include "features/growth/exp_pool/exp_pool_data.h"
#include "framework/base_controller.h"
#include "protocol/exp_pool.h"

namespace corvanth {

class ExpPoolView;

// The experience pool: its message, its head-bar icon's unlock rule and time, and its window.
class ExpPoolCtrl : public BaseController, public Singleton<ExpPoolCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[ExpPoolCtrl]:Attempt to create singleton twice!";

  ExpPoolCtrl();
  ~ExpPoolCtrl() override;

  ExpPoolData& Data() { return data_; }
  ExpPoolView& View() { return *view_; }

  void Open();
  static void SendPickReq() { Send(CSGetExpFromExpPool{}); }
  static void OpenVip();
  // The server's open day is 1, 2 or 3 and there is a pool.
  bool CanShowExpPool() const;
  void UpdateExpPoolIcon();

 private:
  void OnExpPoolInfo(const SCExpPoolInfo& message);
  void OnDayChange();

  ExpPoolData data_;
  std::unique_ptr<ExpPoolView> view_;
  bool first_rec_protocol_ = true;
};

}  // namespace corvanth
