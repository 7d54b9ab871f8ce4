#pragma once

#include "base/handle.h"
#include "features/growth/bagua/bagua_cell.h"
#include "features/growth/bagua/bagua_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The bag's pieces that fit one slot of one board; a tap puts the piece there.
class BaguaBagView : public XuiBaseView {
 public:
  explicit BaguaBagView(BaguaData& data);
  ~BaguaBagView() override;

  void SetType(int bagua_type, int slot);
  int BaguaType() const { return bagua_type_; }
  int SlotIndex() const { return slot_index_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void Pick(const BaguaPiece& piece);

  BaguaData& data_;
  int bagua_type_ = 0;
  int slot_index_ = 0;
  Handle<BaseGrid<BaguaCell>> bag_grid_;
};

}  // namespace corvanth
