/*
 * Builds the actions that change a node over time, and those that join other actions into longer
 * ones. Gradual makes the simple ones: starting one calls `begin`, which looks at the node and
 * returns a step, and each later call hands that step a progress. Instant is a Gradual that takes
 * no time. Sequence and Repeat give their parts to a Chain, which starts each only when its turn
 * comes, so that it sees what the ones before it left. A playback that returns false tells whoever
 * plays it that the run is over.
 */
#include "engine/actions/actions.h"

#include <limits>
#include <optional>

#include "base/maths.h"
#include "engine/nodes/node.h"

namespace corvanth::actions {
namespace {

using Playback = Action::Playback;
using Target = Action::Target;
using Reverser = std::function<Action()>;
using Step = std::function<void(double progress)>;

constexpr double kEndless = std::numeric_limits<double>::infinity();

// `begin` looks at the node as the action starts, and returns what to do at each progress.
Action Gradual(double seconds, std::function<Step(Node&)> begin, Reverser reverse = {}) {
  // A negative or NaN time counts as 0. Such an action goes straight to progress 1 at its first
  // call, with no division by 0.
  const double duration = seconds > 0 ? seconds : 0;
  const auto start = [duration, begin = std::move(begin)](Target target) -> Playback {
    return [duration, target, step = begin(target.node)](double at) {
      step(duration > 0 ? at / duration : 1);
      // Asked after the step, since the step itself may run a callback or remove the node.
      return target.run.Active();
    };
  };
  // The reverser is a function and not a ready action: FadeIn and FadeOut name each other, and
  // building both at once would never end.
  return Action({duration, start, std::move(reverse)});
}

Action Instant(std::function<void(Node&)> change, Reverser reverse = {}) {
  const auto begin = [change = std::move(change)](Node& node) -> Step {
    return [&node, change](double) { change(node); };
  };
  return Gradual(0, begin, std::move(reverse));
}

// Follows a path of offsets from wherever the node is.
Step Travel(Node& node, std::function<Vec2(double progress)> path) {
  // Adds only the difference from the last offset, so that two of these on one node add up. With
  // 10 applied and the path now at 15, a node at 110 goes to 115, whatever else has moved it
  // meanwhile.
  return [&node, path = std::move(path), applied = Vec2{}](double t) mutable {
    const Vec2 offset = path(t);
    node.SetPosition(node.Position() - applied + offset);
    applied = offset;
  };
}

Step Hop(Node& node, Vec2 offset, float height, int jumps) {
  return Travel(node, [=](double t) {
    // The share of the current jump that is done. The arc is 0 at both ends of a jump and `height`
    // in its middle: with two jumps of 40 over an offset of 100, progress 0.25 gives 25 across and
    // 40 up. At progress 1 the share is 0, so the node lands on the offset itself.
    const double within_jump = t * jumps - std::floor(t * jumps);
    return offset * t + Vec2{0, 4 * height * within_jump * (1 - within_jump)};
  });
}

// Counts from the rotation at the start. Unlike Travel, it overwrites what another action does to
// the angle meanwhile.
Step Turn(Node& node, double degrees) {
  return [&node, degrees, from = node.Rotation()](double t) {
    node.SetRotation(static_cast<float>(from + degrees * t));
  };
}

Step Rescale(Node& node, Vec2 to) {
  return [&node, to, from = node.Scale()](double t) { node.SetScale(Lerp(from, to, t)); };
}

Action Fade(double seconds, int opacity, Reverser reverse) {
  const auto begin = [opacity](Node& node) -> Step {
    return [&node, opacity, from = node.Opacity()](double t) {
      node.SetOpacity(RoundToInt(std::lerp(from, opacity, t)));
    };
  };
  return Gradual(seconds, begin, std::move(reverse));
}

// Plays the actions that `step_at` gives, one after another, until it gives none.
class Chain {
 public:
  Chain(Target target, double duration, std::function<const Action*(int64_t)> step_at)
      : target_(target), duration_(duration), step_at_(std::move(step_at)) {}

