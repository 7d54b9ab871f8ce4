/*
 * Shared helpers for the boss panels' timing and movement. A panel turns a server time into
 * seconds left, passes that to the count-down, and keeps the returned token for as long as the
 * count should run.
 */
#include "features/bosses/panels/boss_panel_kit.h"

#include <algorithm>

#include "base/count_down_manager.h"
#include "base/maths.h"
#include "engine/actions/actions.h"
#include "engine/nodes/node.h"
#include "framework/time_ctrl.h"

namespace corvanth {
namespace {

constexpr double kTickSeconds = 0.5;
constexpr float kSlideSeconds = 0.3F;
constexpr float kSlideLeftX = 200;
constexpr float kSlideRightX = 500;

// Rounds down, so a count of 10 seconds reads 9 at the first half-second tick, when 9.5 are left.
int WholeSecondsLeft(double seconds) { return std::max(0, FloorToInt(seconds)); }

}  // namespace

Token CountWholeSeconds(std::string_view key, double seconds, std::function<void(int)> show,
                        std::function<void()> done) {
  show(WholeSecondsLeft(seconds));
  return CountDownManager::AddCountDown(
      key, {.total_time = std::max(0.0, seconds),
            .interval = kTickSeconds,
            .on_update = [show](double elapsed,
                                double total) { show(WholeSecondsLeft(total - elapsed)); },
            .on_complete = std::move(done)});
}

double SecondsUntil(double server_time) { return server_time - TimeCtrl::GetServerTime(); }

void SlideX(Node* root, bool flag) {
  if (!root) return;
  // Ends a slide still under way, so that two moves don't pull the root towards different places.
  root->StopAllActions();
  const Vec2 goal = {flag ? kSlideLeftX : kSlideRightX, root->Position().y};
  root->RunAction(actions::MoveTo(kSlideSeconds, goal));
}

}  // namespace corvanth
