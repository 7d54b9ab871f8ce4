#pragma once

#include <vector>

#include "framework/tables/row_check.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The team climbing tower's table, as its window shows it and the practice server runs the layers.

namespace corvanth {

// A layer of the tower: its scene, what its best fighter and every fighter earn.
struct MultiChallengeLayerRow {
  int layer = 0;  // From 1.
  int scene_id = 0;
  std::vector<ItemDataWrapper> mvp_reward;   // From 0.
  std::vector<ItemDataWrapper> join_reward;  // From 0.
  FIELDS(layer, scene_id, mvp_reward, join_reward)

  Result<> AfterRead() const {
    if (layer < 1) return Fail("layer %d: layers count from 1", layer);
    return {};
  }
};

// What a place of a layer's ranking earns.
struct MultiChallengeRankRow {
  int layer = 0;
  int rank = 0;  // From 1.
  std::vector<ItemDataWrapper> reward_item;
  FIELDS(layer, rank, reward_item)

  Result<> AfterRead() const {
    if (layer < 1 || rank < 1) return Fail("layer %d, rank %d: both count from 1", layer, rank);
    return {};
  }
};

struct MultiChallengeOtherRow {
  int auto_item_id = 0;  // What a sweep uses.
  FIELDS(auto_item_id)
};

struct MultiChallengeTable {
  static constexpr TableName kTable{.name = "multi_challengefbconfig_auto", .partial = true};
  MultiChallengeOtherRow other;
  std::vector<MultiChallengeLayerRow> levelcfg;
  std::vector<MultiChallengeRankRow> rank_reward;
  FIELDS(other, levelcfg, rank_reward)
};

}  // namespace corvanth
