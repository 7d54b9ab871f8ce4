/*
 * Animates a cornucopia spin: Turn repeats itself one cell at a time until the spin stops, Fly
 * shows the winnings leaving, and Ended clears both animations away.
 */
#include "features/common/wheels/cornucopia_show.h"

#include <utility>

#include "engine/actions/actions.h"
#include "engine/nodes/node.h"
#include "framework/language.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth::cornucopia_show {
namespace {

constexpr float kFlyGrowth = 2;
constexpr float kFlyShrink = 0.5F;
constexpr double kFlyGrowSeconds = 0.5;
constexpr double kFlyAwaySeconds = 1;

}  // namespace

void Turn(Node& pointer, CornucopiaSpin& spin, std::function<void()> landed) {
  // Advancing comes first so that the angle and duration read below belong to the new cell.
  spin.Advance();
  pointer.StopAllActions();
  pointer.RunAction(actions::Sequence({actions::RotateTo(spin.Duration(), spin.Angle()),
                                       actions::Call([&pointer, &spin, landed = std::move(landed)] {
                                         // The callback holds the pointer and the spin by
                                         // reference, so both must outlive the running action. A
                                         // spin that ends without landing leaves this chain
                                         // without calling landed.
                                         if (spin.AfterStep()) return Turn(pointer, spin, landed);
                                         if (spin.Landed()) landed();
                                       })}));
}

void Fly(Node& picture, Vec2 from, Vec2 to, std::function<void()> done) {
  picture.StopAllActions();
  picture.SetPosition(from);
  picture.SetScale(1);
  picture.SetVisible(true);
  picture.RunAction(
      actions::Sequence({actions::ScaleTo(kFlyGrowSeconds, kFlyGrowth),
                         actions::Spawn({actions::MoveTo(kFlyAwaySeconds, to),
                                         actions::ScaleTo(kFlyAwaySeconds, kFlyShrink)}),
                         actions::Call(std::move(done))}));
}

void Ended(Node& pointer, Node& picture, CornucopiaSpin::End end) {
  pointer.StopAllActions();
  picture.StopAllActions();
  picture.SetVisible(false);
  if (end == CornucopiaSpin::End::kFailed) {
    SysMsgCtrl::ErrorRemind(Lang("ActRollerView", "TurningFail"));
  }
}

}  // namespace corvanth::cornucopia_show
