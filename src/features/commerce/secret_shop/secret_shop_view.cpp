#include "features/commerce/secret_shop/secret_shop_view.h"

#include <algorithm>

#include "base/count_down_manager.h"
#include "features/commerce/secret_shop/secret_shop_ctrl.h"
#include "features/commerce/secret_shop/secret_shop_data.h"
#include "features/common/items/base_cell.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/items/item_data.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/num_keypad.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr int kTourSeq = 14;
constexpr int kMostPerBuy = 999;

}  // namespace

void SecretShopItemRender::CreateChild() {
  cell_ = &Place<BaseCell>("ph_cell");
  cell_->SetEventEnabled(false);
}

// An item whose row or configuration is missing stays undrawn.
void SecretShopItemRender::OnFlush() {
  const MysteriousShopItemRow* row =
      SecretShopData::Instance().GetItemDataListByType(GetData().seq);
  const ItemConfig* config = row ? ItemData::GetItemConfig(row->itemid) : nullptr;
  SetVisible(config != nullptr);
  if (config == nullptr) return;
  cell_->SetData({.item_id = row->itemid, .num = 1, .is_bind = row->isbind});
  Text("lbl_item_name").Set(config->name, ITEM_COLOR[config->color]);
  Text("label_price").Set(std::to_string(row->price));
  Text("label_show_price").Set(std::to_string(row->show_price));
  Text("label_limitnum")
      .Set(Lang("SecretShop", "Left", std::max(row->count_limit - GetData().buynum, 0)));
  for (const char* picture : {"img_price", "img_showprice"})
    Image(picture).SetPicture(SecretShopData::PricePicture(row->price_type));
}

SecretShopView::SecretShopView(const SecretShopData& data)
    : XuiBaseView({.name = "MysteriousShop",
                   .title = Lang("SecretShop", "Title"),
                   .config_tab = {{"secret_shop_ui_cfg", "layout_secretshop"}},
                   .is_modal = true,
                   .is_async_load = false}),
      data_(data),
      tip_(std::make_unique<ShopTip>()) {}

SecretShopView::~SecretShopView() = default;

Token SecretShopView::AddTourStops() {
  return Tour::Add(*tip_, [this] {
    if (const MysteriousShopItemRow* row = data_.GetItemDataListByType(kTourSeq)) {
      tip_->Open();
      tip_->SetData(*row, 0);
    }
  });
}

void SecretShopView::LoadCallBack(int, int loaded_times) {
  if (loaded_times == 1) {
    grid_ = Place<GridScroll<SecretShopItemRender>>("ph_secretshop_item");
    grid_->SetSelectCallBack([this](const MysteriousSaleItem& item, int) {
      const MysteriousShopItemRow* row = data_.GetItemDataListByType(item.seq);
      if (!row || !ItemData::GetItemConfig(row->itemid)) return;
      tip_->Open();
      tip_->SetData(*row, item.buynum);
    });
    OnClick("btn_pay", [] { FunOpen::Instance().OpenViewByName(GuideModuleName::Recharge); });
  }
  Flush();
}

void SecretShopView::OpenCallBack() {
  AudioManager::Instance().PlayOtherEffect(&AudioOtherRow::OpenShop);
  SecretShopCtrl::SendSecretShopBuy(
      MYSTERIOUSSHOP_OPERATE_TYPE::MYSTERIOUSSHOP_OPERATE_TYPE_REQINFO);
}

void SecretShopView::OnFlush(const FlushRequests&, int) {
  if (!grid_) return;
  grid_->SetDataList(data_.GetBuyNumRecordList());
  grid_->JumpToIndex(1);
  StartCountDown();
}

void SecretShopView::CloseCallBack(CloseReason) {
  AudioManager::Instance().PlayOtherEffect(&AudioOtherRow::CloseShop);
}

void SecretShopView::ReleaseCallBack() { count_down_.Reset(); }

// A leaving time already past changes nothing: the label keeps its last words.
void SecretShopView::StartCountDown() {
  const double left = static_cast<double>(data_.GetMysteriousShopNpcInfo().disappeartime) -
                      TimeCtrl::GetServerTime();
  if (left <= 0) return;
  Text("lbl_time").Set(Lang("SecretShop", "LeavesIn", TimeUtil::FormatSecond2HMS(left)));
  count_down_ = CountDownManager::AddCountDown(
      kCountDown,
      {.total_time = left, .interval = 1, .on_update = [this](double elapsed, double total) {
         if (total - elapsed > 0)
           Text("lbl_time")
               .Set(Lang("SecretShop", "LeavesIn", TimeUtil::FormatSecond2HMS(total - elapsed)));
       }});
}

ShopTip::ShopTip()
    : XuiBaseView({.name = "ShopTip",
                   .title = Lang("SecretShop", "BuyTitle"),
                   .config_tab = {{"secret_shop_ui_cfg", "layout_shop_tip"}},
                   .is_modal = true,
                   .is_any_click_close = true,
                   .is_async_load = false}) {}

void ShopTip::SetData(const MysteriousShopItemRow& row, int bought) {
  seq_ = row.seq;
  item_id_ = row.itemid;
  is_bind_ = row.isbind;
  price_ = row.price;
  price_type_ = row.price_type;
  left_ = std::max(row.count_limit - bought, 0);
  count_ = 1;
  Flush();
}

void ShopTip::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cell_ = &Place<BaseCell>("ph_item");
  OnClick("btn_minus", [this] { SetCount(count_ - 1); });
  OnClick("btn_plus", [this] { SetCount(count_ + 1); });
  OnClick("btn_count", [this] {
    UntilClose() += NumKeypad::Ask(
        {.value = count_, .min = 1, .max = Most(), .on_ok = [this](int64_t n) { SetCount(n); }});
  });
  OnClick("btn_buy", [this] {
    SecretShopCtrl::SendSecretShopBuy(MYSTERIOUSSHOP_OPERATE_TYPE::MYSTERIOUSSHOP_OPERATE_TYPE_BUY,
                                      seq_, count_);
    Close();
  });
}

// The server judges the limit and the funds; the tip only keeps the count within sense.
int ShopTip::Most() const { return std::clamp(left_, 1, kMostPerBuy); }

void ShopTip::SetCount(int64_t count) {
  count_ = static_cast<int>(std::clamp<int64_t>(count, 1, Most()));
  Flush();
}

void ShopTip::OnFlush(const FlushRequests&, int) {
  if (cell_ == nullptr) return;
  const ItemConfig* config = ItemData::GetItemConfig(item_id_);
  cell_->SetData({.item_id = item_id_, .num = 1, .is_bind = is_bind_});
  Text("lbl_name").Set(config ? config->name : "", ITEM_COLOR[config ? config->color : 0]);
  Text("lbl_left").Set(Lang("SecretShop", "Left", left_));
  Button("btn_count").SetCaption(std::to_string(count_));
  Image("img_price").SetPicture(SecretShopData::PricePicture(price_type_));
  Text("lbl_total").Set(std::to_string(price_ * count_));
}

}  // namespace corvanth
