#pragma once

#include "framework/constants/tab_index.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

class MiJingData;

// The secret realm's window: one tab, the map of its modules.
class MiJingView : public TabbedView {
 public:
  static constexpr int kMapTab = TabIndex::TabOf(TabIndex::mijing_map);

  explicit MiJingView(const MiJingData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
};

}  // namespace corvanth
