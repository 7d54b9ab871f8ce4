/*
 * Keeps two careers from being given to the same room twice, and works out from the run record
 * which scene-skill rows apply to the main role.
 */
#include "features/dungeons/many_tower/many_tower_data.h"

#include <algorithm>

#include "player/role/role_data.h"

namespace corvanth {

// Both lists are copied out of table_, so table_ must stay declared ahead of them.
ManyTowerData::ManyTowerData()
    : skill_atr_list_(table_->skill_list), skill_cfg_list_(table_->skill_cfg) {}

void ManyTowerData::SetCareerInfo(int btn, int index) {
  if (btn < 1 || btn > kCareerCount) return;
  ManyTowerCareerSlot& slot = career_info_[btn - 1];
  // With careers 1, 2, 0, giving place 3 career 2 changes nothing; clearing place 2 first frees
  // it.
  if (index != 0) {
    for (const ManyTowerCareerSlot& other : career_info_) {
      if (&other != &slot && other.index == index) return;
    }
  }
  slot.index = index;
}

int ManyTowerData::GetSelfAttrType() const {
  const int64_t own = RoleData::Vo().role_id;
  const int64_t holders[] = {info_.gongji_uid, info_.fangyu_uid, info_.assist_uid};
  for (int k = 0; k < kCareerCount; ++k) {
    if (holders[k] == own) return k + 1;
  }
  return 0;
}

const ManyTowerTable::SkillCfg* ManyTowerData::GetSkillCfgBySkillId(int skill_id) const {
  const int own = GetSelfAttrType();
  const auto found = std::find_if(skill_cfg_list_.begin(), skill_cfg_list_.end(),
                                  [&](const ManyTowerTable::SkillCfg& row) {
                                    return row.attr_type == own && row.skill_id == skill_id;
                                  });
  // The pointer leads into skill_cfg_list_, so it must not outlive this object.
  return found == skill_cfg_list_.end() ? nullptr : &*found;
}

}  // namespace corvanth
