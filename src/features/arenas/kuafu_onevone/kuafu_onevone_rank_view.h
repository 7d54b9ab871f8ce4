#pragma once

#include "features/arenas/kuafu_onevone/kuafu_onevone_ctrl.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

// The arena's rank and reward window: score rewards to claim, ranking rewards by band, and the
// cross score ranking with the player's own place.
class KuafuOnevoneRankView : public TabbedView {
 public:
  explicit KuafuOnevoneRankView(const KuafuOnevoneData& data);

  // Reaches a tab only while the window is open and the tab is loaded.
  void FlushTab(KUAFUONEVONE_TYPE tab);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
};

}  // namespace corvanth
