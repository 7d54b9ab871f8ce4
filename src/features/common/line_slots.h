#pragma once

#include <map>

namespace corvanth {

// Another role's growth line as its record tells it: the line's type, its level (the star level
// of a mount line) and the pills used in each slot.
struct GrowthLineState {
  int type = 0;
  int level = 0;
  std::map<int, int> pills_used;
};

// A growth line's skill and pill slots that another feature places in a page of its own. They
// show another role's line, tell of a skill or a pill when tapped, and never send.
class GrowthLineSlots {
 public:
  virtual ~GrowthLineSlots() = default;
  virtual void Show(const GrowthLineState& state) = 0;
  virtual void SetVisible(bool shown) = 0;
};

}  // namespace corvanth
