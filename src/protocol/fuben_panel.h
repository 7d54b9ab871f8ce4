#pragma once

#include <cstdint>
#include <vector>

#include "protocol/common_struct.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// Requests of the sky tower.
enum PATA_FB_OPERA_TYPE : int {
  TIANXIANGEFB_REQ_INFO = 0,
  TIANXIANGEFB_FETCH_DAILY_REWARD = 1,
};

struct CSTianxiangeFbOperate {
  static constexpr MessageType kType = MessageBlock::kFuBenPanel + 40;
  int operate = 0;
  int param1 = 0;
  FIELDS(operate, param1)
};

// The player's standing in the sky tower.
struct SCTianxiangeInfo {
  static constexpr MessageType kType = MessageBlock::kFuBenPanel + 41;
  int level = 0;        // The highest floor passed; 0 for none.
  int fetch_level = 0;  // The highest floor whose reward was fetched.
  FIELDS(level, fetch_level)
};

// A floor of the sky tower while the player is on it. Times are server seconds.
struct SCTianxiangeSceneInfo {
  static constexpr MessageType kType = MessageBlock::kFuBenPanel + 31;
  int level = 0;  // The floor, from 1.
  int64_t monster_flush_time = 0;
  int64_t time_out_stamp = 0;
  int64_t delay_kickout_timestamp = 0;
  int is_finish = 0;
  int is_pass = 0;
  int pass_time_s = 0;
  int jinghua_num = 0;  // Essence gained.
  int hunjing_num = 0;  // Soul crystals gained.
  int reward_count = 0;
  int layer_seq = 0;
  std::vector<ItemDataWrapper> reward_item;
  FIELDS(level, monster_flush_time, time_out_stamp, delay_kickout_timestamp, is_finish, is_pass,
         pass_time_s, jinghua_num, hunjing_num, reward_count, layer_seq, reward_item)
};

// A layer of the copper dungeon while the player is in it: four waves, and stars that fall with
// time. Times are server seconds.
struct SCCoinFBInfo {
  static constexpr MessageType kType = MessageBlock::kFuBenPanel + 32;
  int is_leave_fb = 0;
  int cur_wave = 0;  // From 0; four waves.
  int is_pass = 0;
  int cur_star_num = 0;
  int cur_layer = 0;  // From 0.
  int is_sweep = 0;
  int64_t get_coin = 0;
  int get_item_num = 0;
  int64_t star_reward_coin = 0;
  int64_t get_exp = 0;
  int64_t time_out_timestamp = 0;
  int64_t next_star_timestamp = 0;
  int64_t scene_timeout_timestamp = 0;
  std::vector<ItemDataWrapper> item_list;
  FIELDS(is_leave_fb, cur_wave, is_pass, cur_star_num, cur_layer, is_sweep, get_coin, get_item_num,
         star_reward_coin, get_exp, time_out_timestamp, next_star_timestamp,
         scene_timeout_timestamp, item_list)
};

}  // namespace corvanth
