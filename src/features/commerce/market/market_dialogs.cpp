#include "features/commerce/market/market_dialogs.h"

#include <algorithm>
#include <array>

#include "base/maths.h"
#include "features/commerce/market/market_ctrl.h"
#include "features/commerce/market/market_data.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"
#include "protocol/game_enum.h"
#include "ui/controls/alert.h"
#include "ui/controls/num_keypad.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr int64_t kLeastPrice = 2;
constexpr int kFeeBelowVip = 20;  // Per cent, at VIP 0.
constexpr int kFeeWithVip = 10;
// The listing and search dialogs stand over the market without dimming it.
constexpr int kClearBackground = 0;
constexpr std::array kColours = {GameEnum::ITEM_COLOR_GREEN, GameEnum::ITEM_COLOR_BLUE,
                                 GameEnum::ITEM_COLOR_PURPLE, GameEnum::ITEM_COLOR_ORANGE};

// A sale password is six digits, the first of them not 0.
constexpr int kLeastPassword = 100'000;
constexpr int kMostPassword = 999'999;

bool IsPassword(const std::string& text) {
  return text.size() == 6 && text[0] != '0' &&
         std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

MarketListingView::MarketListingView(MarketData& data)
    : XuiBaseView({.name = "MarketTipItemView",
                   .title = Lang("Market", "ListTitle"),
                   .config_tab = {{"market_ui_cfg", "layout_tip_item"}},
                   .is_modal = true,
                   .background_opacity = kClearBackground,
                   .is_any_click_close = true,
                   .is_async_load = false}),
      data_(data) {}

void MarketListingView::SetItem(const ItemDataWrapper& item) {
  item_ = item;
  count_ = 1;
  price_ = kLeastPrice;
  Flush();
}

void MarketListingView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cell_ = &Place<BaseCell>("ph_item");
  OnClick("btn_minus", [this] { SetCount(count_ - 1); });
  OnClick("btn_plus", [this] { SetCount(count_ + 1); });
  OnClick("btn_all", [this] { SetCount(item_.num); });
  OnClick("btn_count", [this] {
    UntilClose() += NumKeypad::Ask({.value = count_,
                                    .min = 0,
                                    .max = std::max<int64_t>(item_.num, 1),
                                    .on_ok = [this](int64_t value) { SetCount(value); }});
  });
  OnClick("btn_price", [this] {
    UntilClose() += NumKeypad::Ask(
        {.value = 0, .min = 0, .max = MarketData::MaxPriceGold, .on_ok = [this](int64_t value) {
           price_ = value <= 1 ? kLeastPrice : value;
           Flush();
         }});
  });
  OnClick("btn_password", [this] { AskPassword(); });
  OnClick("btn_confirm", [this] { Confirm(); });
}

void MarketListingView::OpenCallBack() {
  password_.reset();
  Flush();
}

void MarketListingView::OnFlush(const FlushRequests&, int) {
  if (cell_ == nullptr) return;
  const int vip = VipData::GetRoleVipLevel();
  const bool may_lock = vip >= MarketData::kPasswordVipLevel;
  Button("btn_password").SetEnabled(may_lock && item_.item_id != 0);
  Image("img_password").SetGray(!may_lock);
  Text("lbl_fee").Set(Lang("Market", "VipShui", vip, vip == 0 ? kFeeBelowVip : kFeeWithVip));
  Button("btn_count").SetCaption(std::to_string(count_));
  Button("btn_price").SetCaption(std::to_string(price_));
  cell_->SetData(item_);
  Text("lbl_password_set").SetVisible(password_.has_value());
  const ItemConfig* config = ItemData::GetItemConfig(item_.item_id);
  if (config == nullptr) return;
  Text("lbl_name").Set(config->name, ITEM_COLOR[config->color]);
  const bool too_high = config->limit_level > RoleData::Vo().level;
  Text("lbl_use_level")
      .Set(RoleData::GetLevelString(config->limit_level) + Lang("Market", "ItemUseLevel"),
           too_high ? COLOR3B::RED : COLOR3B::LIGHT_BROWN);
}

void MarketListingView::SetCount(int64_t count) {
  if (item_.item_id == 0) return;
  count_ = static_cast<int>(std::clamp<int64_t>(count, 1, std::max<int64_t>(item_.num, 1)));
  Flush();
}

