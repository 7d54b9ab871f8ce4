/*
 * Shows the bubble rim suits as a list with a set of part cards, and sends the request that
 * activates the chosen part. Choosing a suit fills the cards and then chooses the first of them;
 * choosing a card sets the item cell, the button and the labels. Which parts are active is read
 * from the chat cosmetics. A redraw keeps the chosen suit and card while it brings their state up
 * to date.
 */
#include "features/growth/appearance_suits/appearance_suits_view.h"

#include "base/format.h"
#include "base/log.h"
#include "base/maths.h"
#include "features/common/items/base_cell.h"
#include "features/social/cosmetics/chat_win_ctrl.h"
#include "features/social/cosmetics/chat_win_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_data.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kCollectFontSize = 24;
constexpr int kItemsToActivate = 1;

const ChatFrames& Frames() { return ChatWinData::Instance().Frames(); }

ItemDataWrapper BoundItem(int item_id) { return {.item_id = item_id, .is_bind = 1}; }

}  // namespace

// ---- List item ----

void AppearanceSuitsSelectItemRender::OnFlush() {
  const BubbleSuitEntry& entry = GetData();
  Text("lbl_name").Set(entry.suit_name, entry.active ? COLOR3B::YELLOW : COLOR3B::WHITE);
  OnSelectChange(IsSelect());
}

void AppearanceSuitsSelectItemRender::OnSelectChange(bool selected) {
  Image("img_btn_bg").SetPicture(ResPath::GetCommon(selected ? "btn_122_select" : "btn_122"));
}

// ---- Card ----

void AppearanceSuitsFashionItemRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_cell");
  // The cell shows no tips and takes no events, as a tap on the card is meant to choose the part
  // through the listener added in LoadCallBack.
  cell_->SetIsShowTips(false);
  cell_->SetEventEnabled(false);
  // A layout without the frame is only logged: select_frame_ stays empty, and ShowSelectFrame
  // tests it before use.
  if (Node* frame = FindNode("img_select_frame")) {
    select_frame_ = frame;
    frame->SetVisible(false);
  } else {
    DebugLog("BaseRender:CreateSelectEffect fail");
  }
}

void AppearanceSuitsFashionItemRender::ShowSelectFrame(bool shown) {
  if (select_frame_) select_frame_->SetVisible(shown);
}

void AppearanceSuitsFashionItemRender::OnFlush() {
  const BubbleSuitPart& part = GetData();
  const ItemConfig* item = ItemData::GetItemConfig(part.active_stuff);
  // The name and its colour both come from the item's config, so without one the card is left
  // undrawn.
  if (!item) return;
  const bool active = part.active_flag == 1;
  Text("lbl_name").Set(item->name, ITEM_COLOR[item->color]);
  cell_->SetData(BoundItem(part.active_stuff));
  cell_->SetGray(!active);
  Show("img_stamp", active);
}

// ---- Window ----

AppearanceSuitsView::AppearanceSuitsView(AppearanceSuitsData& data)
    : XuiBaseView({.title = Lang("AppearanceSuits", "Title"),
                   .config_tab = {{"appearance_suits_ui_cfg", "layout_appearance_suits"}},
                   .is_modal = true,
                   .align = {1, 0.5}}),
      data_(data) {}

AppearanceSuitsView::~AppearanceSuitsView() = default;

void AppearanceSuitsView::LoadCallBack(int, int loaded_times) {
  // The title is made on the first load only. The rest runs on every load, because ReleaseCallBack
  // drops the cells, the cards and the list.
  if (loaded_times == 1) CreateTopTitle(ResPath::GetChat("t_appearance_suits"));
  Image("img_top_icon").SetPicture(ResPath::GetChat("t_apperance_suits_icon"));
  stuff_cell_ = Place<BaseCell>("ph_stuff_cell");
  for (int index = 0; index < kCards; ++index) {
    cards_[index] = Place<AppearanceSuitsFashionItemRender>(Format("ph_fashion_item_%d", index));
    cards_[index]->AddClickEventListener([this, index] { SelectCard(index); });
  }
  list_ = Place<ListView<AppearanceSuitsSelectItemRender>>("ph_select_list");
  list_->SetSelectCallBack([this](const BubbleSuitEntry& entry, int) { SelectSuit(entry); });
  list_->SetDataList(data_.GetSuitNameCfg());
  // Choosing the first row runs SelectSuit, which fills the cards and the item cell, so these must
  // be placed and the callback set before this line.
  list_->SelectIndex(1);
  list_->JumpToIndex(1);
  OnClick("btn_active", [this] { OnClickBtnActive(); });
}

