/*
 * Keeps the mitama state the server sends and joins it with the level, mission and exchange
 * tables. Each of the three messages is copied into info_list_ or hotspring_score_ first, and only
 * then does changed fire, so listeners that read back through the getters see the new state. The
 * look-ups compute their answers afresh on each call and cache nothing. A mitama without a record
 * yields null, zero or an empty list.
 */
#include "features/growth/meridian/yuhun/yu_hun_data.h"

#include "base/format.h"
#include "base/maths.h"
#include "framework/util/common_data_manager.h"

namespace corvanth {
namespace {

constexpr int64_t kSecondsPerMinute = 60;

Attribute AttrOf(const MitamaLevelRow* row) { return CommonDataManager::GetAttributteByClass(row); }

}  // namespace

int ListPositionOf(std::optional<int> seq, const std::vector<YuHunEntry>& entries) {
  // Without a chosen seq the loop never runs and the answer is 1. For entries with seq 0, 2 and 5,
  // a chosen 5 gives 3.
  for (size_t i = 0; seq && i < entries.size(); ++i) {
    if (entries[i].row.seq == *seq) return static_cast<int>(i) + 1;
  }
  return 1;
}

std::string YuHunPicture(std::string_view name) { return Format("res/xui/yuhun/%s.png", name); }

YuHunData::YuHunData() {
  scope_ += all_info.Connect([this](const SCMitamaAllInfo& msg) {
    hotspring_score_ = msg.hotspring_score;
    // The full message replaces the whole map, so a mitama it leaves out is gone afterwards.
    info_list_ = msg.info_list;
    changed.Emit();
  });
  scope_ += single_info.Connect([this](const SCMitamaSingleInfo& msg) {
    // Only this mitama's record is replaced, or added if it was not there; the others stay as they
    // were.
    info_list_[msg.seq] = msg.info;
    changed.Emit();
  });
  scope_ += score_info.Connect([this](const SCMitamaHotSpringScore& msg) {
    hotspring_score_ = msg.hotspring_score;
    changed.Emit();
  });
}

const MitamaRecord* YuHunData::GetRecord(int seq) const {
  const auto found = info_list_.find(seq);
  return found == info_list_.end() ? nullptr : &found->second;
}

std::vector<YuHunEntry> YuHunData::GetYuHunStarList() const {
  std::vector<YuHunEntry> entries;
  for (const MitamaLevelRow& row : table_->level) {
    const MitamaRecord* record = GetRecord(row.seq);
    // A mitama has many rows in the table, and only the one at its present level becomes an entry.
    // The entries therefore follow the table's row order, not the order of the records.
    if (!record || record->level != row.level) continue;
    entries.push_back({.row = row,
                       .task_status = record->task_status,
                       .task_seq = record->task_seq,
                       .task_begin_timestamp = record->task_begin_timestamp});
  }
  return entries;
}

const MitamaLevelRow* YuHunData::GetLevelRow(int seq, int level) const {
  const MitamaLevelRow* last = nullptr;
  for (const MitamaLevelRow& row : table_->level) {
    // The search runs on after a match, so if two rows share seq and level the later one wins.
    if (row.seq == seq && row.level == level) last = &row;
  }
  return last;
}

std::map<int, YuHunSpirit> YuHunData::GetSpiritLevelListBySeq(int seq) const {
  std::map<int, YuHunSpirit> spirits;
  if (const MitamaRecord* record = GetRecord(seq)) {
    for (const auto& [position, level] : record->spirit_level_list) {
      spirits[position] = {.seq = position, .level = level};
    }
  }
  return spirits;
}

// The cost of the mitama's own row of that level. Taking the last row of the level whatever its
// mitama would price one mitama's upgrade with another's materials.
std::vector<ItemDataWrapper> YuHunData::GetUpgradeConsumeItemListBylevel(int seq, int level) const {
  const MitamaLevelRow* row = GetLevelRow(seq, level);
  return row ? row->consume_item : std::vector<ItemDataWrapper>{};
}

// Only the mitama's own rows up to its level count. Summing the rows of every mitama up to that
// level would add the other mitamas' attributes to this one's power.
int64_t YuHunData::GetYuHunTotalCapBySeq(int seq) const {
  const MitamaRecord* record = GetRecord(seq);
  if (!record) return 0;
  Attribute total;
  for (const MitamaLevelRow& row : table_->level) {
    // Levels add up: a mitama at level 3 gets the attributes of all its own rows up to and
    // including level 3.
    if (row.seq == seq && row.level <= record->level) {
      total = CommonDataManager::AddAttributeAttr(total, AttrOf(&row));
    }
  }
  for (const auto& [spirit, level] : record->spirit_level_list) {
    // A spirit counts just the single row of its level, taken from the mitama's own rows, and not
    // the rows below it.
    total = CommonDataManager::AddAttributeAttr(total, AttrOf(GetLevelRow(seq, level)));
  }
  return CommonDataManager::GetCapability(total);
}

int64_t YuHunData::GetYuHunLerpCapBySeqAndIndex(int seq, int spirit) const {
  const MitamaRecord* record = GetRecord(seq);
  if (!record) return 0;
  const auto found = record->spirit_level_list.find(spirit);
  if (found == record->spirit_level_list.end()) return 0;
  const int level = found->second;
  // The gain is the step between two neighbouring rows, for example from level 4 to level 5.
  // ClampToInt keeps the raised level within int.
  const Attribute gain = CommonDataManager::LerpAttributeAttr(
      AttrOf(GetLevelRow(seq, level)), AttrOf(GetLevelRow(seq, ClampToInt(int64_t{level} + 1))));
  // A step that would lower the power is shown as 0 and not as a negative gain.
  return std::max<int64_t>(0, CommonDataManager::GetCapability(gain));
}

int YuHunData::GetYuHunMaxLevelBySeq(int seq) const {
  int top = 0;
  for (const MitamaLevelRow& row : table_->level) {
    // Takes the level of the mitama's last row in table order, so the table must list each
    // mitama's levels in rising order.
    if (row.seq == seq) top = row.level;
  }
  return top;
}

std::vector<YuHunTask> YuHunData::GetTaskInfoCfg() const {
  std::vector<YuHunTask> tasks;
  for (const MitamaTaskRow& row : table_->task_info) {
    YuHunTask& task = tasks.emplace_back(YuHunTask{.row = row});
    const int position = static_cast<int>(tasks.size());
    for (const MitamaTaskRewardRow& reward : table_->task_reward) {
      // Rewards are matched by the mission's place in the table and not by its own seq: the third
      // mission has position 3 and takes the rewards whose seq is 2. Rewards not marked to be
      // shown are left out.
      if (reward.seq + 1 == position && reward.is_show == 1) {
        task.reward_item_list.push_back(reward.reward_item);
      }
    }
  }
  return tasks;
}

int64_t YuHunData::GetTaskTotalTimeBySeq(int task_seq) const {
  for (const MitamaTaskRow& row : table_->task_info) {
    // The table holds minutes: a need_time of 90 gives 5400 seconds. Widening first keeps the
    // product from overflowing int.
    if (row.seq == task_seq) return int64_t{row.need_time} * kSecondsPerMinute;
  }
  return 0;
}

std::vector<std::array<const MitamaExchangeRow*, 3>> YuHunData::GetExchangeDataList() const {
  std::vector<std::array<const MitamaExchangeRow*, 3>> groups;
  const auto& rows = table_->exchange;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Every third row opens a new group of three null pointers. Seven rows make three groups, the
    // last holding one row and two nulls. The pointers refer to the table's own rows, so nothing
    // is copied.
    if (i % 3 == 0) groups.push_back({});
    groups.back()[i % 3] = &rows[i];
  }
  return groups;
}

}  // namespace corvanth
