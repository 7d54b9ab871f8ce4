/*
 * Leaves an empty, touch-enabled node for `kSeconds` where a window has just gone, so that a tap
 * aimed at the window does not land on what lay beneath. A window that goes during or just after
 * the player's touch leaves none.
 */
#include "ui/windows/tap_shield.h"

#include <memory>
#include <utility>

#include "base/event_bus.h"
#include "base/status.h"
#include "base/timers.h"
#include "engine/input/input.h"
#include "ui/render_unit.h"

namespace corvanth {

TapShield::TapShield() {
  const auto note = [this](const Touch&) { last_touch_ = Status::NowTime(); };
  using namespace LayerEventType;
  for (const auto* event : {&SCREEN_TOUCH_BEGAN, &SCREEN_TOUCH_ENDED, &SCREEN_TOUCH_CANCELLED}) {
    scope_ += GlobalEventSystem::Bind(*event, note);
  }
}

bool TapShield::IsPlayersOwn() const {
  const Input* input = Input::TryInstance();
  // A finger still down counts however long ago it landed; otherwise the last touch event must be
  // recent.
  return (input && input->IsTouching()) || Status::NowTime() - last_touch_ <= kOwnTouchSeconds;
}

void TapShield::OnWindowGone(const Node& root, int z_order) {
  if (!root.IsShown() || root.Opacity() == 0 || IsPlayersOwn()) return;
  RenderUnit* unit = RenderUnit::TryInstance();
  if (!unit) return;
  Node& shield = unit->AddUi(std::make_unique<Node>(), z_order);
  shield.SetName("tap_shield");
  shield.SetFrame(root.BoundsOnScreen());
  shield.SetTouchEnabled(true);
  // The timer removes only the node, so spent entries are cleared out here.
  std::erase_if(shields_, [](const Shield& kept) { return !kept.node; });
  // On the game's clock rather than the node's actions, which a change of scene may stop.
  Token ends = GlobalTimerQuest::AddDelayTimer(
      [node = Handle<Node>(shield)] {
        if (node) node->RemoveFromParent();
      },
      kSeconds);
  shields_.push_back({shield, std::move(ends)});
}

void TapShield::Lift() {
  // The list is emptied first, and its timers end with it.
  for (const Shield& shield : std::exchange(shields_, {})) {
    if (shield.node) shield.node->RemoveFromParent();
  }
}

}  // namespace corvanth
