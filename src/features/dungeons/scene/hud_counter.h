#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "base/handle.h"
#include "ui/notices/screen_layer.h"

namespace corvanth {

class NumberBar;

// How a dungeon's counter on the HUD looks: a picture, and a number in a digit set beside it.
struct HudCounterLook {
  std::string picture;     // A full picture path.
  std::string digit_root;  // A NumberBar root path.
  // Of the picture's lower left corner from the middle of the screen, y up.
  Vec2 offset;
  // Where the digits start in the picture's box: they grow to the right, centred on its height.
  Vec2 digit_position;
};

// A counter that a dungeon's scene logic holds over the middle of the screen, above the scene and
// under the windows. It is made hidden, and goes with its owner.
class HudCounter {
 public:
  HudCounter(std::string_view name, const HudCounterLook& look);
  HudCounter(const HudCounter&) = delete;
  ~HudCounter();

  void SetVisible(bool visible);
  bool IsVisible() const;
  void SetNumber(int64_t number);
  int64_t GetNumber() const;

 private:
  ScreenLayer layer_;
  Handle<Node> box_;
  Handle<NumberBar> digits_;
};

}  // namespace corvanth
