#pragma once

#include <functional>
#include <memory>

#include "base/registration_list.h"
#include "base/singleton.h"

namespace corvanth {

class Node;

// A change to a node over time. An Action is an immutable description: copying it is cloning it,
// and one action may run on any number of nodes. The builders are in actions.h.
class Action {
 public:
  // One run. It is called with the seconds since the start, rising to the duration, and returns
  // false once the run was stopped from inside one of its callbacks.
  using Playback = std::function<bool(double seconds)>;

  struct Target {
    Node& node;
    const Registration& run;
  };

  struct Description {
    double duration = 0;  // Infinite for an endless action.
    std::function<Playback(Target)> start;
    std::function<Action()> reverse;  // Absent where the action is its own reverse.
  };

  // An action that does nothing and takes no time.
  Action();
  explicit Action(Description description);

  double Duration() const { return description_->duration; }
  Playback Start(Target target) const { return description_->start(target); }
  // The "by" actions, and sequences of them, undone. A "to" action has no reverse and stays.
  Action Reverse() const { return description_->reverse ? description_->reverse() : *this; }

 private:
  std::shared_ptr<const Description> description_;
};

// Advances every running action once a frame.
class ActionManager : public Singleton<ActionManager> {
 public:
  // Nodes call this from RunAction, and keep the token.
  Token Run(const Action& action, Node& node);
  void Update(double elapsed);

 private:
  RegistrationList running_;
};

}  // namespace corvanth
