/*
 * Answers the pages' questions by joining the mirrored server state with the rows of the
 * configuration table. Lookups by level or grade give a pointer that callers must test, since a
 * number may have no row.
 */
#include "features/social/marriage/fairy_tree/fairy_tree_data.h"

#include "base/log.h"
#include "base/maths.h"

namespace corvanth {

// The fallback is static, so the returned reference stays valid when the table is empty.
const FairyTreeOtherRow& FairyTreeData::GetOtherCfg() const {
  static const FairyTreeOtherRow kNone;
  return table_->other.empty() ? kNone : table_->other.front();
}

const FairyTreeLevelRow* FairyTreeData::GetFairyTreeLevelCfg(int level) const {
  return FindBy(table_->online_reward, &FairyTreeLevelRow::level, level);
}

const FairyTreeGradeRow* FairyTreeData::GetFairyTreeGradeCfg(int grade) const {
  return FindBy(table_->upgrade, &FairyTreeGradeRow::grade, grade);
}

// Counts rows instead of reading grades: 11 rows for grades 0 to 10 give 10. An empty table gives
// -1, which makes grade 0 count as the top.
int FairyTreeData::GetMaxGrade() const { return static_cast<int>(table_->upgrade.size()) - 1; }

Attribute FairyTreeData::GetFairyTreeGradeAttr(int grade) const {
  const FairyTreeGradeRow* row = GetFairyTreeGradeCfg(grade);
  return row ? row->ToAttribute() : Attribute{};
}

std::vector<ItemDataWrapper> FairyTreeData::GetRewardShowData() const {
  std::vector<ItemDataWrapper> shown;
  for (const FairyTreeDrawRow& row : table_->draw_reward_info) {
    if (row.is_show == 1) shown.push_back(row.reward_item);
  }
  return shown;
}

std::vector<ItemDataWrapper> FairyTreeData::GetRewardData() const {
  std::vector<ItemDataWrapper> rewards;
  if (!draw.Received()) return rewards;
  for (const int seq : draw->reward_seq_list) {
    // This seq is tested before the table is searched, so the list 100, 3 gives the first-draw
    // item and then the item of row 3.
    if (seq == FIRST_DRAW_REWARD_SEQ) {
      rewards.push_back(GetOtherCfg().first_draw_reward_item);
      continue;
    }
    const FairyTreeDrawRow* row = FindBy(table_->draw_reward_info, &FairyTreeDrawRow::seq, seq);
    if (row) {
      rewards.push_back(row->reward_item);
    } else {
      WarningLog("fairy tree: a draw names seq %d, which has no reward row", seq);
    }
  }
  return rewards;
}

}  // namespace corvanth
