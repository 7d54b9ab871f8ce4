#pragma once

#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The cross crystal gathering: the bought bonus, the player's gathers and score, the score
// ranking and the moves between the two layers.

namespace corvanth {

// The info query is 0 and never buys anything.
namespace CROSS_SHUIJING_OPERATETYPE {
inline constexpr int CROSS_SHUIJING_OPERATETYPE_INFO = 0;
inline constexpr int CROSS_SHUIJING_OPERATETYPE_BUY_BUFF = 1;
inline constexpr int CROSS_SHUIJING_OPERATETYPE_GOTOLAYER = 2;
}  // namespace CROSS_SHUIJING_OPERATETYPE

struct CSCrossShuijingOperate {
  static constexpr MessageType kType = MessageBlock::kKuafuCrystal + 1;
  int opreate_type = 0;
  int param1 = 0;
  FIELDS(opreate_type, param1)
};

struct SCCrossShuijingChangeLayerNotice {
  static constexpr MessageType kType = MessageBlock::kKuafuCrystal + 2;
  int old_layer = 0;
  int new_layer = 0;
  FIELDS(old_layer, new_layer)
};

// The bonus bought so far, in percent, and whether the upper layer has been paid for.
struct SCCrossShuijingInfo {
  static constexpr MessageType kType = MessageBlock::kKuafuCrystal + 3;
  int enter_layer = 0;
  int add_gongji_per = 0;
  int add_hp_per = 0;
  int add_fangyu_per = 0;
  FIELDS(enter_layer, add_gongji_per, add_hp_per, add_fangyu_per)
};

struct CrossShuijingStone {
  int item_id = 0;
  int num = 0;
  FIELDS(item_id, num)
};

struct SCCrossShuijingSelfActivityInfo {
  static constexpr MessageType kType = MessageBlock::kKuafuCrystal + 4;
  int layer = 0;
  int gather_times = 0;  // Gathers done.
  int bind_gold = 0;
  int score = 0;
  int rank_pos = 0;  // 0 is not ranked.
  std::vector<CrossShuijingStone> rf_stone_list;
  FIELDS(layer, gather_times, bind_gold, score, rank_pos, rf_stone_list)
};

struct CrossShuijingRankEntry {
  std::string name;
  int total_score = 0;
  FIELDS(name, total_score)
};

// Best first.
struct SCCrossShuijingScoreRankList {
  static constexpr MessageType kType = MessageBlock::kKuafuCrystal + 5;
  std::vector<CrossShuijingRankEntry> rank_list;
  FIELDS(rank_list)
};

}  // namespace corvanth
