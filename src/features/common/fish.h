#pragma once

#include "base/geometry.h"
#include "base/handle.h"
#include "engine/nodes/node.h"

namespace corvanth {

class AnimateSprite;

// A fish that swims to and fro in a pond: it heads one way at its speed, turns where its area
// ends, and drifts a little up and down on the way.
class Fish {
 public:
  static constexpr int kTypes = 6;

  // A type outside 1 to kTypes swims as type 1.
  explicit Fish(int fish_type);
  ~Fish();
  Fish(const Fish&) = delete;
  Fish& operator=(const Fish&) = delete;

  // The node to put into the pond; the pond owns it.
  std::unique_ptr<Node> TakeView();
  Node* GetView() const { return view_.Get(); }

  void SetScale(float scale);
  // heading: -1 to the left, +1 to the right.
  void Born(Vec2 position, int heading, const Rect& area);
  void SetSpeed(double pixels_per_second) { speed_ = pixels_per_second; }
  void SetMoveArea(const Rect& area) { area_ = area; }
  void Update(double now, double elapsed);

  int Heading() const { return heading_; }
  Vec2 Position() const { return position_; }

 private:
  void Face();

  std::unique_ptr<Node> owned_;
  Handle<Node> view_;
  Handle<AnimateSprite> body_;
  Vec2 position_;
  Rect area_;
  int heading_ = 1;
  double speed_ = 0;
  float scale_ = 1;
  double drift_phase_ = 0;
};

}  // namespace corvanth
