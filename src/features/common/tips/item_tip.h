#pragma once

#include "features/common/tips/item_tip_parts.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// An item's card with its buttons, beside the card of the worn piece that it would replace.
// Open it through TipsCtrl.
class ItemTip : public XuiBaseView {
 public:
  using enum ItemTipOrigin;

  ItemTip();

  void SetData(TipItem tip, std::vector<ItemTipButton> extra_buttons);

 private:
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int) override;

  // The tip of something the player holds closes as soon as that is no longer where it was.
  void FollowItem();
  Node& AddButtons(Node& parent);

  TipItem tip_;
  std::vector<ItemTipButton> extra_buttons_;
};

// The worn piece that a tip's item is compared with, if any.
const ItemDataWrapper* WornRivalOf(const TipItem& tip);

}  // namespace corvanth
