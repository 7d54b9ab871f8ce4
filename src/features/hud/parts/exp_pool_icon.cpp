/*
 * An icon with a red dot, a countdown below it and a one-time attention effect. UpdateExpPoolTime
 * starts the countdown, whose ticks go through ShowTimeLeft to write the text and decide on the
 * effect.
 */
#include "features/hud/parts/exp_pool_icon.h"

#include "base/count_down_manager.h"
#include "engine/nodes/label.h"
#include "features/hud/hud.h"
#include "framework/constants/fun_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/unlock/fun_open.h"
#include "player/vip/vip_data.h"

namespace corvanth {
namespace {

constexpr Size kSize{40, 40};
constexpr int kUrgentHours = 12;
constexpr float kTextSize = 13;  // At 16 it reaches over the pictures beside it.
constexpr float kAttentionScale = 0.65F;

// Names only the largest unit that is not zero: 1 day and 5 hours reads as 1 day. Under a minute
// the text is empty.
std::string TimeText(const TimeSpan& left) {
  const auto in = [](int amount, std::string_view unit) {
    return Lang("ExpPool", "EndTime", amount, Lang("ExpPool", Format("TimeList.%s", unit)));
  };
  if (left.day > 0) return in(left.day, "d");
  if (left.hour > 0) return in(left.hour, "h");
  return left.min > 0 ? in(left.min, "min") : "";
}

}  // namespace

ExpPoolIcon::ExpPoolIcon() : MainUiIcon(kSize) {
  SetName("btn_exp_pool");
  SetIconPath(ResPath::GetMainui("exp_pool"));
  SetRemindNum(1);
  AddClickEventListener([this] {
    SetRemindNum(0);
    Hud::Instance().open_exp_pool();
  });
  FunOpen::Instance().RegisterFunUi(FunName::ExpPool, *this);
}

void ExpPoolIcon::CreateExpLevelRemind(bool ends_attention) {
  SetRemindNum(1);
  if (ends_attention) SetPEVisible(false);
}

void ExpPoolIcon::UpdateExpPoolTime(double end_time) {
  const double seconds = end_time - TimeCtrl::GetServerTime();
  // The flag is set before the time is looked at, so a first call whose end has already passed
  // starts no countdown and still uses up the turn.
  if (std::exchange(has_end_time_, true) || seconds <= 0) return;
  GetScope() += CountDownManager::AddCountDown(
      "exp_pool_timer",
      {.total_time = seconds,
       .on_update = [this](double elapsed, double total) { ShowTimeLeft(total - elapsed); },
       .on_complete = [this] { SetBottomContent(""); }});
}

void ExpPoolIcon::ShowTimeLeft(double seconds) {
  const TimeSpan left = TimeUtil::Format2TableDHMS(seconds);
  SetBottomContent(TimeText(left), kTextSize).SetPosition({kSize.width / 2, 4});
  // 11 hours 59 minutes is urgent, 12 hours is not.
  const bool is_urgent = left.day == 0 && left.hour < kUrgentHours;
  // The exchange must stay last: the flag is then spent only when the time is urgent and the role
  // has no VIP level, and later ticks do not bring the effect back.
  if (is_urgent && VipData::GetRoleVipLevel() == 0 && !std::exchange(has_called_attention_, true)) {
    SetPEVisible(true);
    if (Node* effect = AttentionEffect()) effect->SetScale(kAttentionScale);
  }
}

}  // namespace corvanth
