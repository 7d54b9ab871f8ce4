#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/handle.h"
#include "ui/notices/screen_layer.h"

namespace corvanth {

class NumberBar;

// How a dungeon's counter on the HUD looks: a picture, and a number in a digit set to its right.
struct HudCounterLook {
  std::string picture;     // A full picture path.
  std::string digit_root;  // A NumberBar root path.
  float rise = 0;          // Of the picture's lower edge above the middle of the screen.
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
