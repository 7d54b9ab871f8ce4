/*
 * Looks realms up in the table and judges whether the next one can be reached from the level the
 * server last sent. NextRow feeds CanPromote, so the red dot and the promote button follow one
 * rule.
 */
#include "features/growth/meridian/realm/jing_jie_data.h"

#include <algorithm>
#include <cstdint>

#include "player/items/item_data.h"
#include "player/role/role_data.h"

namespace corvanth {

const JingJieRow* JingJieData::SetJinJieInfoCfg(int level) const {
  const auto& rows = table_->jingjie;
  const auto found = std::ranges::find(rows, level, &JingJieRow::jingjie_level);
  return found == rows.end() ? nullptr : &*found;
}

int JingJieData::SetMaxLevelup() const { return static_cast<int>(table_->jingjie.size()); }

const JingJieRow* JingJieData::NextRow() const {
  // Widened before 1 is added, so the largest int cannot overflow. With 9 rows, level 8 gives the
  // row of level 9 and level 9 gives null.
  const int64_t next = int64_t{GetJingJieLevel()} + 1;
  return next <= SetMaxLevelup() ? SetJinJieInfoCfg(static_cast<int>(next)) : nullptr;
}

// The power is unknown until the role's full information has come.
bool JingJieData::CanPromote() const {
  const JingJieRow* row = NextRow();
  const RoleData& role = RoleData::Instance();
  if (!row || !role.RoleInfoIsOk()) return false;
  return ItemData::Instance().GetItemNumInBagById(row->stuff_id) >= row->stuff_num &&
         role.role_vo.capability >= row->cap_limit;
}

std::vector<int> JingJieData::StuffIds() const {
  std::vector<int> ids;
  for (const JingJieRow& row : table_->jingjie) {
    if (std::ranges::find(ids, row.stuff_id) == ids.end()) ids.push_back(row.stuff_id);
  }
  return ids;
}

}  // namespace corvanth
