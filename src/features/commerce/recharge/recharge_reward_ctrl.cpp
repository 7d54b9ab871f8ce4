#include "features/commerce/recharge/recharge_reward_ctrl.h"

#include <algorithm>

#include "base/text.h"
#include "base/timers.h"
#include "features/commerce/recharge/recharge_data.h"
#include "features/commerce/recharge/recharge_reward_again_view.h"
#include "features/commerce/recharge/recharge_reward_daily_view.h"
#include "features/commerce/recharge/recharge_reward_data.h"
#include "features/commerce/recharge/recharge_reward_third_view.h"
#include "features/commerce/recharge/recharge_reward_view.h"
#include "features/commerce/recharge/total_recharge_reward_view.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "framework/constants/fun_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "player/role/role_events.h"
#include "player/unlock/fun_open.h"
#include "player/vip/money_path.h"
#include "protocol/recharge_reward.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The red dots of the HUD icons, which only these rewards count.
constexpr std::string_view kFirstChargeRemind = "first_charge_reward";
constexpr std::string_view kDailyRechargeRemind = "daily_recharge_reward";
constexpr std::string_view kAgainRechargeRemind = "again_recharge_reward";
constexpr std::string_view kThirdRechargeRemind = "third_recharge_reward";
constexpr std::string_view kTotalRechargeRemind = "total_recharge_reward";

// Beside the top-up icon, which stands first among the offers. The rewards that come later in a
// role's life stand at the far end of the rows, past the icons of the day's events.
constexpr int kFirstChargeIconOrder = 11;
constexpr int kDailyRechargeIconOrder = 12;
constexpr int kAgainRechargeIconOrder = 101;
constexpr int kThirdRechargeIconOrder = 102;
constexpr int kTotalRechargeIconOrder = 103;

// The first-recharge hint: the levels that bring it and how long after the level it comes. Both
// hints stay for kTipSeconds.
constexpr int kFirstTipLevels[] = {30, 52};
constexpr double kFirstTipDelaySeconds = 2;
constexpr double kTipSeconds = 10;
constexpr std::string_view kFirstTipRecord = "layout_first_recharge_tips";
constexpr std::string_view kDoubleTipRecord = "layout_double_recharge_tips";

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

// The functions have no row of their own: their rule alone decides whether the icon stands.
bool RuleIsOpen(std::string_view fun_name) {
  return FunOpen::Instance().special_rules.Check({.name = std::string(fun_name)}, false).is_open;
}

int Dot(bool lit) { return lit ? 1 : 0; }

bool IsAttentionIcon(std::string_view name) {
  return name == MainuiIconName::FirstCharge || name == MainuiIconName::DailyRecharge;
}

}  // namespace

RechargeRewardCtrl::RechargeRewardCtrl()
    : view_(std::make_unique<RechargeRewardView>()),
      daily_recharge_view_(std::make_unique<RechargeRewardDailyView>()),
      again_recharge_view_(std::make_unique<RechargeRewardAgainView>()),
      third_recharge_view_(std::make_unique<RechargeRewardThirdView>()),
      total_recharge_view_(std::make_unique<TotalRechargeRewardView>()) {
  RegisterProtocol<CSChongzhiFetchReward>();
  RegisterProtocol<CSZaiChongzhiFetchReward>();
  namespace Data = RechargeRewardData;
  Remind& remind = Remind::Instance();
  scope_ += remind.RegisterOneRemind(kFirstChargeRemind,
                                     [] { return Dot(Data::CanGetFirstRechargeReward()); });
  scope_ += remind.RegisterOneRemind(kDailyRechargeRemind,
                                     [] { return Dot(Data::GetDailyTotalRechargeRemind()); });
  scope_ += remind.RegisterOneRemind(kAgainRechargeRemind,
                                     [] { return Dot(Data::CanGetRechargeAgainReward()); });
  scope_ += remind.RegisterOneRemind(kThirdRechargeRemind,
                                     [] { return Dot(Data::CanGetRechargeThirdReward()); });
  scope_ += remind.RegisterOneRemind(kTotalRechargeRemind,
                                     [] { return Dot(Data::CanGetRechargeTotalDailyReward()); });
  // The record moves the claims, and the icons whose rewards are all claimed go. The windows
  // follow the record themselves.
  scope_ += MoneyPath::Record().Connect([this] {
    Recount();
    Hud::Refresh();
    UpdateRechargeEffect();
  });
  // The level moves the band, and the day the weekday's stages; neither undoes the tier that the
  // player looks at.
  const auto redraw_days = [this] {
    Recount();
    daily_recharge_view_->Flush(kEveryTab, RechargeRewardDailyView::kKeepTier);
  };
  scope_ += Bind(RoleEventType::MAIN_ROLE_LEVEL_CHANGE, redraw_days);
  // The first-recharge hint is weighed two seconds after each new level, and two seconds after
  // the HUD opens, so that a role entering at one of its levels is shown it too.
  const auto weigh_first_tip = [this] {
    level_tip_delay_ = GlobalTimerQuest::AddDelayTimer(
        [this, level = RoleData::Level()] { FlushFirstRechargeTipsVisible({.level = level}); },
        kFirstTipDelaySeconds);
  };
  scope_ += Bind(RoleEventType::MAIN_ROLE_LEVEL_CHANGE, weigh_first_tip);
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, weigh_first_tip);
  scope_ += Bind(OtherEventType::PASS_DAY, redraw_days);
  RegisterRoutes();
  RegisterIcons();
  AnswerWindows();
}

