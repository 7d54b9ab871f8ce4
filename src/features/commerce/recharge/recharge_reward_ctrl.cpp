#include "features/commerce/recharge/recharge_reward_ctrl.h"

#include "base/text.h"
#include "features/commerce/recharge/recharge_data.h"
#include "features/commerce/recharge/recharge_reward_data.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "framework/constants/fun_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/role/role_events.h"
#include "player/unlock/fun_open.h"
#include "player/vip/money_path.h"
#include "protocol/recharge_reward.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

// The red dots of the two HUD icons, which only these rewards count.
constexpr std::string_view kFirstChargeRemind = "first_charge_reward";
constexpr std::string_view kDailyRechargeRemind = "daily_recharge_reward";

// Beside the top-up icon, which stands first among the offers.
constexpr int kFirstChargeIconOrder = 11;
constexpr int kDailyRechargeIconOrder = 12;

// None in the free build; while recharge is off the player hears why.
bool MayOpen() {
  if (IS_FREE_VERSION()) return false;
  if (!RechargeData::IsOpenRecharge()) {
    SysMsgCtrl::ErrorRemind(Lang("OpenServer", "NotOpenCloseBeta"));
    return false;
  }
  return true;
}

void OpenOrTell(const Seam<void()>& open) {
  if (!open.Provided()) return SysMsgCtrl::ErrorRemind(Lang("Common", "JingQingQiDai"));
  open();
}

}  // namespace

RechargeRewardCtrl::RechargeRewardCtrl() {
  RegisterProtocol<CSChongzhiFetchReward>();
  RegisterProtocol<CSZaiChongzhiFetchReward>();
  Remind& remind = Remind::Instance();
  scope_ += remind.RegisterOneRemind(
      kFirstChargeRemind, [] { return RechargeRewardData::CanGetFirstRechargeReward() ? 1 : 0; });
  scope_ += remind.RegisterOneRemind(kDailyRechargeRemind, [] {
    return RechargeRewardData::GetDailyTotalRechargeRemind() ? 1 : 0;
  });
  // The record moves the claims; the level moves the band, and the day the weekday's stages.
  scope_ += MoneyPath::Record().Connect([] { Recount(); });
  scope_ += Bind(RoleEventType::MAIN_ROLE_LEVEL_CHANGE, [] { Recount(); });
  scope_ += Bind(OtherEventType::PASS_DAY, [] { Recount(); });
  RegisterRoutes();
  RegisterIcons();
}

void RechargeRewardCtrl::RegisterRoutes() {
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute(GuideModuleName::FirstCharge,
                                 [this](std::optional<int>, const RouteParams& params) {
                                   if (MayOpen()) Open(params);
                                 });
  const struct {
    std::string_view module;
    void (RechargeRewardCtrl::*open)();
  } kWindows[] = {
      {GuideModuleName::DailyRecharge, &RechargeRewardCtrl::OpenDailyRechargeView},
      {GuideModuleName::RechargeAgain, &RechargeRewardCtrl::OpenAgainRechargeView},
      {GuideModuleName::RechargeThird, &RechargeRewardCtrl::OpenThirdRechargeView},
      {GuideModuleName::DailyTotalRecharge, &RechargeRewardCtrl::OpenTotalRechargeView},
  };
  for (const auto& window : kWindows) {
    scope_ += router.RegisterRoute(
        window.module, [this, open = window.open](std::optional<int>, const RouteParams&) {
          if (MayOpen()) (this->*open)();
        });
  }
}

void RechargeRewardCtrl::RegisterIcons() {
  scope_ += Hud::AddIcon({.name = MainuiIconName::FirstCharge,
                          .area = HudIconArea::kTop,
                          .order = kFirstChargeIconOrder,
                          .route = GuideModuleName::FirstCharge,
                          .fun_name = FunName::ShouChong,
                          .remind_ids = {kFirstChargeRemind}});
  scope_ += Hud::AddIcon({.name = MainuiIconName::DailyRecharge,
                          .area = HudIconArea::kTop,
                          .order = kDailyRechargeIconOrder,
                          .route = GuideModuleName::DailyRecharge,
                          .fun_name = FunName::DailyRecharge,
                          .remind_ids = {kDailyRechargeRemind}});
}

void RechargeRewardCtrl::Recount() {
  Remind& remind = Remind::Instance();
  remind.DoRemind(kFirstChargeRemind);
  remind.DoRemind(kDailyRechargeRemind);
}

void RechargeRewardCtrl::Open(const RouteParams& params) {
  if (IS_ON_CROSSSERVER()) return;
  const std::optional<int> tier = ParseInt(params.open_param);
  if (tier && *tier >= 1 && *tier <= RechargeRewardData::kFirstRechargeTiers) {
    selected_tier_ = tier;
  }
  if (!hud::GetUiIcon(MainuiIconName::FirstCharge)) return;
  OpenOrTell(windows.open_first_recharge);
}

void RechargeRewardCtrl::OpenDailyRechargeView() { OpenOrTell(windows.open_daily_recharge); }
void RechargeRewardCtrl::OpenAgainRechargeView() { OpenOrTell(windows.open_again_recharge); }
void RechargeRewardCtrl::OpenThirdRechargeView() { OpenOrTell(windows.open_third_recharge); }
void RechargeRewardCtrl::OpenTotalRechargeView() { OpenOrTell(windows.open_total_recharge); }

void RechargeRewardCtrl::SendChongzhiFetchReward(int type, int param, int param2) {
  Send(CSChongzhiFetchReward{.type = type, .param = param, .param2 = param2});
}

void RechargeRewardCtrl::SendZaiChongzhiFetchReward(int is_third) {
  Send(CSZaiChongzhiFetchReward{.is_third = is_third});
}

REGISTER_CONTROLLER(RechargeRewardCtrl);

}  // namespace corvanth
