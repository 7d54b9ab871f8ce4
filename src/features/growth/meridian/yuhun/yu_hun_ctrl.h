#pragma once

#include <map>
#include <optional>

#include "features/growth/meridian/yuhun/yu_hun_data.h"
#include "framework/base_controller.h"

namespace corvanth {

// Mitama: keeps the model filled from the server, sends the upgrade, expedition, claim and
// exchange requests, and mounts the soul, expedition and exchange pages in the meridian window.
class YuHunCtrl : public BaseController, public Singleton<YuHunCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[YuHunCtrl] attempt to create singleton twice!";

  YuHunCtrl();
  ~YuHunCtrl() override;

  YuHunData& GetData() { return data_; }

  // Opens the meridian window at that tab; one it lacks opens the default tab.
  static void Open(int tab);
  static void SendMitamaOperaReq(MITAMA_REQ_TYPE req_type, int param_1 = 0, int param_2 = 0,
                                 int param_3 = 0);
  // An expedition's end asks for the new state once, however many rows or redraws see it end.
  void OnExpeditionEnd(int seq, int64_t end);

 private:
  YuHunData data_;
  std::map<int, int64_t> asked_end_;  // By mitama: the end already asked about.
};

}  // namespace corvanth
