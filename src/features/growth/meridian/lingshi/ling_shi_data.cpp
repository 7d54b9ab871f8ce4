/*
 * Holds the role's crystals as the server last described them and joins them with the config
 * table. Messages enter through the two connected mirrors and are written into the model, and then
 * changed is emitted so that the pages redraw. The look-ups scan the table rows or the held list,
 * and answer a missing crystal or row with an empty value, null or 0.
 */
#include "features/growth/meridian/lingshi/ling_shi_data.h"

#include <algorithm>

#include "base/maths.h"
#include "framework/util/common_data_manager.h"

namespace corvanth {

LingShiData::LingShiData() {
  scope_ += info.Connect([this](const SCRoleShuijingAllInfo& msg) { SetRoleShuijingAllInfo(msg); });
  scope_ += notice.Connect(
      [this](const SCRoleShuijingChangeNotify& msg) { SetRoleShuijingChangeNotify(msg); });
}

// The score changes only with a full info.
void LingShiData::SetRoleShuijingAllInfo(const SCRoleShuijingAllInfo& msg) {
  // The list is replaced whole, so a crystal absent from the message is no longer held. The signal
  // comes last, so listeners read the new score, skill and list together.
  shuijing_score_ = msg.shuijing_score;
  cur_use_skill_id_ = msg.cur_use_skill_id;
  shuijing_list_ = msg.shuijing_list;
  changed.Emit();
}

bool LingShiData::SetRoleShuijingChangeNotify(const SCRoleShuijingChangeNotify& msg) {
  using Type = ROLE_SHUIJING_CHANGE_NOTIFY_TYPE;
  // Here param_1 is the skill in use, not a crystal id, so this case must come before the crystal
  // look-up.
  if (msg.notify_type == Type::ROLE_SHUIJING_CHANGE_NOTIFY_TYPE_USE_SKILL) {
    cur_use_skill_id_ = msg.param_1;
    changed.Emit();
    return true;
  }
  // The other notices name a crystal in param_1. One that is not held is dropped: only a full info
  // adds crystals.
  const auto found = shuijing_list_.find(msg.param_1);
  if (found == shuijing_list_.end()) return false;
  if (msg.notify_type == Type::ROLE_SHUIJING_CHANGE_NOTIFY_TYPE_LEVEL_CHANGE) {
    found->second.shuijing_level = msg.param_2;
  } else if (msg.notify_type == Type::ROLE_SHUIJING_CHANGE_NOTIFY_TYPE_SKILL_LEVEL_CHANGE) {
    // param_2 is the skill type and param_3 its new level. The check keeps operator[] from adding
    // an entry for a type outside 1 to 13.
    if (msg.param_2 < 1 || msg.param_2 > kSkillTypes) return false;
    found->second.skill_level_list[msg.param_2] = msg.param_3;
  } else {
    return false;
  }
  changed.Emit();
  return true;
}

std::optional<int> LingShiData::GetShuijingLevel(int crystal) const {
  const auto found = shuijing_list_.find(crystal);
  if (found == shuijing_list_.end()) return std::nullopt;
  return found->second.shuijing_level;
}

std::map<int, int> LingShiData::GetCrystalLevel() const {
  std::map<int, int> levels;
  for (const auto& [id, record] : shuijing_list_) levels[id] = record.shuijing_level;
  return levels;
}

std::vector<ShuijingEntry> LingShiData::GetShuijingList() const {
  // The map puts the entries in id order whatever the order of the rows. With crystals 0 and 2
  // held, the packed list has 0 first and 2 second.
  std::map<int, ShuijingEntry> entries;
  for (const ShuijingLevelRow& row : table_->level) {
    const std::optional<int> level = GetShuijingLevel(row.shuijing_id);
    // The first row that matches the held level wins; a later duplicate is passed over.
    if (!level || row.level != *level || entries.contains(row.shuijing_id)) continue;
    entries[row.shuijing_id] = {.id = row.shuijing_id,
                                .name = row.name,
                                .level = *level,
                                .stuff_id = row.stuff_id,
                                .stuff_num = row.stuff_num};
  }
  std::vector<ShuijingEntry> list;
  for (auto& [id, entry] : entries) list.push_back(std::move(entry));
  return list;
}

const std::vector<ShuijingExchangeRow>& LingShiData::GetExchangeList() const {
  return table_->exchange;
}

const ShuijingExchangeRow* LingShiData::GetExchangeListByIndex(int index) const {
  const auto& rows = table_->exchange;
  const auto found = std::ranges::find(rows, index, &ShuijingExchangeRow::index);
  return found == rows.end() ? nullptr : &*found;
}

int LingShiData::GetUpgradeMaxLevelById(int crystal) const {
  return ClampToInt(std::ranges::count(table_->level, crystal, &ShuijingLevelRow::shuijing_id));
}

bool LingShiData::IsTopLevel(int crystal) const {
  const std::optional<int> level = GetShuijingLevel(crystal);
  // With eleven rows for levels 0 to 10 the count is 11, so level 10 is the top. A crystal that is
  // not held is not at the top.
  return level && *level >= GetUpgradeMaxLevelById(crystal) - 1;
}

const ShuijingLevelRow* LingShiData::GetLevelRow(int crystal, int level) const {
  for (const ShuijingLevelRow& row : table_->level) {
    if (row.shuijing_id == crystal && row.level == level) return &row;
  }
  return nullptr;
}

Attribute LingShiData::GetUpgradeAttrByIdAndLevel(int crystal, int level) const {
  return CommonDataManager::GetAttributteByClass(GetLevelRow(crystal, level));
}

std::map<int, CrystalSkillCell> LingShiData::GetCrystalSkillLevelByCrystalIndex(int crystal) const {
  std::map<int, CrystalSkillCell> cells;
  const auto found = shuijing_list_.find(crystal);
  if (found == shuijing_list_.end() || found->second.skill_level_list.empty()) return cells;
  // Cells are made for all thirteen types, also for those the server did not list, whose level
  // reads as 0. Type t stands at position t - 1.
  for (int type = 1; type <= kSkillTypes; ++type) {
    cells[type - 1] = {.crystal_id = crystal,
                       .skill_type = type,
                       .skill_level = GetSkillLevelByIndexAndSkillType(crystal, type),
                       .crystal_level = found->second.shuijing_level};
  }
  return cells;
}

const ShuijingSkillRow* LingShiData::GetSkillCfgByIdAndTypeAndLevel(int crystal, int type,
                                                                    int level) const {
  for (const ShuijingSkillRow& row : table_->skill) {
    if (row.shuijing_id == crystal && row.skill_type == type && row.skill_level == level) {
      return &row;
    }
  }
  return nullptr;
}

int LingShiData::GetSkillLevelByIndexAndSkillType(int crystal, int type) const {
  const auto found = shuijing_list_.find(crystal);
  if (found == shuijing_list_.end()) return 0;
  const auto skill = found->second.skill_level_list.find(type);
  // An unlisted skill reads as 0, just as a crystal that is not held does; a caller that must tell
  // them apart asks GetShuijingLevel.
  return skill == found->second.skill_level_list.end() ? 0 : skill->second;
}

// The sheet's fixed order puts crystal c's type t at level l at one place; a level outside the
// eleven would reach another skill's rows, so it counts nothing.
int64_t LingShiData::GetSkillAttrCap(int crystal) const {
  const auto found = shuijing_list_.find(crystal);
  if (found == shuijing_list_.end() || crystal < 0) return 0;
  Attribute total;
  for (const auto& [type, level] : found->second.skill_level_list) {
    if (type < 1 || type > kSkillTypes || level < 0 || level >= kSkillLevels) continue;
    // The type counts from 1, so it is lowered first. Crystal 2, type 3, level 4 gives (2 * 13 +
    // 2) * 11 + 4 = 312. Widening to 64 bits before the multiplication keeps a large id from
    // overflowing an int.
    const int64_t place = (int64_t{crystal} * kSkillTypes + (type - 1)) * kSkillLevels + level;
    if (const ShuijingSkillRow* row = At(table_->skill, place)) {
      total =
          CommonDataManager::AddAttributeAttr(total, CommonDataManager::GetAttributteByClass(*row));
    }
  }
  return CommonDataManager::GetCapability(total);
}

}  // namespace corvanth
