#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "framework/tables/config_manager.h"
#include "protocol/achievement.h"
#include "protocol/attribute.h"

namespace corvanth {

// A stage of the total medal level, with its four bonuses in hundredths of a percent.
struct MedalStageRow {
  int total_level = 0;
  int quality_grade = 0;
  int wuqing_gongji_per = 0;
  int fangju_maxhp_per = 0;
  int fangju_fangyu_per = 0;
  int xianqi_gongji_per = 0;
  FIELDS(total_level, quality_grade, wuqing_gongji_per, fangju_maxhp_per, fangju_fangyu_per,
         xianqi_gongji_per)
  Result<> AfterRead() const;
};

// One level of one medal: the material that raising it to this level costs, and what it grants.
struct MedalLevelRow {
  int medal_type = 0;
  int level = 0;
  int stuff_id = 0;
  int stuff_num = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t maxhp = 0;
  FIELDS(medal_type, level, stuff_id, stuff_num, gongji, fangyu, maxhp)
  Result<> AfterRead() const;
};

struct MedalTable {
  static constexpr TableName kTable{"medal_auto"};
  std::vector<MedalStageRow> total_medal_level;
  std::vector<MedalLevelRow> medal_level;
  FIELDS(total_medal_level, medal_level)
};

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