  // Plays all that `at` has reached, which can be several steps in one call. For steps of 1 and 2
  // seconds, a first call at 1.5 ends the first at exactly 1 and plays the second at 0.5. After
  // the last step, further calls do nothing and return true.
  bool operator()(double at) {
    while (const Action* step = step_at_(index_)) {
      if (!playback_) playback_ = step->Start(target_);
      const double end = step_start_ + step->Duration();
      // The second test is for rounding: the ends added up here may come out a hair above the
      // whole duration, and the last step must still end there.
      if (at < end && at < duration_) return playback_(at - step_start_);
      if (!playback_(step->Duration())) return false;
      playback_ = nullptr;
      step_start_ = end;
      ++index_;
    }
    return true;
  }

 private:
  Target target_;
  double duration_;
  std::function<const Action*(int64_t)> step_at_;
  Playback playback_;
  int64_t index_ = 0;
  double step_start_ = 0;
};

// `times` is a double so that kEndless fits; zero or less gives no round. Each round starts the
// action anew, so a MoveBy goes on from where the last round ended. The pointer is to the copy
// inside the lambda, which the Chain keeps.
Action Repeated(const Action& action, double times, Reverser reverse) {
  const double duration = times > 0 ? action.Duration() * times : 0;
  const auto start = [=](Target target) -> Playback {
    return Chain(target, duration, [=](int64_t round) {
      return static_cast<double>(round) < times ? &action : nullptr;
    });
  };
  return Action({duration, start, std::move(reverse)});
}

std::vector<Action> Reversed(const std::vector<Action>& actions) {
  std::vector<Action> reversed;
  for (auto each = actions.rbegin(); each != actions.rend(); ++each) {
    reversed.push_back(each->Reverse());
  }
  return reversed;
}

}  // namespace

Action MoveTo(double seconds, Vec2 position) { return JumpTo(seconds, position, 0); }
Action MoveBy(double seconds, Vec2 offset) { return JumpBy(seconds, offset, 0); }

Action JumpTo(double seconds, Vec2 position, float height, int jumps) {
  // The distance is worked out when the action starts, not when it is built, so it holds for
  // wherever the node is by then.
  return Gradual(seconds,
                 [=](Node& node) { return Hop(node, position - node.Position(), height, jumps); });
}

Action JumpBy(double seconds, Vec2 offset, float height, int jumps) {
  return Gradual(
      seconds, [=](Node& node) { return Hop(node, offset, height, jumps); },
      [=] { return JumpBy(seconds, -offset, height, jumps); });
}

Action BezierTo(double seconds, Vec2 first_control, Vec2 second_control, Vec2 position) {
  return Gradual(seconds, [=](Node& node) {
    return Travel(node, [=, from = node.Position()](double t) {
      const double u = 1 - t;
      // A cubic curve less its start. The four weights add up to 1, so with `from` taken off each
      // point the start has no term left. Progress 0 gives no offset, and 1 gives position - from.
      return (first_control - from) * (3 * u * u * t) + (second_control - from) * (3 * u * t * t) +
             (position - from) * (t * t * t);
    });
  });
}

Action RotateTo(double seconds, float degrees) {
  return Gradual(seconds, [=](Node& node) {
    // The remainder lies between -180 and 180. From 350 to 10, the difference of -340 becomes 20,
    // so the node turns on to 370.
    return Turn(node, std::remainder(degrees - node.Rotation(), 360));
  });
}

Action RotateBy(double seconds, float degrees) {
  return Gradual(
      seconds, [=](Node& node) { return Turn(node, degrees); },
      [=] { return RotateBy(seconds, -degrees); });
}

Action ScaleTo(double seconds, float scale) { return ScaleTo(seconds, Vec2{scale, scale}); }

Action ScaleTo(double seconds, Vec2 per_axis) {
  return Gradual(seconds, [=](Node& node) { return Rescale(node, per_axis); });
}

Action ScaleBy(double seconds, float factor) {
  return Gradual(
      seconds, [=](Node& node) { return Rescale(node, node.Scale() * factor); },
      [=] { return ScaleBy(seconds, static_cast<float>(Ratio(1, factor))); });
}

Action FadeTo(double seconds, int opacity) { return Fade(seconds, opacity, {}); }

Action FadeIn(double seconds) {
  return Fade(seconds, 255, [=] { return FadeOut(seconds); });
}

Action FadeOut(double seconds) {
  return Fade(seconds, 0, [=] { return FadeIn(seconds); });
}

Action TintTo(double seconds, Color tint) {
  return Gradual(seconds, [=](Node& node) -> Step {
    return [&node, tint, from = node.Tint()](double t) { node.SetTint(Lerp(from, tint, t)); };
  });
}

Action Blink(double seconds, int times) {
  // Each blink is a hidden and a shown half: 3 seconds and 3 times give halves of 0.5. The node
  // ends up shown, even if it was hidden before.
  const Action half = Delay(Ratio(seconds, 2.0 * times));
  return Repeat(Sequence({Hide(), half, Show(), half}), times);
}

Action Tween(double seconds, std::function<void(double)> step) {
  return Gradual(seconds, [step = std::move(step)](Node&) { return step; });
}

Action Delay(double seconds) {
  return Tween(seconds, [](double) {});
}

Action Place(Vec2 position) {
  return Instant([=](Node& node) { node.SetPosition(position); });
}

Action FlipX(bool flipped) {
  return Instant([=](Node& node) { node.SetFlipX(flipped); }, [=] { return FlipX(!flipped); });
}

Action FlipY(bool flipped) {
  return Instant([=](Node& node) { node.SetFlipY(flipped); }, [=] { return FlipY(!flipped); });
}

Action Show() {
  return Instant([](Node& node) { node.SetVisible(true); }, Hide);
}

Action Hide() {
  return Instant([](Node& node) { node.SetVisible(false); }, Show);
}

Action Call(std::function<void()> callback) {
  return Instant([callback = std::move(callback)](Node&) {
    if (callback) callback();
  });
}

Action RemoveSelf() { return Instant(&Node::RemoveFromParent); }

Action Sequence(std::vector<Action> steps) {
  double duration = 0;
  for (const Action& step : steps) duration += step.Duration();
  // Shared by the playbacks and the reverser. A Chain points into this list, so its playback keeps
  // it alive even when the Action is gone.
  const auto shared = std::make_shared<const std::vector<Action>>(std::move(steps));
  const auto start = [=](Target target) -> Playback {
    return Chain(target, duration, [shared](int64_t index) { return At(*shared, index); });
  };
  return Action({duration, start, [shared] { return Sequence(Reversed(*shared)); }});
}

Action Spawn(std::vector<Action> parts) {
  double duration = 0;
  for (const Action& part : parts) duration = std::max(duration, part.Duration());
  const auto start = [parts](Target target) -> Playback {
    // As a sequence of one, a part ends exactly once however long the others go on.
    std::vector<Playback> playbacks;
    for (const Action& part : parts) playbacks.push_back(Sequence({part}).Start(target));
    return [playbacks = std::move(playbacks)](double at) {
      // Stops at the first part that says the run is over, and leaves the parts after it alone.
      return std::ranges::all_of(playbacks, [at](const Playback& each) { return each(at); });
    };
  };
  return Action({duration, start, [parts] { return Spawn(Reversed(parts)); }});
}

Action Repeat(Action action, int times) {
  return Repeated(action, times, [=] { return Repeat(action.Reverse(), times); });
}

Action RepeatForever(Action action) {
  // A round that took no time would never let the frame end.
  constexpr double kShortestRound = 1.0 / 60;
  const Action round = Spawn({action, Delay(kShortestRound)});
  return Repeated(round, kEndless, [=] { return RepeatForever(action.Reverse()); });
}

Action Ease(Action action, easing::Curve curve) {
  const double duration = action.Duration();
  // No time and endless time have no progress to bend: dividing by either would end in NaN.
  if (duration == 0 || duration == kEndless) return action;
  const auto start = [=](Target target) -> Playback {
    return [=, playback = action.Start(target)](double at) {
      // The end is passed on exactly, since a curve may round to just below 1 and a Chain inside
      // would then not finish. With duration 2 and the curve In(2), a time of 1 becomes 0.5.
      return playback(at >= duration ? duration : curve(at / duration) * duration);
    };
  };
  const auto reverse = [=] {
    // Mirrored both ways, so that the way back runs through the same speeds in reverse order:
    // In(2) becomes 1 - (1 - t)^2.
    return Ease(action.Reverse(), [curve](double t) { return 1 - curve(1 - t); });
  };
  return Action({duration, start, reverse});
}

}  // namespace corvanth::actions
