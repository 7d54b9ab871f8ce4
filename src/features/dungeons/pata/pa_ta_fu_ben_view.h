#pragma once

#include "framework/constants/tab_index.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

class PataData;

// The climbing tower's window: the tower tab with the levels ahead and the server's record, and
// the sky tower's terraces.
class PaTaFuBenView : public TabbedView {
 public:
  static constexpr int kTowerTab = TabIndex::TabOf(TabIndex::pata_babel);
  static constexpr int kWelkinTab = TabIndex::TabOf(TabIndex::pata_welkin);

  explicit PaTaFuBenView(const PataData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
};

}  // namespace corvanth
