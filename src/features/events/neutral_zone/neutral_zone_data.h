#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/neutral_task_table.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"
#include "protocol/neutral_zone.h"

namespace corvanth::COMMON_CONSTS {

// Whom a stolen pig is handed to, and how many buildings the brick task has.
inline constexpr int NPC_TOUZHU_ID = 13001;
inline constexpr int BUILDING_MAX_COUNT = 3;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

// Where a guild's building stands, and the gather that it is. All 0 when it cannot be found.
struct NeutralBuildingPos {
  int x = 0;
  int y = 0;
  int gather_id = 0;
  bool operator==(const NeutralBuildingPos&) const = default;
};

// The neutral zone as the server last told it, and the rules the client applies to it.
class NeutralZoneData : public Singleton<NeutralZoneData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[NeutralZoneData] Attemp to create a singleton twice !";

  Mirror<SCNeutralAreaInfo> area;
  static constexpr int kBossCount = 3;
  static constexpr int kPlaces = 3;
  static constexpr int kRewardCells = 3;
  // Shown with the experience of the role's level, not the configured amount.
  static constexpr int kExpItemId = 90050;

  // ---- Tasks ----

  void SetNeutralTaskInfo(const SCNeutralTaskInfo& info);
  const SCNeutralTaskInfo& GetNeutralTaskInfo() const { return task_info_; }
  std::optional<int64_t> GetNextCanBrickTime() const { return task_info_.next_can_brick_time; }
  const NeutralTaskItem* GetNeutralTaskInfoByTaskType(int task_type) const;
  bool IsBricking() const { return IsInState(NEUTRAL_TASK_TYPE_MIAOYU, COMMIT); }
  bool IsTouzhuing() const { return IsInState(NEUTRAL_TASK_TYPE_TOUZHU, COMMIT); }
  // Whether the task has no completion left today; false without its row or its count.
  bool IsTaskDone(int task_type) const;
  // The first carrying task, the pig before the brick, that waits to be handed in; 0 for none.
  int TaskToHandIn() const;
  // Tasks that can still be done today.
  int GetNeutralZoneRemind() const;

  // ---- The area ----
  int GetFlagHpPer() const { return area->flag_hp_per; }
  int64_t GetNextFlagRefreshTime() const { return area->next_flag_refresh_time; }
  // Boss 1 to 3; 0 when the server named none.
  int64_t GetNextBossRefreshTime(int boss) const;
  const std::map<int, int>& GetBossHpPerList() const { return area->boss_hp_per_list; }
  // Boss 1 to 3; 0 when the server named none.
  int GetBossHpPer(int boss) const;
  const std::string& GetFlagSkillGuildName() const { return area->flag_kill_guild_name; }
  const std::string& GetFlagSkillUserName() const { return area->flag_kill_user_name; }
  const std::vector<NeutralBuilding>& GetOldBuildingList() const { return area->old_building_list; }
  const std::vector<NeutralBuilding>& GetBuildingList() const { return area->building_list; }

  // ---- Buildings ----

  static bool IsOwnBuilding(int building_guild_id, int role_guild_id,
                            const std::vector<NeutralBuilding>& buildings);
  bool IsOwnBuilding(int building_guild_id, int role_guild_id) const {
    return IsOwnBuilding(building_guild_id, role_guild_id, area->building_list);
  }
  // The buildings that guild does not own, in index order, at most one fewer than there are.
  std::vector<NeutralBuilding> GetEenemyBuilding(int guild_id) const;
  std::string GetBuildingName(int guild_id) const;
  NeutralBuildingPos GetBuildingXY(int guild_id) const;
  // The index of that guild's building, else the last index (the public building's).
  int GetBuildingIndex(int guild_id) const;

  // ---- Logs ----

  void SetShenZhuangDropRecord(std::vector<ShenZhuangDropRecordItem> list) {
    drop_records_ = std::move(list);
  }
  const std::vector<ShenZhuangDropRecordItem>& GetShenZhuangDropRecord() const {
    return drop_records_;
  }
  void SetNeutralKillBossNewsList(std::vector<NeutralKillBossNews> list) {
    news_ = std::move(list);
  }
  const std::vector<NeutralKillBossNews>& GetNeutralKillBossNewsList() const { return news_; }

  void SetMiaoYuBuffNum(int num) { miaoyu_buff_num_ = num; }
  int GetMiaoYuBuffNum() const { return miaoyu_buff_num_; }

  // ---- The table ----

  const std::vector<NeutralTaskCfgRow>& GetNeutralTaskCfg() const { return table_->task_cfg; }
  const NeutralTaskCfgRow* GetNeutralTaskCfgByTaskType(int task_type) const;
  const std::vector<NeutralSceneRow>& GetNeutralSceneCfg() const { return table_->scene; }
  const NeutralSceneRow* GetNeutralSceneCfgByTaskType(int task_type) const;
  // Place 1 to 3 of a scene row; an unset place for any other number.
  static NeutralPlace PlaceOf(const NeutralSceneRow& row, int place);
  const std::vector<NeutralBuildingBuffRow>& GetBuildingBuffCfg() const {
    return table_->building_buff;
  }
  // The richest buff those bricks reach; none below every row.
  const NeutralBuildingBuffRow* GetBuildingBuffCfgByBrickNum(int bricks) const;
  const std::vector<NeutralRewardExpRow>& GetRewardExpPerCfg() const {
    return table_->reward_exp_per;
  }
  const NeutralRewardExpRow* GetRewardExpPerCfgByLevel(int level) const;
  // The experience of task type 1 to 5 in a row; nothing for another type.
  static std::optional<int64_t> ExpOf(const NeutralRewardExpRow& row, int task_type);
  // A reward as the window shows it: the experience item takes the role level's amount.
  ItemDataWrapper ShownReward(const ItemDataWrapper& item, int task_type, int level) const;
  // The gather id of building index 0 to 2; 0 for another index.
  int GatherIdOf(int index) const;

  // Tests and the tour start from a clean zone.
  void Clear();

 private:
  bool IsInState(int task_type, int state) const;

  SCNeutralTaskInfo task_info_;
  std::vector<ShenZhuangDropRecordItem> drop_records_;
  std::vector<NeutralKillBossNews> news_;
  int miaoyu_buff_num_ = 0;
  Table<NeutralTaskTable> table_;
};

}  // namespace corvanth
