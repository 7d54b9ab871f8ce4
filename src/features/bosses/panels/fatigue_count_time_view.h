#pragma once

#include <optional>

#include "base/handle.h"
#include "features/hud/revive/revive_window.h"

namespace corvanth {

class BossData;
class NumberBar;

// Seconds to wait before a timed-out revival at home; absent means until the weariness allows it.
inline constexpr FlushKey<std::optional<double>> kFatigueCountDown{"fuhuo_fatigue"};

// The wait that revive weariness imposes before going home, and the way back on the spot. In the
// sacred grounds it is the revive panel itself.
class FatigueCountTimeView : public ReviveWindow {
 public:
  explicit FatigueCountTimeView(const BossData& data);

  void OnClickCancel() { Close(); }
  void FuhuoCallback() override { OnClickCancel(); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  void CountTo(double end_time);

  const BossData& data_;
  Handle<NumberBar> time_;
};

}  // namespace corvanth