RechargeRewardCtrl::~RechargeRewardCtrl() = default;

void RechargeRewardCtrl::AnswerWindows() {
  scope_ += windows.open_first_recharge.Provide([this] {
    if (const std::optional<int> tier = TakeSelectedTier()) view_->SetSelectIndex(*tier);
    view_->Open();
    FlushFirstRechargeTipsVisible({.visible = false});
  });
  const struct {
    Seam<void()>& seam;
    XuiBaseView& view;
  } kAnswers[] = {
      {windows.open_daily_recharge, *daily_recharge_view_},
      {windows.open_again_recharge, *again_recharge_view_},
      {windows.open_third_recharge, *third_recharge_view_},
      {windows.open_total_recharge, *total_recharge_view_},
  };
  for (const auto& answer : kAnswers) {
    scope_ += answer.seam.Provide([&view = answer.view] { view.Open(); });
  }
  for (XuiBaseView* view : std::initializer_list<XuiBaseView*>{
           view_.get(), daily_recharge_view_.get(), again_recharge_view_.get(),
           third_recharge_view_.get(), total_recharge_view_.get()}) {
    // Each record redraws the five windows in this order; an open one redraws, a closed one
    // waits. A second redraw of the daily window after that would repeat the first.
    scope_ += MoneyPath::Record().Follow(*view);
    scope_ += Tour::Add(*view);
  }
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
  const struct {
    std::string_view name;
    int order;
    std::string_view route;
    std::string_view fun_name;
    std::string_view remind;
  } kIcons[] = {
      {MainuiIconName::FirstCharge, kFirstChargeIconOrder, GuideModuleName::FirstCharge,
       FunName::ShouChong, kFirstChargeRemind},
      {MainuiIconName::DailyRecharge, kDailyRechargeIconOrder, GuideModuleName::DailyRecharge,
       FunName::DailyRecharge, kDailyRechargeRemind},
      {MainuiIconName::RechargeAgain, kAgainRechargeIconOrder, GuideModuleName::RechargeAgain,
       FunName::RechargeAgain, kAgainRechargeRemind},
      {MainuiIconName::RechargeThird, kThirdRechargeIconOrder, GuideModuleName::RechargeThird,
       FunName::RechargeThird, kThirdRechargeRemind},
      {MainuiIconName::TotalRecharge, kTotalRechargeIconOrder, GuideModuleName::DailyTotalRecharge,
       FunName::DailyTotalRecharge, kTotalRechargeRemind},
  };
  for (const auto& icon : kIcons) {
    scope_ += Hud::AddIcon({.name = icon.name,
                            .area = HudIconArea::kTop,
                            .order = icon.order,
                            .route = icon.route,
                            .fun_name = icon.fun_name,
                            .remind_ids = {icon.remind},
                            .shown_if = [fun_name = icon.fun_name] { return RuleIsOpen(fun_name); },
                            .on_built =
                                [this, name = icon.name](MainUiIcon& built) {
                                  if (IsAttentionIcon(name))
                                    hud::SetIconPEVisible(built, Attention(name));
                                }});
  }
}

bool& RechargeRewardCtrl::Attention(std::string_view icon) {
  return icon == MainuiIconName::FirstCharge ? first_charge_attention_ : daily_recharge_attention_;
}

void RechargeRewardCtrl::ShowAttention(std::string_view icon, bool shown) {
  Attention(icon) = shown;
  hud::SetIconPEVisibleByName(shown, icon);
}

