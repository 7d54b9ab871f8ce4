#pragma once

#include "features/inventory/seals/seal_data.h"
#include "features/inventory/seals/seal_render.h"
#include "ui/controls/number_bar.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The seal tab: the ten slots, the seal bag, and the ways to the pop-ups.
class SealPage : public TabPage {
 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void DrawSlot(int part);

  const SealData& data_ = SealData::Instance();
  SealRing slots_;
  Handle<ScrollGrid<BaseCell>> bag_;
  Handle<NumberBar> capability_;
};

}  // namespace corvanth
