#include "features/character/talents/talent_ctrl.h"

#include "base/timers.h"
#include "features/character/talents/talent_page.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "player/role/role_tab_words.h"
#include "player/shop/shop_ctrl.h"
#include "player/shop/shop_data.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

// The plain rule would keep waiting for the bought item until the window is released. But a
// purchase that has not arrived by then was refused, and an item that turns up later came from
// somewhere else (a drop, a mail): waiting longer would reset the talents nobody asked to reset.
constexpr double kPurchaseSeconds = 3;

}  // namespace

TalentCtrl::TalentCtrl() {
  RegisterMirror(data_.info, {RemindId::role_transfer});
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::role_transfer, [this] { return data_.Points() > 0; },
      {.gate = RemindCfg{.tab_name = "role_talent",
                         .open_view_name = GuideModuleName::RoleView,
                         .btn_name = "Talent"}});
  scope_ += TabRegistry::AddPage(std::string(GuideModuleName::RoleView),
                                 {.index = TabIndex::TabOf(TabIndex::role_talent),
                                  .label = role_tabs::Label(TabIndex::TabOf(TabIndex::role_talent)),
                                  .group = role_tabs::Group(TabIndex::TabOf(TabIndex::role_talent)),
                                  .page = PageOf<TalentPage>(std::cref(data_)),
                                  .config_tab = {{"role_talent_ui_cfg", "layout_role_talent"}},
                                  .remind_id = std::string(RemindId::role_transfer)});
}

void TalentCtrl::SendRoleTelentOperate(ROLE_TALENT_OPERATE_TYPE type, int param) {
  Send(CSRoleTelentOperate{.opera_type = type, .param_1 = param});
}

Token TalentCtrl::BuyAndReset() {
  const int item_id = data_.GetRoleTalentSkillResetItem();
  buy_item_ing_.Clear();
  ShopCtrl::SendShopBuy(item_id, 1);
  // The shop refuses a purchase the role cannot pay for, so nothing waits for it.
  if (ShopData::GetItemGold(item_id) > RoleData::Instance().GetRoleInfo().gold) return {};
  buy_item_ing_ +=
      GlobalTimerQuest::AddDelayTimer([this] { buy_item_ing_.Clear(); }, kPurchaseSeconds);
  buy_item_ing_ += ItemData::Instance().NotifyAnyChange([this, item_id] {
    if (ItemData::Instance().GetItemNumInBagById(item_id) == 0) return;
    buy_item_ing_.Clear();
    SendRoleTelentOperate(ROLE_TALENT_OPERATE_TYPE_RESET);
  });
  return Token::OnEnd([] {
    if (TalentCtrl* ctrl = TalentCtrl::TryInstance()) ctrl->buy_item_ing_.Clear();
  });
}

REGISTER_CONTROLLER(TalentCtrl);

}  // namespace corvanth
