#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"
#include "protocol/night_fight.h"

namespace corvanth {

// What the entry window shows as the fight's rewards.
struct NightFightOtherRow {
  std::vector<ItemDataWrapper> reward_item;  // From 0.
  FIELDS(reward_item)
};

// A band of places in one turn and what it pays. Places count from 0, both ends included.
struct NightFightRewardRow {
  int min_rank = 0;
  int max_rank = 0;
  std::vector<ItemDataWrapper> reward_item;  // From 0.
  FIELDS(min_rank, max_rank, reward_item)
};

struct NightFightTable {
  static constexpr TableName kTable{"nightfightfb_auto"};
  std::vector<NightFightOtherRow> other;
  std::vector<NightFightRewardRow> reward;  // In the order shown.
  FIELDS(other, reward)
};

// A band the player reached in one turn, turns from 1.
struct NightFightEarnedReward {
  NightFightRewardRow row;
  int turn = 0;
};

// The night fight as the server last told it: the player's state, the ranking, who is on the red
// side, everyone's score and the player's places per turn. Each message replaces what the last of
// its kind said; nothing is cleared when a fight ends.
class KuafuYeZhanWangChengData : public Singleton<KuafuYeZhanWangChengData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[KuafuYeZhanWangChengData] attempt to create singleton twice!";

  Mirror<SCNightFightRankInfo> rank_info;
  void SetNightFightRoleInfo(const NightFightRoleInfo& info) { role_info_ = info; }
  void SetNightFightRedSideListInfo(const SCNightFightRedSideListInfo& info) {
    redside_list_info_ = info;
  }
  void SetNightFightAllRoleScoreInfo(const SCNightFightAllRoleScoreInfo& info) {
    score_info_list_ = info.score_info_list;
  }
  void SetNightFightReward(const SCNightFightReward& info) { reward_list_ = info.reward_list; }

  const NightFightRoleInfo& GetNightFightRoleInfo() const { return role_info_; }
  const SCNightFightRankInfo& GetNightFightRankInfo() const { return *rank_info; }
  const std::vector<int>& GetRewardList() const { return reward_list_; }

  // Nothing for a role the last score list left out.
  std::optional<int> GetScoreByObjId(int obj_id) const;
  // Only an id that the red-side list maps to 1 is red; any other is blue.
  bool GetIsRedByObjId(int obj_id) const;

  // The entry window's rewards; null without the table's first row.
  const std::vector<ItemDataWrapper>* GetJieMianReward() const;
  const std::vector<NightFightRewardRow>& GetRankReward() const;
  // Every band the player's place fell into, turn by turn, and within a turn in table order.
  std::vector<NightFightEarnedReward> GetAllRankReward() const;

 private:
  NightFightRoleInfo role_info_;
  SCNightFightRedSideListInfo redside_list_info_;
  std::map<int, int> score_info_list_;
  std::vector<int> reward_list_;
  Table<NightFightTable> table_;
};

}  // namespace corvanth
