#pragma once

#include "ui/windows/tabbed_view.h"

namespace corvanth {

class WantData;

// Grades the role's power, and lists the ways to more levels, money, equipment and power.
class WantView : public TabbedView {
 public:
  explicit WantView(const WantData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
};

}  // namespace corvanth
