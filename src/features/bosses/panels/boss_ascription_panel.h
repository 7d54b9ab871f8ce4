#pragma once

#include "base/token.h"
#include "ui/layout/xui.h"

namespace corvanth {

class BossData;

// The sacred ground's boss, in place of the task list: while it is up, the three largest shares of
// its hurt; while it is down, the time until it comes back. It redraws each second while shown.
class BossAscriptionPanel : public LayoutPanel {
 public:
  explicit BossAscriptionPanel(const BossData& data);

  void ShengyuAscriptionUpdate();

 private:
  void ShowHurters();
  void ShowRefreshTime(double seconds_left);
  void OnClickGo() const;

  const BossData& data_;
  Token update_;
};

}  // namespace corvanth
