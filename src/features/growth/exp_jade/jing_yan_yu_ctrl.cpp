/*
 * Connects the jade's data and window to server messages, the daily counters, the red dot and the
 * route that opens the window. Incoming values go into the data first; the window and the dot then
 * read them from there.
 */
#include "features/growth/exp_jade/jing_yan_yu_ctrl.h"

#include "features/growth/exp_jade/jing_yan_yu_view.h"
#include "player/day_counter/day_counter_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {

JingYanYuCtrl::JingYanYuCtrl() : view_(std::make_unique<JingYanYuView>(*this)) {
  // Decided at compile time: while the switch is off, neither message is registered, but the
  // reminder, counters and route below still are.
  if constexpr (kSwitchedOn) {
    RegisterProtocol(&JingYanYuCtrl::OnSCAccumulationExp);
    RegisterProtocol<CSExpJadeTake>();
  }
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::jingyanyu,
                                                 [this] { return CheckNeutralJinYanYuRemind(); },
                                                 {.is_update_check = true});
  scope_ += DayCounterCtrl::WatchCounter(DAY_COUNT::DAYCOUNT_ID_EXP_JADE_FETCH,
                                         [this](int takes) { data_.SetJingYanYuNum(takes); });
  scope_ += DayCounterCtrl::WatchCounter(DAY_COUNT::DAYCOUNT_ID_EXP_JADE_ONEFIVE_TIMES_FETCH,
                                         [this](int takes) { data_.SetJingYanYuVipNum(takes); });
  // The module has no route while the jade is off; the window's own name reaches it.
  scope_ += FunOpen::Instance().RegisterRoute("JingYanYuView", [this] { Open(); });
  scope_ += Tour::Add(*view_);
}

// Defined here because the header only declares the view's type, and destroying the unique_ptr
// needs the complete one.
JingYanYuCtrl::~JingYanYuCtrl() = default;

void JingYanYuCtrl::Open() { view_->Open(); }

void JingYanYuCtrl::SendJingYanYuInfo(int mode) const { SendImageUpStarOperate(mode); }

void JingYanYuCtrl::SendImageUpStarOperate(int mode) const {
  if constexpr (kSwitchedOn) Send(CSExpJadeTake{.mode = mode});
}

void JingYanYuCtrl::OnSCAccumulationExp(const SCExpJadeInfo& message) {
  // Stored before the redraw and the reminder check, since both work from the stored value.
  data_.SetJingYanYuAccumulationExp(message);
  if (view_->IsOpen()) view_->Flush();
  Remind::Instance().DoRemind(RemindId::jingyanyu);
}

// A full jade with takes left would be worth a dot; while the jade is off, nothing is.
int JingYanYuCtrl::CheckNeutralJinYanYuRemind() const {
  const int64_t stored = data_.GetJingYanYuAccumulationExp().value_or(0);
  const int64_t cap = data_.GetCurLevelExp(RoleData::Level());
  const ExpJadeOtherRow* other = data_.GetJingYanYuOther(1);
  // The cap must be positive: a level without a row has cap 0, and an empty jade would otherwise
  // pass as full with 0 >= 0. Takes are compared with the basic daily count only.
  const bool worth_taking =
      other != nullptr && cap > 0 && stored >= cap && data_.GetJingYanYuNum() < other->day_count;
  return kSwitchedOn && worth_taking ? 1 : 0;
}

REGISTER_CONTROLLER(JingYanYuCtrl);

}  // namespace corvanth
