#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/event_bus.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/many_tower_table.h"
#include "protocol/many_tower.h"

namespace corvanth {

namespace DunGeonType {
// The team tower defence's run record changed: its info panel redraws.
inline constexpr Event<> MANYTOWER_SCENE_LEFT_REFRESH{"MANYTOWER_SCENE_LEFT_REFRESH"};
// The tower scene record changed; nothing listens yet.
inline constexpr Event<> TOWER_SCENE_LEFT_REFRESH{"TOWER_SCENE_LEFT_REFRESH"};
inline constexpr Event<> TOWER_SCENE_DOWN_REFRESH{"TOWER_SCENE_DOWN_REFRESH"};
}  // namespace DunGeonType

// How a scene skill is cast.
enum class SKILL_PERFOM_TYPE : int {
  NONE = 0,        // It cannot be cast.
  AIM_TARGET = 1,  // At an enemy.
  SELF = 2,        // Where the role stands.
};

// The career a room's leader gave one member place: 0 for none, else 1 to 3; and the role id of
// the member the place belongs to, 0 for none.
struct ManyTowerCareerSlot {
  int index = 0;
  int64_t uid = 0;

  bool operator==(const ManyTowerCareerSlot&) const = default;
};
using ManyTowerCareerSlots = std::array<ManyTowerCareerSlot, 3>;

// The tower scene record of the team tower defence, and the role's counters of it.
struct TowerSceneVo {
  int reason = 0;
  int64_t life_tower_left_hp = 0;
  int64_t life_tower_left_maxhp = 0;
  int curr_wave = 0;
  int energy = 0;
  int64_t next_wave_refresh_time = 0;
  int clear_wave_count = 0;
};
struct TowerVo {
  int team_join_times = 0;
  int team_buy_join_times = 0;
  int team_max_pass_level = 0;
  int team_auto_fb_free_times = 0;
  int team_item_buy_join_times = 0;
};

// The team tower defence: the careers picked in the room, the record of the run, and the scene
// skills of the role's own attribute type.
class ManyTowerData : public Singleton<ManyTowerData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[ManyTowerData] Attemp to create a singleton twice !";

  Mirror<SCManyTowerRefreshMonsterStatus> monster_status;
  static constexpr int kCareerCount = 3;

  ManyTowerData();

  ManyTowerCareerSlots& GetCareerInfo() { return career_info_; }
  const ManyTowerCareerSlots& GetCareerInfo() const { return career_info_; }
  // Refused, silently, when another place holds that career already; 0 always clears. `btn` is
  // the place, from 1.
  void SetCareerInfo(int btn, int index);
  void ClearCareerInfo() { career_info_ = {}; }

  const SCTeamTowerDefendInfo& GetManyTowerDefendInfo() const { return info_; }
  void SetManyTowerDefendInfo(const SCTeamTowerDefendInfo& info) { info_ = info; }
  const std::optional<std::vector<ManyTowerSkill>>& GetTowerSkillList() const {
    return info_.skill_list;
  }
  const std::optional<std::vector<ManyTowerSkill>>& GetManyTowerDefendSkillList() const {
    return info_.skill_list;
  }

  const SCManyTowerDefendAttrType& GetManyTowerDefendAttrType() const { return attr_type_; }
  void SetManyTowerDefendAttrType(const SCManyTowerDefendAttrType& attr) { attr_type_ = attr; }

  // 1, 2 or 3 for the first of attack, defence and assist held by the main role; else 0.
  int GetSelfAttrType() const;
  // The row of the role's own attribute type for that skill; null for none.
  const ManyTowerTable::SkillCfg* GetSkillCfgBySkillId(int skill_id) const;
  // Empty when the table has no settings row.
  const std::vector<ManyTowerTable::Other>& GetTowerOtherCfg() const { return table_->other; }
  int WaveCount() const { return static_cast<int>(table_->team_wave_list.size()); }
  const std::vector<ManyTowerTable::SkillLevel>& SkillAtrList() const { return skill_atr_list_; }
  const std::vector<ManyTowerTable::SkillCfg>& SkillCfgList() const { return skill_cfg_list_; }

  TowerVo& GetTowerVo() { return tower_vo_; }
  TowerSceneVo& GetTowerSceneVo() { return tower_scene_vo_; }

 private:
  Table<ManyTowerTable> table_;
  ManyTowerCareerSlots career_info_{};
  SCTeamTowerDefendInfo info_;
  SCManyTowerDefendAttrType attr_type_;
  TowerVo tower_vo_;
  TowerSceneVo tower_scene_vo_;
  std::vector<ManyTowerTable::SkillLevel> skill_atr_list_;
  std::vector<ManyTowerTable::SkillCfg> skill_cfg_list_;
};

}  // namespace corvanth
