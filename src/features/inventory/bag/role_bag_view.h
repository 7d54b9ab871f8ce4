#pragma once

#include "ui/windows/tabbed_view.h"

namespace corvanth {

// The bag window. Its own tabs are the bag and the storage; the others plug in.
class RoleBagView : public TabbedView {
 public:
  RoleBagView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack(CloseReason reason) override;
};

}  // namespace corvanth
