/*
 * Lets the player pick an entry, set a count and exchange hot-spring score for the item. Choosing
 * an entry stores a copy in cur_exchange_item_ and puts the count back to 1; the keypad then
 * changes the count, and both paths end in FlushExchangeScore, which shows the price against the
 * score. The exchange button sends the entry's seq and the count, and a later model change redraws
 * the score alone, leaving the choice and the count in place.
 */
#include "features/growth/meridian/yuhun/yu_hun_exchange_page.h"

#include <algorithm>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/common/items/base_cell.h"
#include "features/growth/meridian/yuhun/yu_hun_ctrl.h"
#include "framework/constants/colors.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "ui/controls/num_keypad.h"

namespace corvanth {

void YuHunExchangeItemRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_item_slot");
  // With its tips and events off, the icon leaves a tap to the entry, which is what the list
  // selects.
  cell_->SetIsShowTips(false);
  cell_->SetEventEnabled(false);
}

void YuHunExchangeItemRender::OnFlush() {
  const MitamaExchangeRow& entry = GetData();
  cell_->SetData(entry.exchange_item);
  if (const ItemConfig* config = ItemData::GetItemConfig(entry.exchange_item.item_id)) {
    Label& name = Text("label_item_name");
    name.Set(config->name);
    name.SetColor(ITEM_COLOR[config->color]);
  }
}

void YuHunExchangePage::LoadCallBack() {
  // The page may be loaded again after a release, so an earlier choice and count must not carry
  // over.
  count_ = 0;
  cur_exchange_item_.reset();
  // One grid of every entry, with one choice. The plain rule would give each row of three its own
  // choice, so that a list of several rows would mark an item in every row and show the last row's
  // first, which need not be the one the player tapped.
  list_ = Place<GridScroll<YuHunExchangeItemRender>>("ph_list_exchange");
  list_->SetSelectCallBack(
      [this](const MitamaExchangeRow& entry, int) { FlushExchangeItem(entry); });
  std::vector<MitamaExchangeRow> entries;
  for (const auto& group : data_.GetExchangeDataList()) {
    for (const MitamaExchangeRow* entry : group) {
      // The last group may hold nulls where the table ran out of rows; these are skipped, so the
      // grid gets real entries only.
      if (entry) entries.push_back(*entry);
    }
  }
  list_->SetDataList(std::move(entries));
  detail_cell_ = Place<BaseCell>("ph_cell_exchange");
  Text("label_exchange_num").Set("0");
  OnClick("btn_num_pen", [this] { OnClickOpenExchangeKeboard(); });
  OnClick("img_exchange_edit", [this] { OnClickOpenExchangeKeboard(); });
  OnClick("btn_exchange", [this] { OnClickBtnExchange(); });
  UntilRelease() += data_.changed.Connect([this] { Flush(); });
  // Comes last because choosing the first entry leads to FlushExchangeItem, which needs the select
  // callback, the list's data and detail_cell_ in place.
  list_->SelectIndex(1);
}

void YuHunExchangePage::ShowIndexCallBack() {
  // Asks for the full state on each showing, so the score is brought up to date when the answer
  // arrives.
  YuHunCtrl::SendMitamaOperaReq(MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_ALL_INFO);
}

void YuHunExchangePage::ReleaseCallBack() {
  list_ = {};
  detail_cell_ = {};
  // The keypad's callback captures this page, so its token is given up together with the page's
  // nodes.
  keypad_.Reset();
}

void YuHunExchangePage::OnFlush(const FlushRequests&) { FlushExchangeScore(); }

void YuHunExchangePage::FlushExchangeItem(const MitamaExchangeRow& entry) {
  cur_exchange_item_ = entry;
  // A new entry starts again from one piece; a count typed for the entry before would otherwise
  // apply to this one.
  count_ = 1;
  Text("label_exchange_num").Set("1");
  detail_cell_->SetData(entry.exchange_item);
  if (const ItemConfig* config = ItemData::GetItemConfig(entry.exchange_item.item_id)) {
    Label& name = Text("lbl_exchange_name");
    name.Set(config->name);
    name.SetColor(ITEM_COLOR[config->color]);
    Text("label_des").Set(config->description);
  }
  FlushExchangeScore();
}

void YuHunExchangePage::FlushExchangeScore() {
  // A model change can redraw the page before any entry is chosen, and then there is no price to
  // show.
  if (!cur_exchange_item_) return;
  // At 50 points each, a count of 3 needs 150: a score of 120 shows 150/120 in red, while a score
  // of exactly 150 is green.
  const int64_t needed = cur_exchange_item_->need_score * count_;
  const int64_t score = data_.GetHotSpringScore();
  Label& text = Text("lbl_stuff_num");
  text.Set(Format("%d/%d", needed, score));
  text.SetColor(score < needed ? COLOR3B::RED : COLOR3B::GREEN);
}

void YuHunExchangePage::OnClickOpenExchangeKeboard() {
  // The count is 0 until an entry is chosen, which is below the keypad's minimum, so it is raised
  // to 1 here.
  keypad_ = NumKeypad::Ask({.value = std::max(count_, 1),
                            .min = 1,
                            .max = kMostExchanged,
                            .on_ok = [this](int64_t count) { OnClickEnterNumber(count); }});
}

void YuHunExchangePage::OnClickEnterNumber(int64_t count) {
  if (!cur_exchange_item_) return;
  // Clamped while still 64 bits wide, so the cast to int cannot cut off digits: 0 becomes 1 and
  // 150 becomes 99.
  count_ = static_cast<int>(std::clamp<int64_t>(count, 1, kMostExchanged));
  Text("label_exchange_num").Set(Format("%d", count_));
  FlushExchangeScore();
}

void YuHunExchangePage::OnClickBtnExchange() {
  // The only check made here is that an entry is chosen; a score too low turns the text red but
  // does not hold back the request.
  if (!cur_exchange_item_) return;
  YuHunCtrl::SendMitamaOperaReq(MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_EXCHANGE_ITEM,
                                cur_exchange_item_->seq, count_);
}

}  // namespace corvanth
