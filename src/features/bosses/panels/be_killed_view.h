#pragma once

#include <string>

#include "features/hud/revive/revive_window.h"

namespace corvanth {

class BossData;

// Fallen in a world-boss or cross-server ground: who did it, the count-down home, and the two ways
// back. Under revive weariness the home button hands over to the weariness count-down instead.
class BeKilledView : public ReviveWindow {
 public:
  explicit BeKilledView(const BossData& data);

  // Markup, as the fight gives it; empty for none.
  void SetKillerLevel(const std::string& level) override;
  void FuhuoCallback() override;
  // Whether the home button waits out the weariness rather than sending the role home.
  bool IsHomeDelayed() const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;

  void ShowKiller();
  void DaoJiShi(double given_seconds);
  void OnClickHome() const;

  const BossData& data_;
  std::string killer_level_;
};

}  // namespace corvanth