void AppearanceSuitsView::OnFlush(const FlushRequests&, int) {
  // Read before the list gets its new data, so that the same row can be marked again afterwards.
  const std::optional<int> chosen = list_->GetSelectIndex();
  list_->SetDataList(data_.GetSuitNameCfg());
  // Marking the row again must not choose its top-left card again.
  keeps_choice_ = true;
  if (chosen) list_->SelectIndex(*chosen);
  keeps_choice_ = false;
  // SelectSuit returns early for an unchanged suit while keeps_choice_ is set, so the cards have
  // to be filled from here to show a part that has just become active.
  FillCards();
  // The chosen card keeps its part, whose state may have changed.
  if (part_ && cards_[select_index_]->HasData()) part_ = cards_[select_index_]->GetData();
  FlushButtonAndLabels();
}

void AppearanceSuitsView::ReleaseCallBack() {
  stuff_cell_ = {};
  list_ = {};
  cards_ = {};
  suit_seq_.reset();
  part_.reset();
  select_index_ = kFirstCard;
}

void AppearanceSuitsView::SelectSuit(const BubbleSuitEntry& entry) {
  // Both conditions matter: a tap by the player goes through in full even on the same suit, and a
  // redraw whose row now holds another suit still fills the cards and starts at the first.
  if (keeps_choice_ && suit_seq_ == entry.seq) return;
  suit_seq_ = entry.seq;
  FillCards();
  SelectCard(kFirstCard);
}

void AppearanceSuitsView::FillCards() {
  if (!suit_seq_) return;
  const std::vector<BubbleSuitPart> parts = data_.GetFashionCfgBySeq(*suit_seq_);
  for (int index = 0; index < kCards; ++index) {
    // Cards follow the order of the parts. A suit with 3 parts fills cards 0 to 2 and clears any
    // after them, and SelectCard turns a cleared card down.
    if (const BubbleSuitPart* part = At(parts, index)) {
      cards_[index]->SetData(*part);
    } else {
      cards_[index]->ClearData();
    }
  }
}

void AppearanceSuitsView::SelectCard(int index) {
  if (index < 0 || index >= kCards) return;
  AppearanceSuitsFashionItemRender* card = cards_[index].Get();
  if (!card || !card->HasData()) return;
  // The old frame is hidden before the new one is shown, so tapping the card already chosen leaves
  // its frame visible.
  cards_[select_index_]->ShowSelectFrame(false);
  select_index_ = index;
  card->ShowSelectFrame(true);
  part_ = card->GetData();
  stuff_cell_->SetData(BoundItem(part_->active_stuff));
  FlushButtonAndLabels();
}

void AppearanceSuitsView::FlushButtonAndLabels() {
  if (suit_seq_ && part_) {
    PushButton& button = Button("btn_active");
    if (Frames().GetBubbleSuitIsActiveByIndexAndSeq(*suit_seq_, part_->part)) {
      button.SetEnabled(false);
      button.SetCaption(Lang("AppearanceSuits", "HasActive"));
      Text("lbl_stuff").Set("-/-", COLOR3B::GREEN);
    } else {
      // The bag count decides only the colour: 0 held reads 0/1 in red and 3 held reads 3/1 in
      // green, with the button enabled in both cases.
      const int64_t count = ItemData::Instance().GetItemNumInBagById(part_->active_stuff);
      button.SetEnabled(true);
      button.SetCaption(Lang("AppearanceSuits", "Active"));
      Text("lbl_stuff")
          .Set(Format("%d/%d", count, kItemsToActivate),
               count < kItemsToActivate ? COLOR3B::RED : COLOR3B::GREEN);
    }
  }
  // Drawn even when no suit or part is chosen, since the count covers all suits.
  const std::string collected =
      Lang("AppearanceSuits", "HasCollectDesc", Frames().GetSuitActiveCount());
  Rich("rich_has_collect_num").Set(HtmlTool::GetHtml(collected, COLOR3B::WHITE, kCollectFontSize));
}

void AppearanceSuitsView::OnClickBtnActive() const {
  if (!suit_seq_ || !part_) return;
  // Nothing is marked active here. The button and the card change when the server's announcement
  // reaches AppearanceSuitsCtrl, which records it and flushes the window if it is showing.
  ChatWinCtrl::SendCSPersonalizeWindowOperaReq(
      CHAT_WIN_REQ_TYPE::PERSONALIZE_WINDOW_ACTIVE_BUBBLE_RIM_SUIT, *suit_seq_, part_->part);
}

}  // namespace corvanth
