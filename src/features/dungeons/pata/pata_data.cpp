/*
 * Answers questions about the tower from two config tables, keyed on the level last passed in the
 * server's latest record. Until a record arrives, the lookups that depend on it give an empty list
 * or null.
 */
#include "features/dungeons/pata/pata_data.h"

#include <algorithm>

namespace corvanth {

std::vector<PataLevelRow> PataData::GetPaTaFBGridDataList() const {
  std::vector<PataLevelRow> rows;
  if (!pata_fb_all_info_) return rows;
  const int passed = pata_fb_all_info_->self_pass_level;
  // With level 7 passed, levels 8 to 12 are kept, and the sort puts 12 first.
  for (const PataLevelRow& row : table_->levelcfg) {
    if (row.level > passed && row.level <= passed + kShownLevels) rows.push_back(row);
  }
  std::ranges::sort(rows, std::ranges::greater{}, &PataLevelRow::level);
  return rows;
}

const PataLevelRow* PataData::GetPataFbLevelConfig() const {
  if (!pata_fb_all_info_) return nullptr;
  const auto& rows = table_->levelcfg;
  const auto found =
      std::ranges::find(rows, pata_fb_all_info_->self_pass_level, &PataLevelRow::level);
  return found != rows.end() ? &*found : nullptr;
}

std::vector<ItemDataWrapper> PataData::GetPataFbFinishReward() const {
  std::vector<ItemDataWrapper> rewards;
  const PataLevelRow* row = GetPataFbLevelConfig();
  if (row == nullptr) return rewards;
  // Reward slots without an item are skipped, so the list can be shorter than the row's slots.
  for (const std::optional<ItemDataWrapper>& item : row->PassRewards()) {
    if (item) rewards.push_back(*item);
  }
  return rewards;
}

const PataTitleRow* PataData::GetPataFbTitleConfig(int level) const {
  const auto& rows = titles_->patafb_title;
  // Only an exact level matches: with titles at 10 and 20, level 15 gives null.
  const auto found = std::ranges::find(rows, level, &PataTitleRow::level);
  return found != rows.end() ? &*found : nullptr;
}

}  // namespace corvanth
