#pragma once

#include <array>
#include <cstddef>

namespace corvanth {

class Random;

// The partner's die: two faces stacked in a 60-point window, which spin up past its top, slow
// down a while after the start, and come to rest on the real face. Only the positions and faces;
// the renderer draws them.
class DiceReel {
 public:
  static constexpr double kTick = 0.03;  // Seconds between steps.
  static constexpr double kShown = 30;   // The centre of the window.
  static constexpr double kHidden = -30;

  // A redraw: stops any spin. With animation and a face above 0 the spin starts; the die at
  // place n from 1 starts slowing 1 + 0.5 n seconds later.
  void Set(int face, bool animate, int place);
  // One step of kTick; the random faces pass by while the reel turns.
  void Step(Random& random);

  bool Spinning() const { return spinning_; }
  double Speed() const { return speed_; }
  double SlowDownAt() const { return slow_at_; }
  double Clock() const { return clock_; }
  // Place 0 is the face at rest.
  double Y(int picture) const { return y_[static_cast<std::size_t>(picture)]; }
  int Face(int picture) const { return faces_[static_cast<std::size_t>(picture)]; }
  // The face at rest shows only when above 0.
  bool FaceShown() const { return faces_[0] > 0; }

 private:
  void Rest();

  std::array<double, 2> y_{kShown, kHidden};
  std::array<int, 2> faces_{};
  int real_face_ = 0;
  bool spinning_ = false;
  bool real_on_ = false;
  double speed_ = 0;
  double clock_ = 0;
  double slow_at_ = 0;
};

}  // namespace corvanth
