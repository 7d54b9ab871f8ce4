#pragma once

#include <memory>
#include <optional>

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

  // -1 before any notice.
  int64_t GetPlayerUID() const { return info_ ? info_->user_id : -1; }
  int GetPlayerRank() const { return info_ ? info_->rank : -1; }

 private:
  void BackSCCapabilityRankTopInfo(const SCCapabilityRankTopInfo& info);

  std::optional<SCCapabilityRankTopInfo> info_;
  std::unique_ptr<GodOnlineView> view_;
};

}  // namespace corvanth
