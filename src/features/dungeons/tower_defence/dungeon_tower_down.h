#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/handle.h"
#include "framework/tables/many_tower_table.h"
#include "framework/tables/table.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class ProgressBar;

// The energy bar at the bottom of the team tower defence, with its two skills: a strengthening
// one cast where the player stands and a ranged one cast at an enemy. It can be folded down.
class DungeonTowerDown : public XuiBaseView {
 public:
  static constexpr int kStrengthenSkill = 0;
  static constexpr int kRangeSkill = 1;
  static constexpr float kShownHeight = 100;

  DungeonTowerDown();

  void DoStrengthenSkill();
  void DoRangeSkill();
  void OnMinHandler();
  int Energy() const { return energy_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  // The special skills, by skill index + 1 from the first row.
  std::optional<ManyTowerTable::SkillCfg> SkillRow(int skill_index) const;
  bool HasEnergyFor(const ManyTowerTable::SkillCfg& row) const;
  void PlaceRoot(float height);

  int energy_ = 0;
  Vec2 rest_;
  Handle<ProgressBar> bar_;
};

}  // namespace corvanth
