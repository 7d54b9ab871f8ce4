#include "ui/notices/system_hint.h"

#include "base/timers.h"
#include "framework/language.h"
#include "ui/notices/rolling_notice.h"
#include "ui/notices/toast_column.h"
#include "ui/render_unit.h"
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
constexpr Vec2 kTipsPlace{0.5, 0.66};
// Above a node that they keep clear of, with room left under the screen's top for a full column.
constexpr float kTipsGap = 8;
constexpr float kTipsRoom = 150;
constexpr double kTipsPlacingSeconds = 0.05;

}  // namespace

SystemHint::SystemHint()
    : layer_("SystemHint", COMMON_CONSTS::ZORDER_MAX + 1),
      under_windows_("SystemHintGains", kUnderWindows),
      rolling_layer_("SystemHintRolling", kUnderWindows),
      gains_(under_windows_.Add<ToastColumn>("gains", {0.78, 0.3},
                                             ToastColumn::Options{.anchor_x = 1, .most_shown = 5})),
      tips_(layer_.Add<ToastColumn>("tips", kTipsPlace,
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

void SystemHint::KeepTipsAbove(Node& node) {
  SystemHint& hint = Instance();
  hint.tips_stand_above_ = node;
  hint.PlaceTips();
  if (!hint.tips_placing_.Active()) {
    hint.tips_placing_ =
        GlobalTimerQuest::AddRunQuest([&hint] { hint.PlaceTips(); }, kTipsPlacingSeconds);
  }
}

void SystemHint::PlaceTips() {
  if (!tips_) return;
  const Size screen = RenderUnit::Instance().GetSize();
  Vec2 place{std::round(screen.width * kTipsPlace.x), std::round(screen.height * kTipsPlace.y)};
  if (tips_stand_above_ && tips_stand_above_->IsShown()) {
    const float clear = tips_stand_above_->BoundsOnScreen().Top() + kTipsGap;
    place.y = std::max(place.y, std::min(clear, screen.height - kTipsRoom));
  } else {
    tips_placing_.Reset();
  }
  tips_->SetPosition(place);
}

void SystemHint::Roll(std::string text, GUNDONGYOUXIAN priority) {
  Instance().rolling_->Push(std::move(text), priority);
}

}  // namespace corvanth
