#include "features/commerce/recharge/recharge_view.h"

#include "features/commerce/recharge/cards_page.h"
#include "features/commerce/recharge/cornucopia_page.h"
#include "features/commerce/recharge/invest_plan_page.h"
#include "features/commerce/recharge/recharge_api.h"
#include "features/commerce/recharge/top_up_page.h"
#include "features/commerce/recharge/vip_page.h"
#include "features/events/server_activity/server_activity_api.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/activity/activity_data.h"
#include "player/activity/server_act_client_id.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"

namespace corvanth {
namespace {

constexpr int kPlanLevel = 180;

constexpr std::string_view kTabPicture = "toggle_115";

int IndexOf(recharge::RechargeTab tab) { return static_cast<int>(tab); }

// The captions are listed in tab order, from the top-up tab.
std::string Caption(recharge::RechargeTab tab) {
  const std::vector<std::string> names = LangList("Recharge", "ToggleNameList");
  const size_t at = static_cast<size_t>(IndexOf(tab) - 1);
  return at < names.size() ? names[at] : std::string();
}

// The opening week's top-up race is on.
bool IsShowActivityImg() {
  return ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::OPEN_SERVER) &&
         server_activity::IsOpenSprintAct(ServerActClientId::TODAY_RECHARGE);
}

// The wheel's tab shows while its event runs and its stage is above 0 or short of the last. Before
// the first info the stage counts as 0.
bool IsCornucopiaShown() {
  if (!ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::RAND_CORNUCOPIA)) return false;
  const SCRACornucopiaInfo* info = server_activity::GetIWGInfo();
  const int stage = info ? info->reward_lun : 0;
  return stage > 0 || stage < server_activity::GetIwgMaxLun();
}

}  // namespace

RechargeView::RechargeView(const RechargeData& data)
    : TabbedView({.name = "RechargeView",
                  .title = Lang("Recharge", "Title"),
                  .texture_path_list = {"res/xui/recharge.png", "res/xui/vip.png",
                                        "res/xui/actroller.png"},
                  .is_modal = true},
                 {{.index = IndexOf(recharge::RechargeTab::CZ),
                   .label = Caption(recharge::RechargeTab::CZ),
                   .page = PageOf<TopUpPage>(std::cref(data)),
                   .config_tab = {{"recharge_ui_cfg", "layout_top_up"}},
                   .remind_id = std::string(RemindId::recharge_chongzhi)},
                  {.index = IndexOf(recharge::RechargeTab::JBP),
                   .label = Caption(recharge::RechargeTab::JBP),
                   .page = PageOf<CornucopiaPage>(),
                   .config_tab = {{"recharge_ui_cfg", "layout_cornucopia"}},
                   .remind_id = std::string(RemindId::recharge_jbp)},
                  {.index = IndexOf(recharge::RechargeTab::VIP),
                   .label = Caption(recharge::RechargeTab::VIP),
                   .page = PageOf<VipPage>(std::cref(VipData::Instance())),
                   .config_tab = {{"recharge_ui_cfg", "layout_vip"}},
                   .remind_id = std::string(RemindId::recharge_vip)},
                  {.index = IndexOf(recharge::RechargeTab::YC),
                   .label = Caption(recharge::RechargeTab::YC),
                   .page = PageOf<CardsPage>(std::cref(data)),
                   .config_tab = {{"recharge_ui_cfg", "layout_cards"}},
                   .remind_id = std::string(RemindId::recharge_card)},
                  {.index = IndexOf(recharge::RechargeTab::TZJH),
                   .label = Caption(recharge::RechargeTab::TZJH),
                   .page = PageOf<InvestPlanPage>(std::cref(data)),
                   .config_tab = {{"recharge_ui_cfg", "layout_invest_plan"}},
                   .remind_id = std::string(RemindId::recharge_tzjh)}}) {}

void RechargeView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  if (Tabbar* bar = GetTabbar()) bar->SetToggleImage(ResPath::GetCommon(kTabPicture));
}

// The plan tab shows from the role's level 180, and the cornucopia's while its event runs, applied
// at each change of tab. While the top-up race runs the top-up tab wears the bar's tip.
void RechargeView::ShowIndexCallBack(int) {
  // A window kept from an earlier day drops the tip of a race that is over.
  if (Tabbar* bar = GetTabbar()) {
    bar->SetTipIndex(IsShowActivityImg() ? IndexOf(recharge::RechargeTab::CZ) : 0);
  }
  SetToggleVisible(IndexOf(recharge::RechargeTab::TZJH), RoleData::Vo().level >= kPlanLevel);
  SetToggleVisible(IndexOf(recharge::RechargeTab::JBP), IsCornucopiaShown());
}

}  // namespace corvanth
