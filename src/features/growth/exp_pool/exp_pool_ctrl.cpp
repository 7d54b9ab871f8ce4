/*
 * Stores the pool total the server sends, in the data object the window reads, and keeps the
 * head-bar icon in step with it. A message redraws just the amount and then updates the icon; a
 * day change redraws the whole window and settles the unlock again. Both paths rely on the same
 * rule that is registered with the unlock system.
 */
#include "features/growth/exp_pool/exp_pool_ctrl.h"

#include "features/growth/exp_pool/exp_pool_view.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "framework/constants/fun_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/time_ctrl.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {

ExpPoolCtrl::ExpPoolCtrl() : view_(std::make_unique<ExpPoolView>(data_)) {
  RegisterProtocol(&ExpPoolCtrl::OnExpPoolInfo);
  RegisterProtocol<CSGetExpFromExpPool>();
  scope_ += Bind(OtherEventType::PASS_DAY, [this] { OnDayChange(); });
  FunOpen& unlocks = FunOpen::Instance();
  scope_ += unlocks.special_rules.conditions.Register(
      std::string(FunName::ExpPool),
      [this](const FunOpenRow&) { return CanShowExpPool() ? FunState{} : FunState::Locked(); });
  scope_ += Hud::Instance().open_exp_pool.Provide([this] { Open(); });
  scope_ += unlocks.RegisterRoute("ExpPoolView", [this] { Open(); });
  scope_ += Tour::Add(*view_);
}

ExpPoolCtrl::~ExpPoolCtrl() = default;

void ExpPoolCtrl::Open() { view_->Open(); }

void ExpPoolCtrl::OpenVip() { FunOpen::Instance().OpenViewByName(GuideModuleName::Vip); }

// The total starts at -1, so this is false until a message has brought a pool.
bool ExpPoolCtrl::CanShowExpPool() const {
  const int day = TimeCtrl::GetCurOpenServerDay();
  return day > 0 && day < ExpPoolData::kLastDayBefore && data_.getTotalExp() >= 0;
}

void ExpPoolCtrl::OnExpPoolInfo(const SCExpPoolInfo& message) {
  data_.setTotalExp(message.total_exp);
  view_->Flush(0, ExpPoolView::kExpKey);
  UpdateExpPoolIcon();
}

void ExpPoolCtrl::UpdateExpPoolIcon() {
  hud::UpdateExpPoolTime(ExpPoolData::GetExppoolEndTime());
  FunOpen& unlocks = FunOpen::Instance();
  // An unlock check made before the first message would have found no pool, so that message closes
  // the entry and checks it anew. The exchange clears the flag, so this happens once.
  if (std::exchange(first_rec_protocol_, false)) {
    unlocks.ForceCloseFunByName(FunName::ExpPool);
    unlocks.CheckFunOpenByFunName(FunName::ExpPool);
  }
  if (data_.getTotalExp() < 0) {
    view_->Flush();
    unlocks.ForceCloseFunByName(FunName::ExpPool);
  }
}

// Going from day 3 to day 4 closes the entry without a message, since 4 < 4 fails.
void ExpPoolCtrl::OnDayChange() {
  view_->Flush();
  FunOpen& unlocks = FunOpen::Instance();
  if (!CanShowExpPool()) {
    unlocks.ForceCloseFunByName(FunName::ExpPool);
  } else {
    unlocks.CheckFunOpenByFunName(FunName::ExpPool);
  }
}

REGISTER_CONTROLLER(ExpPoolCtrl);

}  // namespace corvanth
