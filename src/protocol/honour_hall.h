#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The cross-server honour hall: a tower of layers climbed by kills. The home server answers the
// join request with the entry state; in the tower the cross server reports the player's climb,
// the ranking of everyone in it, layer changes and the buffs that roles carry.

namespace corvanth {

struct CSCrossXiuluoTowerJoinReq {
  static constexpr MessageType kType = MessageBlock::kHonourHall + 1;
  int req_type = 0;  // 0 asks for the entry state.
  FIELDS(req_type)
};

struct CSCrossXiuluoTowerBuyBuff {
  static constexpr MessageType kType = MessageBlock::kHonourHall + 2;
  int is_buy_realive_count = 0;
  int is_use_gold_bind = 0;
  FIELDS(is_buy_realive_count, is_use_gold_bind)
};

// The player's climb. Layers count from 0.
struct XiuluoTowerSelfInfo {
  int cur_layer = 0;
  int immediate_realive_count = 0;
  int total_kill_count = 0;
  int kill_role_count = 0;
  int cur_layer_kill_count = 0;
  int64_t reward_cross_honor = 0;
  int64_t reward_exp = 0;
  FIELDS(cur_layer, immediate_realive_count, total_kill_count, kill_role_count,
         cur_layer_kill_count, reward_cross_honor, reward_exp)
};

struct SCCrossXiuluoTowerSelfActivityInfo {
  static constexpr MessageType kType = MessageBlock::kHonourHall + 51;
  XiuluoTowerSelfInfo info;
  FIELDS(info)
};

struct XiuluoTowerRankEntry {
  std::string user_name;  // The cross-server form, with the server after it.
  int max_layer = 0;      // From 0.
  int finish_time = 0;    // Seconds taken to pass every layer; 0 while not done.
  int obj_id = 0;
  FIELDS(user_name, max_layer, finish_time, obj_id)
};

struct SCCrossXiuluoTowerRankInfo {
  static constexpr MessageType kType = MessageBlock::kHonourHall + 52;
  std::vector<XiuluoTowerRankEntry> rank;  // Best first.
  FIELDS(rank)
};

struct SCCrossXiuluoTowerChangeLayerNotice {
  static constexpr MessageType kType = MessageBlock::kHonourHall + 53;
  int is_drop_layer = 0;  // Above 0 for a fall, otherwise a rise.
  FIELDS(is_drop_layer)
};

// What the entry window knows before the hop.
struct SCCrossXiuluoTowerInfo {
  static constexpr MessageType kType = MessageBlock::kHonourHall + 54;
  int buy_realive_count = 0;
  int add_gongji_per = 0;  // Percent.
  int add_hp_per = 0;      // Percent.
  int is_pass_all_layer = 0;
  FIELDS(buy_realive_count, add_gongji_per, add_hp_per, is_pass_all_layer)
};

struct SCCrossXiuluoTowerBuffInfo {
  static constexpr MessageType kType = MessageBlock::kHonourHall + 55;
  int obj_id = 0;
  int buff_num = 0;
  int64_t next_time = 0;  // Server seconds.
  FIELDS(obj_id, buff_num, next_time)
};

}  // namespace corvanth
