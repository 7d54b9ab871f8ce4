#pragma once

#include "base/result.h"
#include "features/login/main_loader.h"
#include "platform/http_client.h"
#include "platform/settings.h"

namespace corvanth {

// Whether a client could get anywhere with these settings. An error names the key at fault.
Result<> CheckSettings(const ClientSettings& settings);

// Completes GLOBAL_CONFIG with the operator's answer, behind the start-up screen. It keeps asking
// until it has one. It needs FrameworkServices; make the controllers once it is done.
class BootStage {
 public:
  BootStage();

  bool IsDone() const { return is_done_; }

 private:
  void Ask();
  void OnReply(const HttpReply& reply);

  MainLoader loader_;
  bool is_done_ = false;
  Token pending_;
};

}  // namespace corvanth