// Typed on the number keypad; a number below six digits leaves the password as it was.
void MarketListingView::AskPassword() {
  if (item_.item_id == 0) return;
  UntilClose() +=
      NumKeypad::Ask({.value = 0,
                      .min = 0,
                      .max = kMostPassword,
                      .on_ok =
                          [this](int64_t value) {
                            if (value < kLeastPassword) {
                              return SysMsgCtrl::ErrorRemind(Lang("Market", "ErrorMiMa"));
                            }
                            password_ = static_cast<int>(value);
                            Flush();
                          },
                      .prompt = Lang("Market", "ScaleMiMa")});
}

void MarketListingView::Confirm() {
  if (data_.GetSaleItemCount() > MarketData::kMostListings)
    return SysMsgCtrl::ErrorRemind(Lang("Market", "JiShouCountLimit"));
  // The plain rule would send slot -1 once every slot is taken. That request names no slot, so the
  // server can only refuse it; the listing is refused here instead, as the coin dialog does, with
  // the words that say why.
  const std::optional<int> slot = data_.GetValidIndex();
  if (!slot) return SysMsgCtrl::ErrorRemind(Lang("Market", "JiShouCountLimit"));
  if (item_.item_id == 0) return;
  if (!password_) return Send(*slot, count_, price_);
  UntilClose() += Alert::Ask({.text = Lang("Market", "SetMiMaText", *password_),
                              .on_ok = [this, slot = *slot, count = count_, price = price_] {
                                Send(slot, count, price);
                              }});
}

// The entries stay as they are: a listing the server refuses is tried again from the same
// dialog, password and all; the next opening clears them.
void MarketListingView::Send(int slot, int count, int64_t price) {
  MarketCtrl::SendddPublicSaleItem(
      slot, item_.index, count, price, MarketData::PriceTypeGold,
      password_ ? std::to_string(*password_) : std::string(kNoSalePassword));
}

MarketCoinListingView::MarketCoinListingView(MarketData& data)
    : XuiBaseView({.name = "MarketTipCoinView",
                   .title = Lang("Market", "CoinTitle"),
                   .config_tab = {{"market_ui_cfg", "layout_tip_coin"}},
                   .is_modal = true,
                   .background_opacity = kClearBackground,
                   .is_any_click_close = true,
                   .is_async_load = false}),
      data_(data) {}

void MarketCoinListingView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cell_ = &Place<BaseCell>("ph_item");
  OnClick("btn_plus", [this] {
    if (amount_ + kCoinStep <= role_coin_) SetAmount(amount_ + kCoinStep);
  });
  OnClick("btn_minus", [this] {
    if (amount_ - kCoinStep >= 0) SetAmount(amount_ - kCoinStep);
  });
  OnClick("btn_coin", [this] {
    UntilClose() +=
        NumKeypad::Ask({.value = amount_,
                        .min = 0,
                        .max = FloorDiv(role_coin_, kCoinStep) * kCoinStep,
                        .on_ok = [this](int64_t value) {
                          SetAmount(FloorDiv(std::max<int64_t>(value, 0), kCoinStep) * kCoinStep);
                        }});
  });
  OnClick("btn_price", [this] {
    UntilClose() += NumKeypad::Ask({.value = price_,
                                    .min = 0,
                                    .max = MarketData::MaxPriceGold,
                                    .on_ok = [this](int64_t value) {
                                      price_ = std::max<int64_t>(value, 1);
                                      Flush();
                                    }});
  });
  OnClick("btn_confirm", [this] { Confirm(); });
}

// Every showing starts from nothing, at the coin the role holds now.
void MarketCoinListingView::OpenCallBack() {
  role_coin_ = RoleData::Instance().GetRoleInfo().coin;
  amount_ = 0;
  price_ = 0;
  Flush();
}

void MarketCoinListingView::OnFlush(const FlushRequests&, int) {
  if (cell_ == nullptr) return;
  cell_->SetData({.item_id = COMMON_CONSTS::VIRTUAL_ITEM_COIN, .num = role_coin_});
  Button("btn_coin").SetCaption(std::to_string(amount_));
  Button("btn_price").SetCaption(std::to_string(price_));
}

void MarketCoinListingView::SetAmount(int64_t amount) {
  amount_ = amount;
  Flush();
}

// The server takes the coin and keeps the listing; the dialog closes on its word.
void MarketCoinListingView::Confirm() {
  const std::optional<int> slot = data_.GetValidIndex();
  if (!slot) return SysMsgCtrl::ErrorRemind(Lang("Market", "JiShouCountLimit"));
  if (amount_ == 0) {
    return SysMsgCtrl::ErrorRemind(Lang("Market", price_ == 0 ? "OtherErrors" : "OtherErrors1"));
  }
  if (price_ == 0) return SysMsgCtrl::ErrorRemind(Lang("Market", "OtherErrors2"));
  if (amount_ > role_coin_ || amount_ < 0) return;
  MarketCtrl::SendPublicSaleCoin(*slot, price_, amount_);
}

