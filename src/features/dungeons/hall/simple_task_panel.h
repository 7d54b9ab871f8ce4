#pragma once

#include <functional>

#include "base/token.h"
#include "protocol/fuben_panel.h"
#include "ui/layout/xui.h"

namespace corvanth {

// What the war-mount lair's panel reads: whether the player is in a lair, and the lair's last
// record (null before the first).
struct SimpleTaskSource {
  std::function<bool()> in_lair;
  std::function<const SCNewFightMountFbSceneInfo*()> record;
};

// The panel of a war-mount lair: the lair's name, what to do, the bosses slain, and the time
// left to slay them while a limit runs.
class SmipleTaskPanel : public LayoutPanel {
 public:
  static constexpr std::string_view kCountDownKey = "fight_mount_scene";

  explicit SmipleTaskPanel(SimpleTaskSource source);

  void OnFlush();
  void UpdateFunc(double elapsed, double total);
  void CompleteFunc();

 private:
  SimpleTaskSource source_;
  Token count_down_;
};

}  // namespace corvanth
