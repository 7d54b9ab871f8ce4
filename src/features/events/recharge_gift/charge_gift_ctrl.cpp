#include "features/events/recharge_gift/charge_gift_ctrl.h"

#include "features/events/server_activity/server_activity_api.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr int kType = ACTIVITY_TYPE::RAND_ACTIVITY_RECHARGE_GIFT;
constexpr std::string_view kIconName = "btn_recharge_gift";
constexpr int kIconOrder = 42;

bool IsRunning() { return ActivityData::Instance().GetActivityIsOpen(kType); }

}  // namespace

ChargeGiftCtrl::ChargeGiftCtrl()
    : view_(std::make_unique<RechargeGiftView>(
          RechargeGiftWindowSpec{.name = "RechargeGiftView",
                                 .title = Lang("RechargeGift", "Title"),
                                 .title_picture = "t_recharge_gift",
                                 .layout = "recharge_gift_ui_cfg",
                                 .count_down_key = "recharge_gift",
                                 .activity_type = kType,
                                 .tiers = [this] { return data_.GetRechargeGiftList(); }})) {
  RegisterMirror(data_.info, {RemindId::RechargeGift});
  scope_ += data_.info.Follow(*view_);
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::RechargeGift,
                                                 [this] { return data_.GetRemindChargeGiftNum(); });
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [this] { MainuiOpenCreate(); });
  scope_ += ActivityData::Instance().NotifyActChangeCallback([this](const ActivityChange& change) {
    if (change.activity_type != kType) return;
    Hud::Refresh();
    MainuiOpenCreate();
    view_->Flush();
  });
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::RechargeGift,
                                              [this](auto&&...) { Open(); });
  scope_ += Hud::AddIcon({.name = kIconName,
                          .area = HudIconArea::kActivity,
                          .order = kIconOrder,
                          .route = GuideModuleName::RechargeGift,
                          .remind_ids = {RemindId::RechargeGift},
                          .shown_if = [] { return IsRunning(); }});
  scope_ += Tour::Add(*view_, [this] { Open(); });
}

ChargeGiftCtrl::~ChargeGiftCtrl() = default;

void ChargeGiftCtrl::Open() { view_->Open(); }

void ChargeGiftCtrl::MainuiOpenCreate() {
  if (IsRunning())
    server_activity::SendRandActivityOperaReq(
        kType, RA_CHONGZHI_HAOLI_OPERA_TYPE::RA_CHONGZHI_HAOLI_OPERA_TYPE_QUERY_INFO);
}

REGISTER_CONTROLLER(ChargeGiftCtrl);

}  // namespace corvanth
