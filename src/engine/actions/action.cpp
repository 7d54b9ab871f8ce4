/*
 * Plays actions on nodes: Run wraps the action and node in a registration, and each Update
 * advances the active ones until their duration is reached.
 */
#include "engine/actions/action.h"

#include <algorithm>

namespace corvanth {
namespace {

// Summed frame times may fall just short of the duration; this keeps rounding from costing an
// extra frame.
constexpr double kTolerance = 1e-9;

struct RunningAction final : Registration {
  RunningAction(Action to_run, Node& on_node) : action(std::move(to_run)), node(on_node) {}

  void Advance(double elapsed) {
    // Starting on the first frame lets a caller run an action and then place the node.
    if (!playback) playback = action.Start({node, *this});
    seconds += elapsed;
    const bool is_last = seconds + kTolerance >= action.Duration();
    // The last call gets the exact duration, not the overshoot: at 1.03 s of a 1 s action,
    // playback receives 1.
    playback(is_last ? action.Duration() : seconds);
    if (is_last) Finish();
  }

  Action action;
  // The node must outlive the run.
  Node& node;
  Action::Playback playback;
  double seconds = 0;
};

}  // namespace

// With a duration of 0, it finishes on its first Advance.
Action::Action() : Action({.start = [](Target) { return [](double) { return true; }; }}) {}

Action::Action(Description description)
    : description_(std::make_shared<const Description>(std::move(description))) {}

Token ActionManager::Run(const Action& action, Node& node) {
  return running_.Add(std::make_shared<RunningAction>(action, node));
}

void ActionManager::Update(double elapsed) {
  running_.Walk([elapsed](Registration& entry) {
    static_cast<RunningAction&>(entry).Advance(elapsed);
    return true;
  });
}

}  // namespace corvanth
