#pragma once

#include <functional>
#include <optional>

#include "protocol/fuben.h"
#include "ui/layout/xui.h"

namespace corvanth {

// What the new-player dungeon's panel reads and tells: the run's last record (none before the
// first), and where the dungeon's end time goes.
struct NewPlayerSource {
  std::function<std::optional<NewPlayerFbData>()> record;
  std::function<void(int64_t end_time)> set_out_time;
};

// The new-player dungeon's panel: the variant's name and how to play it, set as the panel is
// built, and the wave reached, redrawn with every record.
class FuBenNewPlayerPanel : public LayoutPanel {
 public:
  explicit FuBenNewPlayerPanel(NewPlayerSource source);

  void OnFlush();

 private:
  std::optional<NewPlayerFbData> Record() const;

  NewPlayerSource source_;
};

}  // namespace corvanth
