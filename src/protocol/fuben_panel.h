#pragma once

#include <cstdint>
#include <vector>

#include "protocol/common_struct.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// What the hall's requests ask. The second field of each request is the layer or level.
enum PATA_FB_OPERA_TYPE : int {
  TIANXIANGEFB_REQ_INFO = 0,
  TIANXIANGEFB_FETCH_DAILY_REWARD = 1,
};

enum COIN_FB_OPERA_TYPE : int {
  COIN_FB_OPERA_TYPE_GET_FB_INFO = 0,
  COIN_FB_OPERA_TYPE_BUY_FB_TIMES = 1,
  COIN_FB_OPERA_TYPE_SWEEP_FB = 2,
};

enum NEW_PETFB_REQ_TYPE : int {
  NEW_PETFB_REQ_TYPE_OTHER_INFO = 0,
  NEW_PETFB_REQ_TYPE_BUY_TIMES = 1,
  NEW_PETFB_REQ_TYPE_AUTO_FB = 2,
};

enum FIGHT_MOUNT_FB_REQ_TYPE : int {
  FIGHT_MOUNT_FB_REQ_TYPE_INFO = 0,
  FIGHT_MOUNT_FB_REQ_TYPE_BUY_ONCE = 1,
  FIGHT_MOUNT_FB_REQ_TYPE_SWEEP = 2,
};

// ---- Requests -----------------------------------------------------------------------------------

struct CSTianxiangeFbOperate {
  static constexpr MessageType kType = MessageBlock::kFuBenPanel + 1;
  int operate = 0;  // PATA_FB_OPERA_TYPE
  int param1 = 0;
  FIELDS(operate, param1)
};

struct CSCoinFBReq {
  static constexpr MessageType kType = MessageBlock::kFuBenPanel + 2;
  int opera_type = 0;  // COIN_FB_OPERA_TYPE
  int param = 0;       // The layer to sweep, from 0.
  FIELDS(opera_type, param)
};

struct CSNewPetFbReq {
  static constexpr MessageType kType = MessageBlock::kFuBenPanel + 3;
  int req_type = 0;  // NEW_PETFB_REQ_TYPE
  int param_1 = 0;
  FIELDS(req_type, param_1)
};

struct CSNewFightMountFbReq {
  static constexpr MessageType kType = MessageBlock::kFuBenPanel + 4;
  int req_type = 0;  // FIGHT_MOUNT_FB_REQ_TYPE
  int level = 0;
  FIELDS(req_type, level)
};

struct CSNewFBOption {
  static constexpr MessageType kType = MessageBlock::kFuBenPanel + 5;
  int option_type = 0;
  int type = 0;
  int param = 0;
  FIELDS(option_type, type, param)
};

// ---- The hall's records
// ---------------------------------------------------------------------------

// The sky tower: the highest floor passed, and the highest whose daily reward was fetched.
struct SCTianxiangeInfo {
  static constexpr MessageType kType = MessageBlock::kFuBenPanel + 33;
  int level = 0;
  int fetch_level = 0;
  FIELDS(level, fetch_level)
};

// The copper dungeon's day: layers from 0, and the stars of each layer in layer order.
struct SCRoleCoinFBInfo {
  static constexpr MessageType kType = MessageBlock::kFuBenPanel + 34;
  int max_pass_layer = 0;
  int day_has_enter_times = 0;
  int day_buy_times = 0;
  std::vector<int> star_num_list;
  FIELDS(max_pass_layer, day_has_enter_times, day_buy_times, star_num_list)
};

