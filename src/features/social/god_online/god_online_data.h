#pragma once

#include <cstdint>
#include <optional>

#include "base/singleton.h"
#include "protocol/god_online.h"

namespace corvanth {

// The top player that the server announced last.
class GodOnlineData : public Singleton<GodOnlineData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[GodOnlineData] attempt to create singleton twice!";

  void SetDataInfo(const SCCapabilityRankTopInfo& info) { info_ = info; }

  // -1 before any notice.
  int64_t GetPlayerUID() const { return info_ ? info_->user_id : -1; }
  int GetPlayerRank() const { return info_ ? info_->rank : -1; }

 private:
  std::optional<SCCapabilityRankTopInfo> info_;
};

}  // namespace corvanth
