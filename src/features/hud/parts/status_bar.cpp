/*
 * Shows the battery, the time and the network delay, each refreshed by its own repeating timer.
 * The constructor hands the update methods to Repeat, which ties the timers to the piece's scope;
 * each tick reads the current value afresh, so nothing is cached between ticks.
 */
#include "features/hud/parts/status_bar.h"

#include "base/status.h"
#include "base/timers.h"
#include "engine/nodes/label.h"
#include "engine/nodes/progress_sprite.h"
#include "framework/game_net.h"
#include "framework/net_delay.h"
#include "framework/resources/res_path.h"
#include "framework/util/time_util.h"
#include "platform/device_bridge.h"

namespace corvanth {
namespace {

constexpr double kClockInterval = 1;
constexpr double kSignalInterval = 3;
constexpr double kBatteryInterval = 30;

}  // namespace

StatusBar::StatusBar()
    : HudPiece("layout_status"),
      battery_(Place<ProgressSprite>("ph_battery", ResPath::GetMainui("battery_full"),
                                     ProgressSprite::Kind::kHorizontal)) {
  // Only the battery is read at once: the clock stays blank, and the signal full, until their
  // first ticks.
  UpdateBarBatteryPercent();
  Repeat(&StatusBar::UpdateBarSystemTime, kClockInterval);
  Repeat(&StatusBar::UpdateBarBatteryPercent, kBatteryInterval);
  Repeat(&StatusBar::UpdateNetworkSignalInfo, kSignalInterval);
}

void StatusBar::Repeat(void (StatusBar::*update)(), double interval) {
  // The callback holds this, so its token goes into the scope and must not outlive the piece.
  GetScope() += GlobalTimerQuest::AddRunQuest([this, update] { (this->*update)(); }, interval);
}

void StatusBar::UpdateBarSystemTime() {
  const CalendarTime now = TimeUtil::ToCalendar(Status::UnixTime());
  // Both numbers are padded to two digits, so 9:05 reads 09:05.
  Text("lbl_clock").Set(Format("%02d:%02d", now.hour, now.min));
}

void StatusBar::UpdateBarBatteryPercent() {
  battery_.SetPercent(DeviceBridge::Instance().BatteryPercent());
}

void StatusBar::UpdateNetworkSignalInfo() {
  const double delay = GameNet::Instance().GetDelayTime();
  // The two pictures are tested separately: a delay that passes both bounds shows both, and one
  // above both bounds shows neither.
  Show("img_net1", delay <= Delay_Type::Good);
  Show("img_net2", delay <= Delay_Type::Nomal);
}

}  // namespace corvanth