// A level of the pet dungeon while the player is in it. Times are server seconds.
struct SCNewPetFbSceneInfo {
  static constexpr MessageType kType = MessageBlock::kFuBenPanel + 35;
  int level = 0;
  int is_finish = 0;
  int is_pass = 0;
  int curr_wave_index = 0;
  int max_wave_count = 0;
  int64_t get_exp = 0;
  int64_t get_coin = 0;
  int pass_time_s = 0;
  int cur_star_num = 0;
  int64_t kick_out_timestamp = 0;
  int64_t next_wave_refresh_timestamp = 0;
  int64_t prepare_end_timestamp = 0;
  int64_t finish_timestamp = 0;
  int64_t next_star_timestamp = 0;
  FIELDS(level, is_finish, is_pass, curr_wave_index, max_wave_count, get_exp, get_coin, pass_time_s,
         cur_star_num, kick_out_timestamp, next_wave_refresh_timestamp, prepare_end_timestamp,
         finish_timestamp, next_star_timestamp)
};

// The pet dungeon's day: levels from 0, and the stars of each level in level order.
struct SCNewPetFbOtherInfo {
  static constexpr MessageType kType = MessageBlock::kFuBenPanel + 36;
  int pass_fb_max_level = 0;
  int day_times = 0;  // Entries used today.
  int buy_times = 0;  // Entries bought today.
  std::vector<int> pass_petfb_star;
  FIELDS(pass_fb_max_level, day_times, buy_times, pass_petfb_star)
};

struct SCNewPetFbRewarInfo {
  static constexpr MessageType kType = MessageBlock::kFuBenPanel + 37;
  int level = 0;
  int is_sweep_fb = 0;
  int is_pass = 0;
  int64_t get_exp = 0;
  int64_t get_coin = 0;
  int star_num = 0;
  int item_count = 0;
  std::vector<ItemDataWrapper> item_list;
  FIELDS(level, is_sweep_fb, is_pass, get_exp, get_coin, star_num, item_count, item_list)
};

struct SCXinMoFBFinishInfo {
  static constexpr MessageType kType = MessageBlock::kFuBenPanel + 38;
  int is_finish = 0;
  int is_pass = 0;
  int64_t kick_out_timestamp = 0;
  std::vector<ItemDataWrapper> reward_item_list;
  int64_t get_exp = 0;
  int64_t get_coin = 0;
  int skill_index = 0;
  FIELDS(is_finish, is_pass, kick_out_timestamp, reward_item_list, get_exp, get_coin, skill_index)
};

// Bit n: demons dungeon n is passed.
struct SCXinMoFBRoleInfo {
  static constexpr MessageType kType = MessageBlock::kFuBenPanel + 39;
  uint32_t xinmo_fb_pass_flag = 0;
  FIELDS(xinmo_fb_pass_flag)
};

struct SCNewFightMountFbSceneInfo {
  static constexpr MessageType kType = MessageBlock::kFuBenPanel + 40;
  int64_t prepare_time_stamp = 0;
  int64_t fb_time_stamp = 0;
  int64_t kick_out_time_stamp = 0;
  int64_t kill_boss_time_stamp = 0;
  int64_t next_star_timestamp = 0;
  int boss_count = 0;
  int kill_boss_count = 0;
  int is_finish = 0;
  int is_pass = 0;
  int level = 0;
  std::vector<ItemDataWrapper> reward_item_list;
  FIELDS(prepare_time_stamp, fb_time_stamp, kick_out_time_stamp, kill_boss_time_stamp,
         next_star_timestamp, boss_count, kill_boss_count, is_finish, is_pass, level,
         reward_item_list)
};

// Bit n: fight-mount level n is passed.
struct SCNewFightMountFbInfo {
  static constexpr MessageType kType = MessageBlock::kFuBenPanel + 41;
  uint32_t pass_fightmountfb_flag = 0;
  int is_sweep = 0;
  std::vector<ItemDataWrapper> reward_item_list;
  FIELDS(pass_fightmountfb_flag, is_sweep, reward_item_list)
};

// The god-slaying tower: floors from 0, stars of each floor in floor order.
struct SCKillGodTowerInfo {
  static constexpr MessageType kType = MessageBlock::kFuBenPanel + 42;
  int max_pass_level = 0;
  std::vector<int> kill_god_tower_fb_star_num;
  FIELDS(max_pass_level, kill_god_tower_fb_star_num)
};

// ---- Scene records
// ----------------------------------------------------------------------------------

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
