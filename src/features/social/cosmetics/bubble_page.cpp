/*
 * Lists the chat bubbles and lets the player raise or use the chosen one. Loading asks the server
 * for the bubbles' state, fills the list and selects its first row. Selecting sets seq_, from
 * which the name, the preview, the level and the button's caption follow. Bubbles are numbered
 * from 1 by seq, but the requests and the record of the bubble in use take a type that is one
 * lower.
 */
#include "features/social/cosmetics/bubble_page.h"

#include "features/social/cosmetics/chat_attr_tip_view.h"
#include "features/social/cosmetics/chat_win_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/controls/desc_tip.h"

namespace corvanth {

using enum CHAT_WIN_REQ_TYPE;

void BubblePage::LoadCallBack() {
  ChatWinCtrl::SendCSPersonalizeWindowOperaReq(PERSONALIZE_WINDOW_BUBBLE_INFO);
  LoadRaisePanel("BubbleItemTip", {"ChatWin", "BubbleCurrLevel"}, {COLOR3B::RED, COLOR3B::WHITE},
                 [this] {
                   ChatWinCtrl::SendCSPersonalizeWindowOperaReq(PERSONALIZE_WINDOW_BUBBLE_UP_LEVEL,
                                                                SelectedType());
                 });
  // The button works both ways. With seq_ at 3 it sends type 2, or kNoBubbleType if type 2 is the
  // one in use.
  OnClick("btn_use", [this] {
    ChatWinCtrl::SendCSPersonalizeWindowOperaReq(
        PERSONALIZE_WINDOW_BUBBLE_USE, IsSelectedInUse() ? kNoBubbleType : SelectedType());
  });
  OnClick("btn_attrs", [this] {
    ChatAttrTip::Instance().OpenFor(Lang("Chat", "AttrTipTitleBubble"),
                                    CosmeticLevel{.attr = data_.GetCurrBubbleCap()});
  });
  OnClick("btn_tips",
          [] { DescTip::SetContent(Lang("ChatWin", "Tips"), Lang("ChatWin", "TipsTitle")); });
  Image("img_emblem").SetPicture(ResPath::GetTuHaoJinPath("emblem_bubbles"));
  // Until a bubble is chosen: the plain icon, and the first bubble's name.
  Image("img_preview").SetPicture(ResPath::GetCommon("item_default_icon"));
  Image("img_name").SetPicture(ResPath::GetChat("bubble_name_1"));
  HidePower();

  list_ = Place<ListView<ChatWinItemRender>>("ph_list");
  list_->SetSelectCallBack([this](const ChatWinItem&, int row) { SelectBubble(row); });
  // The rows must be there before the first can be selected, and OnFlush cannot be relied on for
  // them, as it does nothing until the data has a chosen bubble.
  FlushList();
  list_->SelectIndex(1);
}

void BubblePage::SelectBubble(int row) {
  // Rows count from 1, so row 1 reads entry 0. A row without a bubble leaves the former choice in
  // place.
  const ChatFrameRow* bubble = At(data_.GetBubbleGroup(), row - 1);
  if (!bubble) return;
  seq_ = bubble->seq;
  Image("img_name").SetPicture(ResPath::GetChat(Format("bubble_name_%d", seq_)));
  ShowCosmeticPreview(Image("img_preview"), ResPath::GetChat(Format("bubble_win_%d", seq_)));
  Flush();
}

void BubblePage::FlushList() {
  const std::vector<int> active_levels = data_.GetBubbleActiveLevel();
  std::vector<ChatWinItem> items;
  for (const ChatFrameRow& bubble : data_.GetBubbleGroup()) {
    // The levels are in order of seq, starting at 0 for seq 1. A bubble beyond their end gets an
    // empty note.
    const int* needed = At(active_levels, bubble.seq - 1);
    items.push_back({.item_id = bubble.image,
                     .name = bubble.name,
                     .note = needed ? Lang("ChatWin", "BubbleActiveLevel", *needed) : "",
                     // Every bubble's icon shows in its colours: the note tells the level that
                     // it needs.
                     .is_active = true,
                     .is_select = data_.GetCurrChooseBubble() == bubble.seq - 1});
  }
  list_->SetDataList(std::move(items));
}

void BubblePage::OnFlush(const FlushRequests&) {
  if (!data_.GetCurrChooseBubble()) return;
  FlushList();
  // A missing level counts as 0. The next one is worked out in 64 bits, so adding 1 cannot
  // overflow even at the largest int.
  const int level = data_.GetChooseBubbleLevel(seq_).value_or(0);
  FlushRaisePanel({level, data_.GetBubbleCurrInfo(SelectedType(), level),
                   data_.GetBubbleCurrInfo(SelectedType(), int64_t{level} + 1)});
  Button("btn_use").SetCaption(
      Lang("ChatWin", IsSelectedInUse() ? "BubbleCancelSelect" : "BubbleSelect"));
}

}  // namespace corvanth