// The icons' red dots follow their reminders, counted again with each record (Recount). The plain
// rule would also ask the seven-day investment plan to refresh its icon during the server's first
// week; that plan is a feature this client does not have, so there is nothing to ask.
void RechargeRewardCtrl::UpdateRechargeEffect() {
  ShowAttention(MainuiIconName::FirstCharge, RechargeRewardData::CanGetFirstRechargeReward());
  ShowAttention(MainuiIconName::DailyRecharge, RechargeRewardData::GetDailyTotalRechargeRemind());
}

void RechargeRewardCtrl::Recount() {
  Remind& remind = Remind::Instance();
  for (const std::string_view id : {kFirstChargeRemind, kDailyRechargeRemind, kAgainRechargeRemind,
                                    kThirdRechargeRemind, kTotalRechargeRemind}) {
    remind.DoRemind(id);
  }
}

void RechargeRewardCtrl::Open(const RouteParams& params) {
  if (IS_ON_CROSSSERVER()) return;
  const std::optional<int> tier = ParseInt(params.open_param);
  if (tier && *tier >= 1 && *tier <= RechargeRewardData::kFirstRechargeTiers) {
    selected_tier_ = tier;
  }
  if (!hud::GetUiIcon(MainuiIconName::FirstCharge)) return;
  ShowAttention(MainuiIconName::FirstCharge, false);
  OpenOrTell(windows.open_first_recharge);
}

void RechargeRewardCtrl::OpenDailyRechargeView() {
  if (hud::GetUiIcon(MainuiIconName::DailyRecharge)) {
    ShowAttention(MainuiIconName::DailyRecharge, false);
  }
  OpenOrTell(windows.open_daily_recharge);
}
void RechargeRewardCtrl::OpenAgainRechargeView() { OpenOrTell(windows.open_again_recharge); }
void RechargeRewardCtrl::OpenThirdRechargeView() { OpenOrTell(windows.open_third_recharge); }
void RechargeRewardCtrl::OpenTotalRechargeView() { OpenOrTell(windows.open_total_recharge); }

void RechargeRewardCtrl::FlushFirstRechargeTipsVisible(const TipsVisibility& asked) {
  if (asked.visible == false) {
    first_recharge_tip_.Reset();
    first_recharge_tip_end_.Reset();
  }
  if (view_->IsOpen() || Scene::Instance().GetSceneType() != SceneType::Common) return;
  if (!asked.level || std::ranges::find(kFirstTipLevels, *asked.level) == std::end(kFirstTipLevels))
    return;
  const std::optional<int64_t> top = RechargeRewardData::GetFirstRechargeMaxNeedGold();
  if (!top || *top <= MoneyPath::HistoryRecharge().value_or(0)) return;
  if (first_recharge_tip_.Active() || !hud::GetUiIcon(MainuiIconName::FirstCharge)) return;
  first_recharge_tip_ =
      Hud::HangHint({.icon = MainuiIconName::FirstCharge, .record = kFirstTipRecord});
  first_recharge_tip_end_ =
      GlobalTimerQuest::AddDelayTimer([this] { first_recharge_tip_.Reset(); }, kTipSeconds);
}

void RechargeRewardCtrl::FlushDoubleRechargeTipsVisible() {
  const RechargeData& recharge = RechargeData::Instance();
  const std::vector<RechargeEntry> entries = recharge.GetShowList();
  // From the second entry on, up to the first whose bonus is taken: the hint goes up once for
  // all of those still open, so only the second entry decides.
  if (entries.size() < 2) return;
  const std::optional<int> place = recharge.PlaceOf(entries[1].id);
  if (!place || !recharge.GetIsFirstReward(*place).value_or(false)) return;
  if (double_recharge_tip_.Active() || !hud::GetUiIcon(MainuiIconName::Recharge)) return;
  double_recharge_tip_ =
      Hud::HangHint({.icon = MainuiIconName::Recharge, .record = kDoubleTipRecord});
  double_recharge_tip_end_ =
      GlobalTimerQuest::AddDelayTimer([this] { double_recharge_tip_.Reset(); }, kTipSeconds);
}

void RechargeRewardCtrl::SendChongzhiFetchReward(int type, int param, int param2) {
  Send(CSChongzhiFetchReward{.type = type, .param = param, .param2 = param2});
}

void RechargeRewardCtrl::SendZaiChongzhiFetchReward(int is_third) {
  Send(CSZaiChongzhiFetchReward{.is_third = is_third});
}

REGISTER_CONTROLLER(RechargeRewardCtrl);

}  // namespace corvanth
