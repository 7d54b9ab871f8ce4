#include "ui/notices/system_hint.h"

#include <algorithm>

#include "base/timers.h"
#include "framework/language.h"
#include "ui/notices/rolling_notice.h"
#include "ui/notices/toast_column.h"
#include "ui/render_unit.h"
#include "ui/screen_covers.h"
#include "ui/windows/popup_queue.h"
#include "ui/windows/view_core.h"
#include "ui/windows/view_manager.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

// While the player has a window up, gains stand with the system's other gain effects (coins,
// items flying to the bag): over every ordinary window and item tip, so that what a tap in the
// window brought is seen while the window stands, and under a cut-scene's curtain and the
// tutorial's overlays.
constexpr int kOverWindows = COMMON_CONSTS::ZORDER_SYSTEM_EFFECT;
// The rolling strip passes under the HUD too: the HUD's own pop-ups (the buff list, the players
// nearby) stand over it, and the strip keeps to the room that the HUD's rows leave free.
constexpr int kUnderHud = COMMON_CONSTS::ZORDER_MAINUI - 1;
// Until the HUD says where its rows and panels leave room: high over the middle of the screen.
constexpr float kRollingRow = 0.62F;
// On the HUD, over an unlock's showcase too, which stands above the system's effects.
constexpr int kOverPopups = COMMON_CONSTS::ZORDER_GUIDE + 1;
constexpr Vec2 kTipsPlace{0.5, 0.66};
// Above a node that they keep clear of, with room left under the screen's top for a full column.
constexpr float kTipsGap = 8;
constexpr float kTipsRoom = 150;
constexpr double kTipsPlacingSeconds = 0.05;

// A window over the strip that the player sees through to the scene does not hide it; one that
// takes the screen's touches does.
bool IsCovered(const Rect& strip) {
  return std::ranges::any_of(ViewManager::Instance().OpenViews().Views(), [&](const auto& view) {
    const Node* root = view ? view->GetRealRootNode() : nullptr;
    return root && view->IsShown() && !view->Settings().can_penetrate && root->ZOrder() >= 0 &&
           root->BoundsOnScreen().Intersects(strip);
  });
}

// The room less the sides that windows (the chat panel) hold at the strip's height: they stand
// over the notices under windows, and the strip keeps to the part still in view. A window over
// the middle leaves no side, and the strip waits under it whole.
Rect ClearOfSideWindows(Rect room, float bottom, float top) {
  for (const auto& view : ViewManager::Instance().OpenViews().Views()) {
    const Node* root = view ? view->GetRealRootNode() : nullptr;
    if (!root || !view->IsShown() || root->ZOrder() < 0) continue;
    const Rect held = root->BoundsOnScreen();
    if (held.y >= top || held.Top() <= bottom || !held.Intersects(room)) continue;
    if (held.x <= room.x) {
      const float right = std::min(held.Right(), room.Right());
      room.width = room.Right() - right;
      room.x = right;
    } else if (held.Right() >= room.Right()) {
      room.width = held.x - room.x;
    }
  }
  return room;
}

}  // namespace

SystemHint::SystemHint()
    : layer_("SystemHint", COMMON_CONSTS::ZORDER_MAX + 1),
      gain_layer_("SystemHintGains", kOverWindows),
      rolling_layer_("SystemHintRolling", kUnderHud),
      gains_(gain_layer_.Add<ToastColumn>("gains", {0.78, 0.3},
                                          ToastColumn::Options{.anchor_x = 1, .most_shown = 5})),
      tips_(layer_.Add<ToastColumn>("tips", kTipsPlace,
                                    ToastColumn::Options{.most_shown = 3, .merges_repeats = true})),
      rolling_(
          rolling_layer_.Add<Node>("rolling_row", {0, 0}).Add<RollingNotice>([this](const Rect&) {
            // A cut-scene that hides the windows hides the strip too, and its words wait for the
            // scene to end.
            const bool screen_taken = ViewManager::Instance().OpenViews().HidesWindows();
            rolling_->Parent()->SetVisible(!screen_taken);
            if (screen_taken) return true;
            // Windows come and go while the words pass: the strip follows the room they leave.
            PlaceRolling();
            return IsCovered(rolling_->BoundsOnScreen());
          })) {
  rolling_->SetName("rolling");
  // The names and numbers over the scene's figures pass under the strip, not through its words.
  if (ScreenCovers* covers = ScreenCovers::TryInstance()) covers->Add(*rolling_);
  PlaceRolling();
  scope_ +=
      GlobalEventSystem::Bind(LayerEventType::SCREEN_RESIZED, [this](Size) { PlaceRolling(); });
  PopupQueue& popups = PopupQueue::Instance();
  gain_layer_.SetZOrder(popups.IsPlayerBusy() ? kOverWindows : kOverPopups);
  scope_ += popups.player_busy.Connect([this] { gain_layer_.SetZOrder(kOverWindows); });
  scope_ += popups.player_free.Connect([this] { gain_layer_.SetZOrder(kOverPopups); });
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

void SystemHint::KeepRollingIn(Rect room) {
  SystemHint& hint = Instance();
  hint.rolling_room_ = room;
  hint.PlaceRolling();
}

void SystemHint::PlaceRolling() {
  if (!rolling_) return;
  const Size screen = RenderUnit::Instance().GetSize();
  const Size strip = RollingNotice::kStripSize;
  const Rect whole = rolling_room_.value_or(
      Rect{0.0F, 0.0F, screen.width, std::round(screen.height * kRollingRow + strip.height / 2)});
  const Rect clear = ClearOfSideWindows(whole, whole.Top() - strip.height, whole.Top());
  // Too narrow a gap would hide the words altogether: then the strip keeps its whole room.
  const Rect room = clear.width >= strip.width / 2 ? clear : whole;
  const float width = std::min(strip.width, room.width);
  const float middle =
      std::clamp(std::round(screen.width / 2), room.x + width / 2, room.Right() - width / 2);
  rolling_->SetWidth(width);
  rolling_->SetPosition({middle, room.Top() - strip.height / 2});
}

}  // namespace corvanth
