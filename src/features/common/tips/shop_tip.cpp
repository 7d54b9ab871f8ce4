#include "features/common/tips/shop_tip.h"

#include <algorithm>

#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "ui/controls/num_keypad.h"

namespace corvanth {

ShopTip::ShopTip()
    : XuiBaseView({.name = "ShopTip",
                   .title = Lang("Shop", "BuyTitle"),
                   .config_tab = {{"shop_tip_ui_cfg", "layout_shop_tip"}},
                   .is_modal = true,
                   .is_any_click_close = true,
                   .is_async_load = false}) {}

std::optional<ShopTipOffer> ShopTip::OfferOf(const Asked& asked) const {
  const Sells* sells = kinds.Find(asked.shop_kind);
  if (!sells || !ItemData::GetItemConfig(asked.item_id)) return std::nullopt;
  return (*sells)(asked.item_id, asked.value);
}

void ShopTip::SetData(int item_id, int value, int shop_kind, int count) {
  const Asked asked{item_id, value, shop_kind};
  std::optional<ShopTipOffer> offer = OfferOf(asked);
  if (!offer) return;
  asked_ = asked;
  offer_ = std::move(*offer);
  unanswered_ = 0;
  Open();
  SetCount(count);
}

void ShopTip::Refresh() {
  if (!IsOpen()) return;
  std::optional<ShopTipOffer> offer = OfferOf(asked_);
  if (!offer) return Close();
  offer_ = std::move(*offer);
  SetCount(count_);
}

// The server answers in the order that it was asked, so only the last answer prices the count
// shown.
void ShopTip::ComputedValueExchangeShop(int64_t cost) {
  if (!IsOpen() || !offer_.ask_price) return;
  unanswered_ = std::max(unanswered_ - 1, 0);
  if (unanswered_ > 0) return;
  cost_ = cost;
  Flush();
}

void ShopTip::SetCount(int64_t count) {
  count_ = static_cast<int>(std::clamp<int64_t>(count, 1, std::clamp(offer_.most, 1, kMostPerBuy)));
  cost_.reset();
  if (offer_.ask_price) {
    ++unanswered_;
    offer_.ask_price(count_);
  }
  Flush();
}

void ShopTip::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cell_ = &Place<BaseCell>("ph_item");
  OnClick("btn_minus", [this] { SetCount(count_ - 1); });
  OnClick("btn_plus", [this] { SetCount(count_ + 1); });
  OnClick("btn_count", [this] {
    UntilClose() += NumKeypad::Ask({.value = count_,
                                    .min = 1,
                                    .max = std::clamp(offer_.most, 1, kMostPerBuy),
                                    .on_ok = [this](int64_t n) { SetCount(n); }});
  });
  // The server judges the funds and the limits; the dialog only keeps the count within sense.
  OnClick("btn_buy", [this] {
    const auto buy = offer_.buy;
    const int count = count_;
    Close();
    if (buy) buy(count);
  });
}

// Until the server has priced the count, the cost shown is the plain one.
void ShopTip::OnFlush(const FlushRequests&, int) {
  if (cell_ == nullptr) return;
  const ItemConfig* config = ItemData::GetItemConfig(offer_.item_id);
  cell_->SetData({.item_id = offer_.item_id, .num = 1, .is_bind = offer_.is_bind});
  Text("lbl_name").Set(config ? config->name : "", ITEM_COLOR[config ? config->color : 0]);
  Show("lbl_left", offer_.left.has_value());
  Text("lbl_left").Set(Lang("Shop", "Left", offer_.left.value_or(0)));
  Button("btn_count").SetCaption(std::to_string(count_));
  // A price in a score that has no picture of its own shows the number alone.
  Show("img_price", !offer_.price_picture.empty());
  if (!offer_.price_picture.empty()) Image("img_price").SetPicture(offer_.price_picture);
  Text("lbl_total").Set(std::to_string(cost_.value_or(offer_.unit_price * count_)));
}

}  // namespace corvanth
