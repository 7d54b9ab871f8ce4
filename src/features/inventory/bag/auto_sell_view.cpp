#include "features/inventory/bag/auto_sell_view.h"

#include "features/inventory/bag/role_bag_data.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "player/guide/guide_targets.h"
#include "player/items/item_data.h"
#include "player/settings/setting_ctrl.h"

namespace corvanth {
namespace {

constexpr auto kSwitch = GUAJI_SETTING_TYPE::GUAJI_SCALE;

}  // namespace

RoleBagAutoSell::RoleBagAutoSell()
    : XuiBaseView({.title = Lang("Bag", "SellOff"),
                   .config_tab = {{"rolebag_ui_cfg", "layout_auto_sell"}}}) {}

void RoleBagAutoSell::LoadCallBack(int, int) {
  grid_ = Place<DisposalGrid>("ph_sell_grid", [](const ItemDataWrapper& item, int) {
    DisposalGrid::Discard(item, DiscardMethod::kSell);
  });
  OnClick("btn_sell_item", [this] { SellAll(); });
  OnClick("layout_hook", [this] {
    const bool on = !GetNode("img_hook").IsVisible();
    Show("img_hook", on);
    SettingData::Instance().Switch(kSwitch, on);
    GlobalEventSystem::Fire(SettingEventType::GUAJI_SETTING_CHANGE, kSwitch, on);
  });
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::Bag,
      [this](std::string_view name, const auto&) -> std::optional<GuideTarget> {
        if (!IsOpen()) return std::nullopt;
        if (name == GuideUIName::BagOneKeySellConfirm) return GuideTarget{GetNode("btn_sell_item")};
        if (name == GuideUIName::CloseBtn) return GuideTarget{GetCloseBtn()};
        return std::nullopt;
      });
}

void RoleBagAutoSell::ShowIndexCallBack(int) {
  grid_->Clear();
  Show("img_hook", SettingData::Instance().IsOn(kSwitch));
}

void RoleBagAutoSell::OpenCallBack() {
  UntilClose() += ItemData::Instance().NotifyAnyChange([this] { Flush(); });
}

void RoleBagAutoSell::OnFlush(const FlushRequests&, int) {
  // The plain rule fills the grid afresh from the list at each refresh, moving every piece after a
  // sold one up a cell: a second quick tap on the same cell then sold the next piece. A sold piece
  // leaves its cell empty instead, and newcomers go after the last cell used.
  grid_->DropMoved();
  grid_->Add(RoleBagData::GetAutoSellGrid());
  // What the sale pays: each piece's selling price times its count, as the server pays it. Adding
  // up the pieces' recycling yields, once a cell, would label a coin sale with a sum of Nuwa stones
  // that the sale never pays.
  int64_t worth = 0;
  for (const ItemDataWrapper& item : grid_->GetDataList()) {
    worth += ItemData::GetItemSellPrice(item.item_id) * item.num;
  }
  Text("lbl_coin").Set(CommonDataManager::ConverMoney(worth));
}

void RoleBagAutoSell::CloseCallBack(CloseReason) {
  SettingCtrl::SendChangeHotkeyReq(HOT_KEY::GUAJI_SETTING,
                                   SettingData::Instance().GetDataByIndex(HOT_KEY::GUAJI_SETTING));
}

void RoleBagAutoSell::SellAll() {
  for (const ItemDataWrapper& item : grid_->GetDataList()) {
    DisposalGrid::Discard(item, DiscardMethod::kSell);
  }
  Close();
}

}  // namespace corvanth
