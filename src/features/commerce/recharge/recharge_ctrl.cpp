#include "features/commerce/recharge/recharge_ctrl.h"

#include "features/commerce/recharge/recharge_check_view.h"
#include "features/commerce/recharge/recharge_reward_data.h"
#include "features/commerce/recharge/recharge_view.h"
#include "features/hud/hud.h"
#include "features/login/login_api.h"
#include "framework/constants/fun_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/values/vo_store.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "player/unlock/route.h"
#include "player/vip/money_path.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/notices/system_hint.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr std::string_view kIconName = "btn_recharge";
// Among the offers left of the mini-map, before the rewards that top-ups lead to.
constexpr int kIconOrder = 10;

}  // namespace

RechargeCtrl::RechargeCtrl()
    : view_(std::make_unique<RechargeView>(data_)),
      check_view_(std::make_unique<RechargeCheckView>(data_)) {
  scope_ += MoneyPath::Record().Connect([this] { OnRecord(); });
  RechargeRewardData::RegisterUnlockConditions(scope_);
  PlugInSuperVipGift();
  RegisterMirror(data_.month_card, {RemindId::recharge_chongzhi});
  scope_ += data_.month_card.Connect([this] {
    data_.SetMonthCardDay();
    Flush(recharge::RechargeTab::CZ);
  });
  RegisterMirror(data_.invest_cards, {RemindId::recharge_card});
  scope_ += data_.invest_cards.Connect([this] { Flush(recharge::RechargeTab::YC); });
  RegisterProtocol<CSMonthCardFetchDayReward>();
  RegisterProtocol<CSFetchInvestCardReward>();
  RegisterProtocol<CSBuyInvestCard>();
  Remind& remind = Remind::Instance();
  scope_ += remind.RegisterOneRemind(RemindId::recharge_card,
                                     [this] { return data_.GetCardRemindNum(); });
  scope_ += remind.RegisterOneRemind(RemindId::recharge_chongzhi,
                                     [this] { return data_.GetChongZhiRemindNum(); });
  // The cornucopia's dot asks whether the role's gold covers the next stake.
  scope_ += RoleData::Instance().NotifyMoneyChange([](const RoleChange& change) {
    if (change.Is(&RoleInfo::gold)) Remind::Instance().DoRemind(RemindId::recharge_jbp);
  });
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::Recharge, [this](std::optional<int> tab, const RouteParams&) {
        if (IS_FREE_VERSION()) return;
        if (!RechargeData::IsOpenRecharge()) {
          return SysMsgCtrl::ErrorRemind(Lang("OpenServer", "NotOpenCloseBeta"));
        }
        // A tab above 0 opens that tab; without one, or at 0 or below, the top-up tab, never
        // the one the window showed last.
        Open(tab && *tab > 0 ? static_cast<recharge::RechargeTab>(*tab)
                             : recharge::RechargeTab::CZ);
      });
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::Vip,
                                              [this](std::optional<int>, const RouteParams&) {
                                                if (!IS_FREE_VERSION())
                                                  Open(recharge::RechargeTab::VIP);
                                              });
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::InvestPlan,
      [this](std::optional<int>, const RouteParams&) { Open(recharge::RechargeTab::TZJH); });
  scope_ += Hud::AddIcon({.name = kIconName,
                          .area = HudIconArea::kTop,
                          .order = kIconOrder,
                          .route = GuideModuleName::Recharge,
                          .fun_name = FunName::Recharge,
                          .remind_ids = {RemindId::recharge_chongzhi}});
  scope_ +=
      UiInstanceMgr::Instance().open_recharge.Provide([this] { Open(recharge::RechargeTab::CZ); });
  scope_ += Tour::Add(*view_, [this] { Open(recharge::RechargeTab::CZ); });
  scope_ += Tour::Add(*check_view_, [this] { CheckOpen(); });
  // The panel stands beside the window, and goes with it.
  scope_ += view_->Closed().Connect([this] { CheckClose(); });
}

RechargeCtrl::~RechargeCtrl() = default;

void RechargeCtrl::Open(std::optional<recharge::RechargeTab> tab) {
  if (tab && !view_->HasTab(static_cast<int>(*tab))) tab.reset();
  view_->Open(tab ? std::optional(static_cast<int>(*tab)) : std::nullopt);
}

void RechargeCtrl::Flush(recharge::RechargeTab tab) {
  if (view_->IsOpen()) view_->Flush({static_cast<int>(tab)});
}

void RechargeCtrl::CheckOpen(std::optional<int> above_z_order) {
  check_view_->CheckOpen(above_z_order);
}

void RechargeCtrl::CheckClose() {
  if (check_view_->IsOpen()) check_view_->Close(CloseReason::kSystem);
}

bool RechargeCtrl::CheckIsOpen() const { return check_view_->IsOpen(); }

void RechargeCtrl::CheckFlush() {
  if (check_view_->IsOpen()) check_view_->Flush();
}

void RechargeCtrl::SendBuyInvestCard(int card_type) { Send(CSBuyInvestCard{card_type}); }

void RechargeCtrl::SendFetchInvestCardReward(int card_type, int day) {
  Send(CSFetchInvestCardReward{.card_type = card_type, .day = day});
}

