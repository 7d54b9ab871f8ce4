/*
 * Keeps the server's clock as a lead over the frame clock, beside the calendar last received. A
 * repeating timer asks for the time while connected, OnTimeAck stores the answer and fires the day
 * events, and the static getters read that shared state.
 */
#include "framework/time_ctrl.h"

#include "base/local_time.h"
#include "base/maths.h"
#include "base/status.h"
#include "base/timers.h"
#include "framework/global_config.h"
#include "protocol/server_time.h"

namespace corvanth {
namespace {

// The frame clock loses time in a stall, so the server's is asked for again now and then.
constexpr double kResyncInterval = 60;

}  // namespace

TimeCtrl::TimeCtrl() {
  RegisterProtocol(&TimeCtrl::OnTimeAck);
  const auto resync = [] {
    if (GameNet::Instance().IsGameServerConnected()) SendTimeReq();
  };
  scope_ += GlobalTimerQuest::AddRunQuest(resync, kResyncInterval);
}

double TimeCtrl::GetServerTime() {
  // No lead exists until a time is first set; the configured estimate serves until then.
  const std::optional<double>& lead = Instance().lead_over_frame_time_;
  return lead ? Status::NowTime() + *lead : GLOBAL_CONFIG().EstimatedServerTime();
}

int64_t TimeCtrl::GetServerSeconds() { return FloorToInt64(GetServerTime()); }

void TimeCtrl::SetServerTime(double server_time) {
  // Storing the difference lets time run on between answers: server 1000 at frame time 40 gives
  // 960, so frame time 45 reads 1005.
  Instance().lead_over_frame_time_ = server_time - Status::NowTime();
}

void TimeCtrl::SendTimeReq() { Send(CSTimeReq{}); }

int64_t TimeCtrl::NowDayTimeStart(double time) { return LocalMidnight(time, 0); }
int64_t TimeCtrl::NowDayTimeEnd(double time) { return LocalMidnight(time, 1); }

void TimeCtrl::OnTimeAck(const SCTimeAck& ack) {
  const bool day_changed = calendar_.open_days != ack.open_days;
  // Days 0 to 3 fire only PASS_DAY2, 3 to 4 both events, 4 to 4 neither.
  const bool day_passed = calendar_.open_days != 0 && day_changed;
  calendar_ = {.open_days = ack.open_days,
               .server_real_start_time = ack.server_real_start_time,
               .server_real_combine_time = ack.server_real_combine_time};
  SetServerTime(ack.server_time);
  // Fired after the calendar and clock are stored, so handlers read the new day.
  if (day_passed) Fire(OtherEventType::PASS_DAY);
  if (day_changed) Fire(OtherEventType::PASS_DAY2);
}

REGISTER_CONTROLLER(TimeCtrl);

}  // namespace corvanth
