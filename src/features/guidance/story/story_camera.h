#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "base/handle.h"

namespace corvanth {

class Node;

// A cut-scene's glides and shakes. Both run on across shows, and report when they are over.
class StoryCamera {
 public:
  using Report = std::function<void()>;

  static void JumpTo(Vec2 world);
  // In world pixels a second. With `resumes` it sets off from where the last glide left it.
  void MoveCamera(Vec2 target, std::optional<double> speed, bool resumes, Report report);
  // A strength from 1 to 4. It is dropped while another shake runs.
  void Shake(int strength, Report report);
  void Update(double now, double elapsed);
  void Clear();

 private:
  struct Glide {
    Vec2 target;
    double speed = 0;
    Report report;
  };
  struct Shaking {
    Shaking() {}
    std::span<const Vec2> steps;  // Those still to come.
    Vec2 offset;
    std::vector<Handle<Node>> layers;
    Report report;
  };

  void UpdateMoveCamera(double elapsed);
  void UpdateShake();
  void OffsetWorld(Vec2 offset);

  std::optional<Glide> glide_;
  std::optional<Vec2> glide_pos_;
  std::optional<Shaking> shake_;
  double prve_shake_time_ = 0;
};

}  // namespace corvanth
