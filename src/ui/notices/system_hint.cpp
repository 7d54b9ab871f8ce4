#include "ui/notices/system_hint.h"

#include "framework/language.h"
#include "ui/notices/rolling_notice.h"
#include "ui/notices/toast_column.h"
#include "ui/windows/popup_queue.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

// Windows count up from 1; the HUD stands at -2.
constexpr int kUnderWindows = -1;
// Just below the HUD's lowest row of top icons and the target's bar, so that both stay readable.
constexpr float kRollingRow = 0.62F;
// Over an unlock's showcase, which stands above the ordinary windows.
constexpr int kOverPopups = COMMON_CONSTS::ZORDER_GUIDE + 1;

}  // namespace

SystemHint::SystemHint()
    : layer_("SystemHint", COMMON_CONSTS::ZORDER_MAX + 1),
      under_windows_("SystemHintGains", kUnderWindows),
      rolling_layer_("SystemHintRolling", kUnderWindows),
      gains_(under_windows_.Add<ToastColumn>("gains", {0.78, 0.3},
                                             ToastColumn::Options{.anchor_x = 1, .most_shown = 5})),
      tips_(layer_.Add<ToastColumn>("tips", {0.5, 0.66},
                                    ToastColumn::Options{.most_shown = 3, .merges_repeats = true})),
      rolling_(rolling_layer_.Add<RollingNotice>("rolling", {0.5, kRollingRow})) {
  PopupQueue& popups = PopupQueue::Instance();
  under_windows_.SetZOrder(popups.IsPlayerBusy() ? kUnderWindows : kOverPopups);
  scope_ += popups.player_busy.Connect([this] { under_windows_.SetZOrder(kUnderWindows); });
  scope_ += popups.player_free.Connect([this] { under_windows_.SetZOrder(kOverPopups); });
}

void SystemHint::FloatingLabel(std::string text) {
  Instance().gains_->Push(std::move(text), "toast_gain");
}

void SystemHint::FloatingWordart(int64_t exp, int bonus_percent) {
  const char* key = bonus_percent == 0 ? "ExpGain" : "ExpGainWithBonus";
  Instance().gains_->Push(Lang("Notice", key, exp, bonus_percent), "toast_exp");
}

void SystemHint::FloatingLayoutText(std::string text) {
  Instance().tips_->Push(std::move(text), "toast");
}

void SystemHint::FloatingError(std::string text) {
  Instance().tips_->Push(std::move(text), "toast_notice");
}

void SystemHint::Roll(std::string text, GUNDONGYOUXIAN priority) {
  Instance().rolling_->Push(std::move(text), priority);
}

}  // namespace corvanth
