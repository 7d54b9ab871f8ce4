#pragma once

#include "features/social/cosmetics/chat_win_item_render.h"
#include "features/social/cosmetics/cosmetic_page.h"

namespace corvanth {

// The bubble tab: the list of bubbles, and the chosen one to raise or to use.
class BubblePage : public CosmeticPage {
 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;

  void FlushList();
  void SelectBubble(int row);
  int SelectedType() const { return seq_ - 1; }
  bool IsSelectedInUse() const { return data_.GetCurrChooseBubble() == SelectedType(); }

  int seq_ = 1;
  Handle<ListView<ChatWinItemRender>> list_;
};

}  // namespace corvanth
