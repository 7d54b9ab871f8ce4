#include "features/growth/meridian/huashen/huashen_data.h"

#include <algorithm>

#include "base/maths.h"
#include "framework/tables/monster_table.h"
#include "framework/util/common_data_manager.h"

namespace corvanth {

HuaShenData::HuaShenData() {
  scope_ += info.Connect([this](const SCHuaShenAllInfo& msg) { SetHuaShenAllInfo(msg); });
  scope_ +=
      spirit_info.Connect([this](const SCHuaShenSpiritInfo& msg) { SetHuaShenSpritesInfo(msg); });
}

// The progress last shown is taken from the server once; the level page keeps it after that.
void HuaShenData::SetHuaShenAllInfo(const SCHuaShenAllInfo& msg) {
  if (!is_init_ && !msg.level_info_list.empty()) {
    for (int id = 0; id < GameEnum::HUASHEN_MAX_ID; ++id) {
      const HuaShenLevelInfo* level = At(msg.level_info_list, id);
      level_jinhua_val_[id] = level ? level->jinhua_val : 0;
    }
    is_init_ = true;
  }
  all_info_changed.Emit();
}

// Entries past the last spirit id are dropped; the other transformations keep theirs.
void HuaShenData::SetHuaShenSpritesInfo(const SCHuaShenSpiritInfo& msg) {
  if (!IsId(msg.huashen_id)) return;
  std::array<HuaShenSpiritRecord, kSpirits>& spirits = spirits_[msg.huashen_id];
  for (int spirit = 0; spirit < kSpirits; ++spirit) {
    const HuaShenSpiritRecord* record = At(msg.spirit_list, spirit);
    spirits[spirit] = record ? *record : HuaShenSpiritRecord{};
  }
  spirit_changed.Emit();
}

bool HuaShenData::HasLevelInfo() const {
  return !info->level_info_list.empty() && !info->activie_flag.empty();
}

const std::vector<HuaShenInfoRow>& HuaShenData::GetHuaShenInfoList() const {
  return table_->huashen_info;
}

const HuaShenInfoRow* HuaShenData::GetInfoRow(int id) const {
  const auto& rows = table_->huashen_info;
  const auto found = std::ranges::find(rows, id, &HuaShenInfoRow::id);
  return found == rows.end() ? nullptr : &*found;
}

int HuaShenData::GetModelResId(int id) const {
  const HuaShenInfoRow* row = GetInfoRow(id);
  const auto monsters = ConfigManager::GetAutoConfig<MonsterTable>();
  if (!row || !monsters) return 0;
  const auto found = monsters->monster_list.find(row->monster_id);
  return found == monsters->monster_list.end() ? 0 : found->second.resid;
}

int HuaShenData::HighestId() const {
  int highest = -1;
  for (const HuaShenInfoRow& row : table_->huashen_info) highest = std::max(highest, row.id);
  return highest;
}

bool HuaShenData::IsActive(int id) const {
  const int* flag = id >= 0 ? At(info->activie_flag, id) : nullptr;
  return flag && *flag == 1;
}

std::optional<HuaShenLevelInfo> HuaShenData::GetLevelInfo(int id) const {
  const HuaShenLevelInfo* level = IsId(id) ? At(info->level_info_list, id) : nullptr;
  if (!level) return std::nullopt;
  return *level;
}

// The top is the highest level among the transformation's own rows. The plain rule divides the
// count of all level rows by the highest transformation id and adds one: five forms of ten levels
// each (ids 0 to 4) give 50 / 4 + 1 = 13.5, a top that no row reaches, so the page would offer
// levels the server cannot give; a table of one form divides by zero.
int HuaShenData::GetMaxLevel(int id) const {
  int top = 0;
  for (const HuaShenLevelRow& row : table_->huashen_level) {
    if (row.id == id) top = std::max(top, row.level);
  }
  return top;
}

const HuaShenLevelRow* HuaShenData::GetCfgByIdAndLevel(int id, int level) const {
  for (const HuaShenLevelRow& row : table_->huashen_level) {
    if (row.id == id && row.level == level) return &row;
  }
  return nullptr;
}

Attribute HuaShenData::GetAttrByIdAndLevel(int id, int level) const {
  return CommonDataManager::GetAttributteByClass(GetCfgByIdAndLevel(id, level));
}

Attribute HuaShenData::GetTotalAttrByIdAndLevel() const {
  Attribute total;
  for (int id = 0; id < GameEnum::HUASHEN_MAX_ID; ++id) {
    if (const std::optional<HuaShenLevelInfo> level = GetLevelInfo(id)) {
      total = CommonDataManager::AddAttributeAttr(total, GetAttrByIdAndLevel(id, level->level));
    }
  }
  return total;
}

int HuaShenData::GetLevelJinHuaVal(int id) const { return IsId(id) ? level_jinhua_val_[id] : 0; }

void HuaShenData::SetLevelJinHuaVal(int id, int value) {
  if (IsId(id)) level_jinhua_val_[id] = value;
}

const HuaShenSpiritRecord* HuaShenData::GetHuaShenSpriteCurInfo(int id, int spirit) const {
  const auto found = spirits_.find(id);
  if (found == spirits_.end() || spirit < 0 || spirit >= kSpirits) return nullptr;
  return &found->second[spirit];
}

const HuaShenSpiritRow* HuaShenData::GetHuaShenSpriteCfg(int spirit, int level) const {
  for (const HuaShenSpiritRow& row : table_->huashen_spirit) {
    if (row.id == spirit && row.level == level) return &row;
  }
  return nullptr;
}

std::vector<const HuaShenSpiritRow*> HuaShenData::GetHuaShenSpriteAllCfg(int spirit) const {
  std::vector<const HuaShenSpiritRow*> rows;
  for (const HuaShenSpiritRow& row : table_->huashen_spirit) {
    if (row.id == spirit) rows.push_back(&row);
  }
  return rows;
}

int HuaShenData::GetSpiritTopLevel(int spirit) const {
  return ClampToInt(std::ssize(GetHuaShenSpriteAllCfg(spirit)) - 1);
}

}  // namespace corvanth
