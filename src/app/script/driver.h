#pragma once

#include <functional>
#include <string_view>

#include "base/geometry.h"
#include "base/result.h"

namespace corvanth {

// Plays the client as a person would, on a virtual clock. Scripts, tests, the tour and the monkey
// all go through it. Nodes are named by paths (node_query.h).
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  // How long a node may take to turn up, in seconds of the game's clock.
  static constexpr double kTapPatience = 10;
  static constexpr double kUntilPatience = 120;

  // `run_frame` advances the client, and any server beside it, by that many seconds.
  explicit Driver(std::function<void(double)> run_frame) : run_frame_(std::move(run_frame)) {}

  void Step(int frames = 1);
  // The frames run so far: nothing on the screen changes between two frames but by code.
  long Frames() const { return frames_; }
  void Wait(double seconds);
  bool WaitFor(const std::function<bool()>& condition, double patience = kUntilPatience);

  // Waits until a finger can reach the node, then taps it.
  Result<> Tap(std::string_view path);
  void Tap(Vec2 point);
  Result<> Hold(std::string_view path, double seconds);
  void Drag(Vec2 from, Vec2 to, double seconds_held_at_end = 0);
  void Type(std::string_view text);
  Result<> PressKey(std::string_view name);

  // Waits until such a node is shown and its words hold `text`.
  Result<> Until(std::string_view path, std::string_view text = {},
                 double patience = kUntilPatience);
  Result<> UntilGone(std::string_view path, double patience = kUntilPatience);

 private:
  Result<Vec2> Reach(std::string_view path);
  void Press(Vec2 point, double seconds);

  std::function<void(double)> run_frame_;
  long frames_ = 0;
};

}  // namespace corvanth
