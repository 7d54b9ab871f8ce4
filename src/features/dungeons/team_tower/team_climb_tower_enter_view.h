#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

class TeamClimbTowerData;

// The entry of the climbing tower for teams: how a climb goes, what each layer gives its best
// fighter and everyone else, and the button that takes the team in.
class TeamClimbTowerEnterView : public XuiBaseView {
 public:
  explicit TeamClimbTowerEnterView(const TeamClimbTowerData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override { Flush(); }
  void OnFlush(const FlushRequests&, int index) override;

  const TeamClimbTowerData& data_;
};

}  // namespace corvanth
