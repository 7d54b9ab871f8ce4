#pragma once

#include <optional>
#include <vector>

#include "base/singleton.h"
#include "features/arenas/kuafu_shuijing/kuafu_shuijing_tables.h"
#include "framework/tables/config_manager.h"

namespace corvanth {

// The reward of one final position of the crystal battle.
struct CrossShuiJingRankReward {
  std::vector<ItemDataWrapper> reward_item;
  int index = 0;  // The position, from 1.
};

// What the crystal battle's windows look up in its two tables. The activity's own state joins it
// with the battle's controller.
class KuafuShuiJingData : public Singleton<KuafuShuiJingData> {
 public:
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
  // The gold that entering the upper layer directly costs, from the second table's second layer.
  std::optional<int> GetDirectEnterCost() const;

 private:
  Table<CrossShuiJingTable> table_;
  Table<CrossShuiJingSecondTable> second_;
};

}  // namespace corvanth
