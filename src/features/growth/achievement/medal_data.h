#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/medal_table.h"
#include "protocol/achievement.h"
#include "protocol/attribute.h"

namespace corvanth {

// The medals: their levels, the stage that their total reaches and the red dot.
class MedalState {
 public:
  static constexpr int kMaxLevel = 200;
  static constexpr size_t kHiddenKey = 3;  // Counts everywhere but has no cell on the tab.

  void SetMedalAllInfo(const std::vector<MedalRecord>& medal_list);
  // The tab's medals: all but the one at the hidden key.
  std::vector<MedalRecord> GetMedalAllInfo() const;
  std::optional<int> GetIsUpLevel() const { return is_up_level_; }
  void SetIsUpLevel() { is_up_level_.reset(); }

  int GetTotalMedalLevel() const;
  int GetTotalMedalMaxLevel() const;
  int GetMedalLevelByType(int type) const;
  int GetXunZhangUp() const;
  const MedalLevelRow* GetXunZhangMedalType(int type, std::optional<int> level = {}) const;
  const MedalLevelRow* GetXunZhangAttr(int type) const { return GetXunZhangMedalType(type); }
  const MedalLevelRow* GetXunZhangNextAttr(int type) const;
  MedalStageRow GetXunZhangTotalMedalType(int total) const;
  const MedalStageRow* GetXunZhangTotalNextMedal(int total) const;
  MedalStageRow GetXunZhangALLAttr() const {
    return GetXunZhangTotalMedalType(GetTotalMedalLevel());
  }
  const MedalStageRow* GetXunZhangALLNextAttr() const;
  Attribute GetXunZhangTotalAttr() const;
  // Whether this medal can be raised now with what the bag holds.
  bool CanRaise(const MedalRecord& medal) const;
  int CanXunZhangUpRemind() const;
  // The progress bar towards the next stage, guarded and capped at 100.
  double StagePercent() const;

 private:
  Table<MedalTable> table_;
  std::vector<MedalRecord> all_medal_list_;
  std::optional<int> is_up_level_;
};

}  // namespace corvanth
