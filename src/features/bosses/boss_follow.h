#pragma once

#include <functional>
#include <vector>

#include "base/token.h"
#include "features/bosses/boss_data.h"
#include "ui/layout/xui.h"
#include "ui/lists/list_view.h"

namespace corvanth {

// One boss of the follow list: its name and level, and how long until it comes back.
class BossFollowRender : public BaseRender<BossListRow> {
 public:
  void RefreshRemainTime();

 private:
  void OnFlush() override;
};

// The bosses of the ground, in place of the task list. Tapping one walks there; the times left
// are redrawn each second while the list shows.
class BossFollowPanel : public LayoutPanel {
 public:
  using Select = std::function<void(const BossListRow&)>;

  BossFollowPanel(std::vector<BossListRow> entries, Select on_select);

  void SetEntries(std::vector<BossListRow> entries);
  void RefreshRemainTime();

 private:
  Handle<ListView<BossFollowRender>> list_;
  Token refresh_;
};

// " Lv.N" after the name, whatever the level.
std::string BossNameWithLevel(std::string_view name, int level);

}  // namespace corvanth
