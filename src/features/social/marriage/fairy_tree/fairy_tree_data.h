#pragma once

#include <optional>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/fairy_tree_table.h"
#include "protocol/attribute.h"
#include "protocol/fairy_tree.h"

namespace corvanth {

// The fairy tree as the server last described it, and the questions its pages ask of it and of
// its table.
class FairyTreeData : public Singleton<FairyTreeData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[FairyTreeData] attempt to create singleton twice!";

  // The seq that stands for the first-draw reward.
  static constexpr int FIRST_DRAW_REWARD_SEQ = 100;

  Mirror<SCFairyTreeAllInfo> info;  // Level 1, grade 0 and nothing to fetch until the first.
  Mirror<SCFairyTreeDrawRewardInfo> draw;

  int Level() const { return info->level; }
  int Grade() const { return info->grade; }
  int GradeVal() const { return info->grade_val; }
  int64_t GetFairyTreeScoreInfo() const { return info->funny_farm_score; }

  const FairyTreeOtherRow& GetOtherCfg() const;
  const FairyTreeLevelRow* GetFairyTreeLevelCfg(int level) const;
  const FairyTreeGradeRow* GetFairyTreeGradeCfg(int grade) const;
  // The grades run from 0 to this one; no step is sent there.
  int GetMaxGrade() const;
  // All zero for a grade without a row.
  Attribute GetFairyTreeGradeAttr(int grade) const;
  std::vector<ItemDataWrapper> GetRewardShowData() const;
  // The last draw's rewards in the order drawn; a seq that no row has is left out.
  std::vector<ItemDataWrapper> GetRewardData() const;

 private:
  Table<FairyTreeTable> table_;
};

}  // namespace corvanth
