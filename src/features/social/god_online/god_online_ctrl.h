#pragma once

#include <memory>

#include "features/social/god_online/god_online_data.h"
#include "framework/base_controller.h"
#include "protocol/god_online.h"

namespace corvanth {

class GodOnlineView;

// The notice that a top player of the power ranking has come online, for roles of level 100
// and more.
class GodOnlineCtrl : public BaseController, public Singleton<GodOnlineCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[GodOnlineCtrl] attempt to create singleton twice!";

  static constexpr int kLeastLevel = 100;

  GodOnlineCtrl();
  ~GodOnlineCtrl() override;
  void Open();

 private:
  void BackSCCapabilityRankTopInfo(const SCCapabilityRankTopInfo& info);

  GodOnlineData data_;
  std::unique_ptr<GodOnlineView> view_;
};

}  // namespace corvanth
