#pragma once

#include "base/geometry.h"

namespace corvanth {

// Keeps the view on the main role, which may move freely inside a small box round the centre.
class FollowCamera {
 public:
  // What the role's fight takes of the world around its feet: its figure, its name over it and the
  // numbers that rise from the blows it gives and takes.
  static constexpr Rect kFight{-90, -20, 180, 220};

  void Follow(Vec2 position, double flying_height);
  void Apply(double flying_height) const;
  // The view was put back onto the role elsewhere: the box is centred on it again. Kept on the old
  // centre, the next step past the box would carry the old offset back.
  void Recentre(Vec2 position) { view_cneter_pos_ = last_real_pos_ = position; }
  // Before the flying height and the camera's offset are added.
  Vec2 Center() const { return view_cneter_pos_; }

 private:
  Vec2 last_real_pos_;
  Vec2 view_cneter_pos_;
};

}  // namespace corvanth
