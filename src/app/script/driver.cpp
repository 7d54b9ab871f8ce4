/*
 * Turns scripted actions into touches, keys and frames. Time passes only in Step, which calls the
 * frame function with a fixed length, so waits count frames and not the wall clock. Actions on a
 * path first wait in Reach for a point to touch, then go through Press, which runs a few more
 * frames so that the result shows before the next action.
 */
#include "app/script/driver.h"

#include "app/script/node_query.h"
#include "base/maths.h"
#include "engine/input/input.h"
#include "engine/nodes/node.h"

namespace corvanth {
namespace {

constexpr int kDragFrames = 12;
// Enough for a request to be answered and its window to redraw.
constexpr int kFramesAfterInput = 4;
// The tree is searched only so often, because a long wait would spend its time on that.
constexpr int kFramesBetweenLooks = 3;

// Rounds to whole frames: 2 seconds are 120 frames, and less than half a frame is none.
int FramesIn(double seconds) { return RoundToInt(seconds / Driver::kFrameSeconds); }

Error WhyUnreachable(std::string_view path) {
  const Node* node = FindShownNode(path);
  if (!node) return Fail("no node %s is shown", path);
  const Node* cover = Input::Instance().NodeAt(node->BoundsOnScreen().Center());
  return Fail("%s cannot be reached; a tap there goes to %s", path,
              cover ? PathOf(*cover) : "nothing");
}

}  // namespace

void Driver::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    run_frame_(kFrameSeconds);
    ++frames_;
  }
}

void Driver::Wait(double seconds) { Step(FramesIn(seconds)); }

bool Driver::WaitFor(const std::function<bool()>& condition, double patience) {
  // The condition is tested before the frames left, so a patience of zero still gets one look, and
  // 120 frames give 41 looks, the last after the final step.
  for (int frames_left = FramesIn(patience); !condition(); frames_left -= kFramesBetweenLooks) {
    if (frames_left <= 0) return false;
    Step(kFramesBetweenLooks);
  }
  return true;
}

Result<Vec2> Driver::Reach(std::string_view path) {
  std::optional<Vec2> point;
  std::optional<Vec2> earlier_point;
  // A node that is still sliding into place would be gone from under the finger.
  const auto is_at_rest = [&] {
    // Moves the last look's point aside and clears it, so a node that vanishes between looks has
    // to settle again.
    earlier_point = std::exchange(point, std::nullopt);
    for (const Node* node : FindShownNodes(path)) {
      if ((point = TapPointOf(*node))) break;
    }
    // The first look has nothing to compare with, so a tap needs at least two looks, three frames
    // apart.
    return point && earlier_point && Distance(*point, *earlier_point) < 4;
  };
  if (WaitFor(is_at_rest, kTapPatience)) return *point;
  return WhyUnreachable(path);
}

void Driver::Press(Vec2 point, double seconds) {
  Input::Instance().TouchDown(point);
  Wait(seconds);
  Input::Instance().TouchUp(point);
  Step(kFramesAfterInput);
}

Result<> Driver::Tap(std::string_view path) { return Hold(path, kFrameSeconds); }

void Driver::Tap(Vec2 point) { Press(point, kFrameSeconds); }

Result<> Driver::Hold(std::string_view path, double seconds) {
  const Result<Vec2> point = Reach(path);
  if (!point) return point.GetError();
  Press(*point, seconds);
  return {};
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds_held_at_end) {
  Input::Instance().TouchDown(from);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // The frame runs before the move, so the touch is seen at its start first; the twelfth move
    // lands exactly on the end.
    Step();
    Input::Instance().TouchMove(Lerp(from, to, Ratio(frame, kDragFrames)));
  }
  Wait(seconds_held_at_end);
  Input::Instance().TouchUp(to);
  Step(kFramesAfterInput);
}

void Driver::Type(std::string_view text) {
  Input::Instance().TypeText(text);
  Step();
}

Result<> Driver::PressKey(std::string_view name) {
  const std::optional<Key> key = KeyFromName(name);
  if (!key) return Fail("there is no key called %s", name);
  Input::Instance().PressKey(*key);
  Step(kFramesAfterInput);
  return {};
}

Result<> Driver::Until(std::string_view path, std::string_view text, double patience) {
  const auto is_there = [&] {
    return std::ranges::any_of(FindShownNodes(path), [&](const Node* node) {
      return text.empty() || ShownTextOf(*node).find(text) != std::string::npos;
    });
  };
  if (WaitFor(is_there, patience)) return {};
  // Any matching node could have ended the wait, but the message quotes just one.
  const Node* node = FindShownNode(path);
  if (!node) return Fail("no node %s is shown", path);
  return Fail("%s shows \"%s\", not \"%s\"", path, ShownTextOf(*node), text);
}

Result<> Driver::UntilGone(std::string_view path, double patience) {
  if (WaitFor([&] { return !FindShownNode(path); }, patience)) return {};
  return Fail("%s is still shown", path);
}

}  // namespace corvanth
