/*
 * Keeps the medal records as last received and answers questions about them from the medal table.
 * Single medals are looked up by type and level, while stages are found by the sum of all levels.
 * The stage searches stop at the first match, so they need the stage rows in ascending order of
 * total_level.
 */
#include "features/growth/achievement/medal_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/maths.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"

namespace corvanth {

// Compares with the old list before replacing it, and marks the first position whose level
// differs, up or down. On the first call the old list is empty, so nothing is marked. If no level
// changed, an earlier mark stays.
void MedalState::SetMedalAllInfo(const std::vector<MedalRecord>& medal_list) {
  const size_t both = std::min(medal_list.size(), all_medal_list_.size());
  for (size_t key = 0; key < both; ++key) {
    if (medal_list[key].level != all_medal_list_[key].level) {
      is_up_level_ = static_cast<int>(key);
      break;
    }
  }
  all_medal_list_ = medal_list;
}

std::vector<MedalRecord> MedalState::GetMedalAllInfo() const {
  std::vector<MedalRecord> shown = all_medal_list_;
  // A list of three or fewer has no hidden entry to remove.
  if (shown.size() > kHiddenKey) shown.erase(shown.begin() + kHiddenKey);
  return shown;
}

int MedalState::GetTotalMedalLevel() const {
  // Summed in 64 bits and clamped, so that large levels cannot overflow an int.
  int64_t total = 0;
  for (const MedalRecord& medal : all_medal_list_) total += medal.level;
  return ClampToInt(total);
}

int MedalState::GetTotalMedalMaxLevel() const {
  const auto& stages = table_->total_medal_level;
  return stages.empty() ? 0 : stages.back().total_level;
}

int MedalState::GetMedalLevelByType(int type) const {
  for (const MedalRecord& medal : all_medal_list_) {
    if (medal.type == type) return medal.level;
  }
  return 0;
}

// With stages at 10 and 20, a total of 10 aims at 20, and a total of 25 stays at 20, the last
// stage.
int MedalState::GetXunZhangUp() const {
  const int total = GetTotalMedalLevel();
  for (const MedalStageRow& stage : table_->total_medal_level) {
    if (stage.total_level > total) return stage.total_level;
  }
  return GetTotalMedalMaxLevel();
}

const MedalLevelRow* MedalState::GetXunZhangMedalType(int type, std::optional<int> level) const {
  // Without a given level the medal's own is used, which is 0 for a type not in the list.
  const int wanted = level.value_or(GetMedalLevelByType(type));
  for (const MedalLevelRow& row : table_->medal_level) {
    if (row.medal_type == type && row.level == wanted) return &row;
  }
  return nullptr;
}

// No level follows the highest int, which only a hostile server sends.
const MedalLevelRow* MedalState::GetXunZhangNextAttr(int type) const {
  const int level = GetMedalLevelByType(type);
  if (level == std::numeric_limits<int>::max()) return nullptr;
  return GetXunZhangMedalType(type, level + 1);
}

MedalStageRow MedalState::GetXunZhangTotalMedalType(int total) const {
  // Below the first stage this default row is returned, not null.
  MedalStageRow reached;
  for (const MedalStageRow& stage : table_->total_medal_level) {
    if (stage.total_level > total) break;
    reached = stage;
  }
  return reached;
}

// A stage equal to the total also matches, so GetXunZhangALLNextAttr passes the total plus one: at
// 10, it asks for 11 and gets the stage at 20.
const MedalStageRow* MedalState::GetXunZhangTotalNextMedal(int total) const {
  for (const MedalStageRow& stage : table_->total_medal_level) {
    if (stage.total_level >= total) return &stage;
  }
  return nullptr;
}

const MedalStageRow* MedalState::GetXunZhangALLNextAttr() const {
  const int total = GetTotalMedalLevel();
  if (total == std::numeric_limits<int>::max()) return nullptr;
  return GetXunZhangTotalNextMedal(total + 1);
}

Attribute MedalState::GetXunZhangTotalAttr() const {
  Attribute total;
  for (const MedalRecord& medal : all_medal_list_) {
    total = CommonDataManager::AddAttributeAttr(
        total, CommonDataManager::GetAttributteByClass(GetXunZhangAttr(medal.type)));
  }
  return total;
}

bool MedalState::CanRaise(const MedalRecord& medal) const {
  if (medal.level >= kMaxLevel) return false;
  const MedalLevelRow* next = GetXunZhangNextAttr(medal.type);
  return next && ItemData::Instance().GetItemNumInBagById(next->stuff_id) >= next->stuff_num;
}

// Tests the full list, so the hidden medal can light the dot too.
int MedalState::CanXunZhangUpRemind() const {
  return std::any_of(all_medal_list_.begin(), all_medal_list_.end(),
                     [this](const MedalRecord& medal) { return CanRaise(medal); })
             ? 1
             : 0;
}

double MedalState::StagePercent() const {
  const int threshold = GetXunZhangUp();
  if (threshold <= 0) return 0;
  // A total of 15 towards 20 gives 75; past the last stage the cap holds it at 100.
  return std::min(100.0, 100.0 * GetTotalMedalLevel() / threshold);
}

}  // namespace corvanth
