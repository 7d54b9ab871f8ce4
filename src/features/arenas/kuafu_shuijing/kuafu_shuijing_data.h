#pragma once

#include <optional>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/kuafu_shuijing_tables.h"
#include "protocol/kuafu_crystal.h"

namespace corvanth {

// The reward of one final position of the crystal battle.
struct CrossShuiJingRankReward {
  std::vector<ItemDataWrapper> reward_item;
  int index = 0;  // The position, from 1.
};

// The player's gathering, as the last self info said; all 0 before the first.
struct ShuiJingRoleInfo {
  int cur_layer = 0;
  int gather_times = 0;  // Gathers done.
  int bind_gold = 0;
  int score = 0;
  int rank_pos = 0;  // 0 is not ranked.
  std::vector<CrossShuijingStone> rf_stone_list;
};

// The crystal gathering's state for the player (gathers, score, bonus bought, the score ranking)
// and what its windows look up in its two tables.
class KuafuShuiJingData : public Singleton<KuafuShuiJingData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[KuafuShuiJingData] attempt to create singleton twice!";

  Mirror<SCCrossShuijingInfo> attr_info;
  void SetRoleInfo(const SCCrossShuijingSelfActivityInfo& info);
  const ShuiJingRoleInfo& GetRoleInfo() const { return role_info_; }
  const SCCrossShuijingInfo& GetAttrInfo() const { return *attr_info; }
  void SetRankList(std::vector<CrossShuijingRankEntry> list) { rank_list_ = std::move(list); }
  // The holder of that rank, from 1; null for a rank nobody holds.
  const CrossShuijingRankEntry* GetShuiJingRank(int rank) const;

  // The row at that position of the first table's layers, from 1; null past the end.
  const CrossShuiJingLayerRow* GetLayerCfg(int position) const;
  // The highest layer of the first table; 0 without any.
  int GetMaxLayer() const;
  // The score that raises the player to that layer; 0 for a layer the table lacks.
  int GetUpLayerScore(int layer) const;
  int GetGatherTimes() const;
  // One entry for each position from 1 to the last band's end.
  std::vector<CrossShuiJingRankReward> GetRankRewardInfo() const;

  // The gold that the buff costs, from the second table.
  std::optional<int> GetBuyBuffCost() const;
  // The gold that entering the upper layer directly costs, from the second table's second layer:
  // the price that the buy window names and asks for, whatever the first table holds.
  std::optional<int> GetDirectEnterCost() const;

 private:
  ShuiJingRoleInfo role_info_;
  std::vector<CrossShuijingRankEntry> rank_list_;
  Table<CrossShuiJingTable> table_;
  Table<CrossShuiJingSecondTable> second_;
};

}  // namespace corvanth
