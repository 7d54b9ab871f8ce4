#pragma once

#include <cstdint>
#include <string_view>

#include "base/handle.h"
#include "base/token.h"

namespace corvanth {

class LayoutPanel;
class NumberBar;

// The big digits that count a dungeon's preparation down, in the screen's middle wherever the
// panel that owns them stands. The HUD places its panels after they are made and may slide them,
// so the count is stood in place again at each second.
class PrepareCountDown {
 public:
  // Dungeon panels share one count-down: a new preparation replaces the last.
  static constexpr const char* kCountDownKey = "prepare_time";

  // The digits are the pictures under `digit_root` ("num_147_" of the common set, say).
  PrepareCountDown(LayoutPanel& owner, std::string_view digit_root);
  ~PrepareCountDown();

  // Counts down to a server time; nothing shows without one, or once it has passed.
  void Flush(int64_t end_time);

 private:
  void Place();
  void PreUpdateCallBack(double elapsed, double total);
  void PreCompleteCallBack();

  Handle<LayoutPanel> panel_;
  Handle<NumberBar> digits_;
  Token count_down_;
  Token place_;
};

}  // namespace corvanth
