#pragma once

#include <optional>
#include <vector>

#include "base/handle.h"
#include "features/growth/magic_book/magic_book_data.h"
#include "features/growth/magic_book/magic_book_item_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Every book, five a row: a tap wears it in the open slot.
class FriarDianjiTihuanView : public XuiBaseView {
 public:
  explicit FriarDianjiTihuanView(MagicBookData& data);
  ~FriarDianjiTihuanView() override;

  // After each role report: tells the player of a swap that took, once.
  void Updategongfa();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  void OnClickItemCell(const DianjiRecord& book);

  MagicBookData& data_;
  Handle<ListView<MagicBookItemRender>> list_;
  std::optional<int> selected_id_;
  // The swaps sent since the pop-up opened and not yet reported: the slot and each book tapped.
  struct PendingSwap {
    int slot = 0;
    std::vector<int> books;
  };
  std::optional<PendingSwap> pending_;
};

}  // namespace corvanth
