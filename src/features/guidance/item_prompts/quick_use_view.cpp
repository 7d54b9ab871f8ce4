/*
 * Offers one stack for use in a single tap. The count is read from the bag at each drawing and
 * again at the tap, so the request follows the stack as it is then.
 */
#include "features/guidance/item_prompts/quick_use_view.h"

#include "features/common/items/base_cell.h"
#include "features/guidance/item_prompts/prompt_card.h"
#include "player/items/bag_ctrl.h"

namespace corvanth {

QuickUseView::QuickUseView()
    : XuiBaseView(PromptCard::Settings("layout_quick_use", {1, 0.5}, {-126, 40})) {}

void QuickUseView::SetData(int item_id, int index) {
  item_id_ = item_id;
  index_ = index;
  Open();
  // Redraws a window that was already open for another item.
  Flush();
}

void QuickUseView::LoadCallBack(int, int) {
  OnClick("btn_use", [this] {
    // With nothing left in the grid no request is sent, but the window still closes.
    if (Count() > 0) BagCtrl::Instance().SendUseItem(index_, Count());
    Close();
  });
}

void QuickUseView::OnFlush(const FlushRequests&, int) {
  const ItemDataWrapper item{.item_id = item_id_, .num = Count()};
  PromptCard::Show(*this, item, "label_name", ItemData::GetItemName(item_id_))
      .SetHideNumTxtLessNum(PromptCard::kCountShownFrom);
  Text("label_num").Set(Format("%d", Count()));
}

int64_t QuickUseView::Count() const {
  return ItemData::Instance().GetItemNumInBagByIndex(index_, item_id_);
}

}  // namespace corvanth
