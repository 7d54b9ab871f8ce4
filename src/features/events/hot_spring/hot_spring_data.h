#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "protocol/common_struct.h"
#include "protocol/hot_spring.h"
#include "protocol/vip.h"

namespace corvanth {

class Role;
struct VipRightRow;

// The constants of one form of the event. Fields the client reads may be missing from a row.
struct HotSpringOtherRow {
  std::optional<int> day_action_reward_max_count;  // Snowballs plus splashes rewarded a day.
  int enter_pos_x = 0;                             // Tiles.
  int enter_pos_y = 0;
  // The local table's is the day's games; the cross table's the day's uses of each counted action.
  std::optional<int> game_day_max_times;
  int game_last_time_s = 0;
  int is_open = 0;
  int normal_reward_open_level = 0;  // From this role level the full reward list applies.
  int open_level = 0;
  int sceneid = 0;
  int score_exp = 0;
  int score_interval_s = 0;
  int score_value = 0;
  int snow_exp = 0;
  int snow_gold_bind = 0;
  std::vector<ItemDataWrapper> actiion_reward_item;  // From 0.
  std::vector<ItemDataWrapper> actiion_low_reward_item;
  FIELDS(day_action_reward_max_count, enter_pos_x, enter_pos_y, game_day_max_times,
         game_last_time_s, is_open, normal_reward_open_level, open_level, sceneid, score_exp,
         score_interval_s, score_value, snow_exp, snow_gold_bind, actiion_reward_item,
         actiion_low_reward_item)
};

// One monster of the elimination game; its row number is its type.
struct HotSpringMonsterRow {
  int monster_type = 0;
  int monster_resid = 0;
  int reward_score = 0;
  int weight = 0;
  FIELDS(monster_type, monster_resid, reward_score, weight)
};

struct HotSpringExpRow {
  int role_level = 0;
  int64_t reward_exp = 0;
  FIELDS(role_level, reward_exp)
};

struct HotSpringOpenTimeRow {
  FIELDS()
};

struct HotSpringTable {
  static constexpr TableName kTable{"hotspring_auto"};
  std::vector<HotSpringOtherRow> other;
  std::vector<HotSpringMonsterRow> monster;
  std::vector<HotSpringExpRow> update_exp;
  FIELDS(other, monster, update_exp)
};

struct CrossHotSpringTable {
  static constexpr TableName kTable{"cross_hotspring_auto"};
  std::vector<HotSpringOtherRow> other;
  std::vector<HotSpringMonsterRow> monster;
  std::vector<HotSpringExpRow> update_exp;
  std::vector<HotSpringOpenTimeRow> activity_open_time;
  FIELDS(other, monster, update_exp, activity_open_time)
};

// The day's counters and the experience gained in the event. Each is 0 until the server says.
struct HotSpringPlayerInfo {
  int snow_times = 0;
  int intimidation_times = 0;
  int snow_cd_time = 0;  // Kept as sent; nothing shows it.
  int intimidation_cd_time = 0;
  int64_t total_exp = 0;
};

// The hot spring's state as the servers report it: the counters and the pairs known to the client,
// with the look-ups of both forms' tables. The elimination game keeps its own model.
class HotSpringData : public Singleton<HotSpringData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[HotSpringData] Attemp to create a singleton twice !";

  // The bonus a pair bathes with, as shown.
  static constexpr int kPairBonusPercent = 50;

  // ---- Counters ----
  void SetHotspringPlayerInfo(const SCHotspringPlayerInfo& info);
  const HotSpringPlayerInfo& GetHotspringPlayerInfo() const { return player_info_; }
  int64_t GetHotspringTotalExp() const { return player_info_.total_exp; }

  // ---- Pairs ----
  void SetHotspringShuangxiuInfo(const SCHotspringShuangxiuInfo& info);
  // Marks the roles in view: they stand and are paired, or are paired no more.
  static void SetShuangXiuState(int is_cancel, const std::vector<HotspringPair>& list);
  // The pair's two roles in view; null for one out of view.
  static std::pair<Role*, Role*> RolesOf(const HotspringPair& pair);
  void SetShuangXiuAllList(int is_cancel, const std::vector<HotspringPair>& list);
  // Keyed; a removal leaves a gap, so nobody may rely on the order.
  const std::map<int, HotspringPair>& GetShuangXiuAllList() const { return shuangxiu_all_list_; }
  void ClearShuangXiuAllList() { shuangxiu_all_list_.clear(); }

  // The elimination game's monsters, by type from 1.
  const std::vector<HotSpringMonsterRow>& GetMonsterCfg() const { return local_->monster; }

  // ---- Tables ----
  // The first row of the cross table's constants; an empty row when there is none.
  const HotSpringOtherRow& GetHotSpringOtherCfg() const;
  const HotSpringOtherRow& GetLocalOtherCfg() const;
  // The cross form's rewards for the main role's level.
  const std::vector<ItemDataWrapper>& GetHotSpringRewardCfg() const;
  // Null when the VIP table has no row for the right.
  static const VipRightRow* GetVipLevelCfg(VipPowerId auth_type);

 private:
  HotSpringPlayerInfo player_info_;
  std::map<int, HotspringPair> shuangxiu_all_list_;
  int next_pair_key_ = 0;
  Table<HotSpringTable> local_;
  Table<CrossHotSpringTable> cross_;
};

}  // namespace corvanth
