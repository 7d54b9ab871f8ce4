#include "features/commerce/secret_shop/secret_shop_view.h"

#include <algorithm>
#include <cstdint>

#include "base/count_down_manager.h"
#include "features/commerce/secret_shop/secret_shop_ctrl.h"
#include "features/commerce/secret_shop/secret_shop_data.h"
#include "features/common/items/base_cell.h"
#include "features/common/tips/shop_tip.h"
#include "features/common/tips/tips_api.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/items/item_data.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/tabbar.h"

namespace corvanth {
namespace {
constexpr std::string_view kTabPicture = "toggle_115";
constexpr float kTabTitleSize = 24;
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
  // A bought count above the limit reads as none left, never as a negative stock.
  // Counted wide: a bought count from the server may lie anywhere in its range.
  const int64_t left = int64_t{row->count_limit} - GetData().buynum;
  Text("label_limitnum").Set(std::to_string(std::max<int64_t>(left, 0)));
  for (const char* picture : {"img_price", "img_showprice"})
    Image(picture).SetPicture(SecretShopData::PricePicture(row->price_type));
}

SecretShopView::SecretShopView(const SecretShopData& data)
    // Named after its own module, not the general shop's "Shop": routes and unlock rules key on a
    // window's name, and the revive and recycle windows send players to the general shop's tabs.
    : XuiBaseView({.name = "MysteriousShop",
                   .title = Lang("SecretShop", "Title"),
                   .config_tab = {{"secret_shop_ui_cfg", "layout_secretshop"}},
                   .texture_path_list = {"res/xui/shop.png", "res/xui/openserver.png"},
                   .is_modal = true,
                   .is_async_load = false}),
      data_(data) {}

void SecretShopView::LoadCallBack(int, int loaded_times) {
  if (loaded_times == 1) {
    CreateTopTitle(ResPath::GetShop("t_secretshop"));
    auto& tabbar = Place<Tabbar>("ph_tabbar");
    tabbar.SetToggleImage(ResPath::GetCommon(kTabPicture));
    tabbar.SetTitleSize(kTabTitleSize);
    tabbar.CreateWithNameList({Lang("SecretShop", "Tab1")});
    // The one page: showing it again refreshes the wares and the count-down.
    tabbar.SetSelectCallback([this](int) { Flush(); });
    tabbar.ChangeToIndex(1);
    grid_ = Place<GridScroll<SecretShopItemRender>>("ph_secretshop_item");
    grid_->SetSelectCallBack([this](const MysteriousSaleItem& item, int) {
      if (const MysteriousShopItemRow* row = data_.GetItemDataListByType(item.seq))
        tips::Shop().SetData(row->itemid, row->seq, GameEnum::SECRET_SHOP);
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
  Text("lbl_time").Set(TimeUtil::FormatSecond2HMS(left));
  count_down_ = CountDownManager::AddCountDown(
      kCountDown,
      {.total_time = left, .interval = 1, .on_update = [this](double elapsed, double total) {
         if (total - elapsed > 0) Text("lbl_time").Set(TimeUtil::FormatSecond2HMS(total - elapsed));
       }});
}

}  // namespace corvanth