void RechargeCtrl::SendMonthCardFetchDayReward() { Send(CSMonthCardFetchDayReward{}); }

// Every payment moves real money, a gift bag's as much as a top-up's: each is refused on a cross
// server and while top-ups are switched off.
bool RechargeCtrl::CanPay(int money) {
  if (IS_ON_CROSSSERVER()) {
    SysMsgCtrl::ErrorRemind(Lang("Recharge", "OnCrossServer"));
    return false;
  }
  if (!RechargeData::IsOpenRecharge()) {
    SysMsgCtrl::ErrorRemind(Lang("OpenServer", "NotOpenCloseBeta"));
    return false;
  }
  return HasPayingRole(money);
}

bool RechargeCtrl::HasPayingRole(int money) {
  const RoleVo& role = VoStore::MainRole();
  if (money == 0 || role.role_id == 0 || role.role_name.empty() || role.server_id == 0 ||
      !login::CanPay()) {
    SysMsgCtrl::ErrorRemind(Lang("Recharge", "PayFailed"));
    return false;
  }
  return true;
}

void RechargeCtrl::Pay(PayKind kind, int money, int param) {
  if (CanPay(money)) login::Pay(kind, money, param);
}

// The super-VIP function shows while the operator offers its gift, and is decided again after
// each answer of the gift query.
void RechargeCtrl::PlugInSuperVipGift() {
  FunOpen& unlocks = FunOpen::Instance();
  scope_ += unlocks.special_rules.conditions.Register(
      std::string(FunName::SuperVip), [](const FunOpenRow&) {
        return login::IsSuperVipGiftOpen() ? FunState{} : FunState::Locked();
      });
  scope_ += login::OnSuperVipGiftAnswered(
      [] { FunOpen::Instance().CheckFunOpenByFunName(FunName::SuperVip); });
}

// The window is not redrawn: an open top-up list keeps its marks until the tab is shown again.
void RechargeCtrl::OnRecord() {
  data_.KeepFirstRewardFlag(*MoneyPath::Record());
  const int count = MoneyPath::HistoryRechargeCount().value_or(0);
  if (GLOBAL_CONFIG().param_list.switch_list.qqvip_gift &&
      count != std::exchange(told_count_, count)) {
    login::InquireSuperVipGift();
  }
  const int64_t history = MoneyPath::HistoryRecharge().value_or(0);
  // A total below 0 is no total: nothing is said to have arrived from it.
  // The word stands with the notices over every window: the player pays from the top-up window,
  // which covers the gains that scroll under it.
  if (told_history_ && *told_history_ >= 0 && history > *told_history_) {
    SystemHint::FloatingLayoutText(Lang("Recharge", "Arrived", history - *told_history_));
  }
  told_history_ = history;
  // A bonus just used leaves the panel.
  CheckFlush();
}

namespace recharge {

bool IsOpenRecharge() { return RechargeData::IsOpenRecharge(); }

void Open(std::optional<RechargeTab> tab) { RechargeCtrl::Instance().Open(tab); }

void Pay(PayKind kind, int money, int param) { RechargeCtrl::Instance().Pay(kind, money, param); }

Token AskToPay(std::string offer, PayKind kind, int money, int param) {
  // A payment that would be refused is refused at once, not after the question.
  if (!RechargeCtrl::CanPay(money)) return {};
  if (!login::PaysRealMoney()) offer += "<br>" + Lang("Recharge", "NoRealMoney");
  return Alert::Ask({.text = std::move(offer),
                     .on_ok = [kind, money, param] { Pay(kind, money, param); },
                     .title = Lang("Recharge", "PayTitle")});
}

std::string PayOffer(int money, std::string_view what) {
  return Lang("Recharge", "PayAlert", money, what) + "<br>" + Lang("Recharge", "PaidArrives");
}

void OpenCheck(std::optional<int> above_z_order) {
  RechargeCtrl::Instance().CheckOpen(above_z_order);
}

std::optional<std::string> GetVipLevelRes(int vip_level) {
  return RechargeData::GetVipLevelRes(vip_level);
}

void UseVipCardOpenVip(int item_id) { RechargeData::UseVipCardOpenVip(item_id); }

std::optional<MonthCardInfo> GetMonthCardInfo() {
  const RechargeData& data = RechargeData::Instance();
  if (!data.month_card.Received()) return std::nullopt;
  return MonthCardInfo{.buy_times = data.GetMouthCardDay().time > 0 ? 1 : 0,
                       .reward_num = data.GetChongZhiRemindNum()};
}

Token FollowMonthCard(std::function<void()> listener) {
  return RechargeData::Instance().month_card.Connect(
      [listener = std::move(listener)](const SCMonthCardInfo&) { listener(); });
}

Token BuyMonthCard() {
  constexpr int kMoney = RechargeData::kMonthCardMoney;
  const int64_t gold = RechargeCtrl::Instance().Data().GetRechargeGoldByMoney(kMoney);
  return AskToPay(Lang("Recharge", "RechargeAlert", kMoney, gold), PayKind::kGold, kMoney);
}

}  // namespace recharge

REGISTER_CONTROLLER(RechargeCtrl);

}  // namespace corvanth
