#pragma once

#include "ui/windows/tabbed_view.h"

namespace corvanth {

class KuafuOneVsNData;

// The contest's lobby: the enrol tab with the schedule and sign-up, the match tab with the rounds
// and the hop, and the rank tab with the top ten.
class KuafuOneVsNView : public TabbedView {
 public:
  explicit KuafuOneVsNView(const KuafuOneVsNData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
};

}  // namespace corvanth