MarketSearchView::MarketSearchView(MarketData& data)
    : XuiBaseView({.name = "MarketTipSearchView",
                   .title = Lang("Market", "SearchTitle"),
                   .config_tab = {{"market_ui_cfg", "layout_tip_search"}},
                   .is_modal = true,
                   .background_opacity = kClearBackground,
                   .is_any_click_close = true,
                   .is_async_load = false}),
      data_(data) {}

void MarketSearchView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Edit("edit_name").SetText("");
  cur_index_ = 0;
  for (int colour = 1; colour <= std::ssize(kColours); ++colour) {
    OnClick("btn_colour_" + std::to_string(colour), [this, colour] {
      cur_index_ = cur_index_ == colour ? 0 : colour;
      DrawColours();
    });
  }
  OnClick("btn_search", [this] { Search(); });
  DrawColours();
}

void MarketSearchView::DrawColours() {
  for (int colour = 1; colour <= std::ssize(kColours); ++colour) {
    Image("img_colour_box_" + std::to_string(colour))
        .SetPicture(ResPath::GetCommon(cur_index_ == colour ? "part_104_check_box" : "part_104"));
  }
}

// The name matches plain bytes: no character of it has a special meaning.
void MarketSearchView::Search() {
  CSPublicSaleSearch& search = data_.GetSearchConfig();
  const std::string name = Edit("edit_name").GetText();
  search.req_page = 1;
  search.total_page = 0;
  search.color = cur_index_ == 0 ? 0 : kColours[cur_index_ - 1];
  search.fuzzy_type_list = data_.FuzzySearch(name, search.item_type);
  search.fuzzy_type_count = static_cast<int>(search.fuzzy_type_list.size());
  if (!name.empty() && search.fuzzy_type_list.empty())
    return SysMsgCtrl::ErrorRemind(Lang("Market", "SelectEmpty"));
  MarketCtrl::Instance().SendPublicSaleSearch();
}

MarketBuyView::MarketBuyView()
    : XuiBaseView({.name = "MarketBuyView",
                   .title = Lang("Market", "BuyTitle"),
                   .config_tab = {{"market_ui_cfg", "layout_tip_buy"}},
                   .is_modal = true,
                   .is_any_click_close = true,
                   .is_async_load = false}) {}

void MarketBuyView::SetListing(const SaleItem& listing) {
  listing_ = listing;
  Flush();
}

void MarketBuyView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cell_ = &Place<BaseCell>("ph_item");
  OnClick("btn_buy", [this] { Buy(); });
}

void MarketBuyView::OnFlush(const FlushRequests&, int) {
  if (cell_ == nullptr) return;
  cell_->SetData(listing_.item);
  const ItemConfig* config = ItemData::GetItemConfig(listing_.item.item_id);
  Text("lbl_name").Set(config ? config->name : "", ITEM_COLOR[config ? config->color : 0]);
  Text("lbl_price")
      .Set(Lang("Market", "PriceLine", MarketData::PriceText(listing_, listing_.gold_price)));
  Text("lbl_seller").Set(Lang("Market", "SellerLine", listing_.seller_name));
  ShowBalance();
  Edit("edit_password").SetVisible(listing_.is_need_password == 1);
  Text("lbl_password").SetVisible(listing_.is_need_password == 1);
  Arrange("layout_tip_buy");
}

// What the buyer holds of the listing's currency: green when it covers the price, red when not.
void MarketBuyView::ShowBalance() {
  const RoleInfo& role = RoleData::Instance().GetRoleInfo();
  const bool in_gold = listing_.price_type == MarketData::PriceTypeGold;
  const int64_t held = in_gold ? role.gold : role.coin;
  Text("lbl_balance")
      .Set(Lang("Market", "BalanceLine", MarketData::PriceText(listing_, held)),
           held < listing_.gold_price ? COLOR3B::RED : COLOR3B::GREEN);
}

void MarketBuyView::CloseCallBack(CloseReason) {
  if (IsLoaded()) Edit("edit_password").SetText("");
}

void MarketBuyView::Buy() {
  std::string typed = Edit("edit_password").GetText();
  Edit("edit_password").SetText("");
  if (listing_.is_need_password == 1 && !IsPassword(typed))
    return SysMsgCtrl::ErrorRemind(Lang("Market", "ErrorMiMa"));
  MarketCtrl::SendBuyPublicSaleItem(listing_, listing_.is_need_password == 1 ? typed : "");
  Close();
}

}  // namespace corvanth
