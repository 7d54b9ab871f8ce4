#pragma once

#include <cstdint>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// What a final place in the battle earns: up to four items.
struct YiZhanDaoDiRankRewardRow {
  int rank = 0;                          // Shown in the row's label.
  std::vector<ItemDataWrapper> item_id;  // From 0.
  FIELDS(rank, item_id)
};

// A score to reach during the battle, and what reaching it pays.
struct YiZhanDaoDiScoreRewardRow {
  int score = 0;
  std::vector<ItemDataWrapper> reward_item;  // From 0.
  int64_t reward_gold_bind = 0;
  int64_t reward_honour = 0;
  FIELDS(score, reward_item, reward_gold_bind, reward_honour)
};

// A share of the place rewards, in per cent, from this place on.
struct YiZhanDaoDiRankShareRow {
  int rank = 0;
  int reward_per = 0;
  FIELDS(rank, reward_per)
};

// The base place reward of the roles from this level on.
struct YiZhanDaoDiBaseRewardRow {
  int role_level = 0;
  std::vector<ItemDataWrapper> reward_item;  // From 0.
  FIELDS(role_level, reward_item)
};

// The last-man-standing battle's rewards: by final place, best first, and by score, lowest first.
struct YiZhanDaoDiConfigTable {
  static constexpr TableName kTable{"yizhandaodiconfig_auto"};
  std::vector<YiZhanDaoDiRankRewardRow> rank_reward;
  std::vector<YiZhanDaoDiScoreRewardRow> score_item_reward;
  std::vector<YiZhanDaoDiRankShareRow> rank;               // By place, best first.
  std::vector<YiZhanDaoDiBaseRewardRow> rank_base_reward;  // By level, lowest first.
  FIELDS(rank_reward, score_item_reward, rank, rank_base_reward)

  // The band of a final place from 1: the first row whose place is not better than it. Null for
  // no place and for one past the last band.
  const YiZhanDaoDiRankRewardRow* RankRewardOf(int place) const {
    if (place <= 0) return nullptr;
    for (const YiZhanDaoDiRankRewardRow& row : rank_reward) {
      if (row.rank >= place) return &row;
    }
    return nullptr;
  }

  // The score row that the battle's end shows: the first above the score, else the last. Null
  // without rows.
  const YiZhanDaoDiScoreRewardRow* ScoreStepOf(int score) const {
    if (score_item_reward.empty()) return nullptr;
    for (const YiZhanDaoDiScoreRewardRow& row : score_item_reward) {
      if (row.score > score) return &row;
    }
    return &score_item_reward.back();
  }
};

}  // namespace corvanth
