#pragma once

#include "protocol/message.h"

namespace corvanth {

// A VIP right. Its number is its `auth_type` and its place, from 1, in the `level` sheet.
enum class VipPowerId {
  scene_fly = 1,
  key_dialy_task,
  pray_coin_times,
  pray_exp_times,
  coin_fb_buy_times,
  daoju_fb_buy_times,
  eq_fb_buy_play_times,
  weapon_fb_buy_times,
  lingyu_fb_buy_times,
  lingyu_fb_free_times,
  jingling_catch,
  exp_fb_buy_times,
  tower_defence_buy_times,
  jingjichang_buy_times,
  pet_fb_buy_times,
  arena_buy_times,
  HIGH_TEAM_EQUIP_BUY_TIMES,
  PERSONAL_BOSS,
  FMFB_ENTER_TIMES,
  SG_ENTER_TIMES,
  SG_TIRE_TIMES,
  hot_spring_exp,
  daily_fuli,
  lingchong_devour_exp,
  buy_enter_yaoshouplaza,  // Beast plaza entries bought beyond the free ones, a day.
  buy_enter_suoyaota       // The same for the tower of demons.
};

struct SCVipInfo {
  static constexpr MessageType kType = MessageBlock::kVip + 1;
  int vip_level = 0;
  int64_t vip_end_time = 0;  // Server time.
  int time_card_type = 0;
  int is_temp = 0;
  int64_t vip_exp = 0;                      // Gold topped up.
  uint32_t fetch_level_reward_flag = 0;     // Bit n-1: the gift bag of level n is bought.
  int obj_id = 0;                           // The role the record is of.
  int gold_buycoin_times = 0;               // Coin prayers made for gold.
  int gold_buyyuanli_times = 0;             // Experience prayers made for gold.
  int64_t last_free_buycoin_timestamp = 0;  // The free coin prayer comes after this second.
  int qifu_reward_mutiple = 0;              // Of the last prayer's reward; 0 plays nothing.
  FIELDS(vip_level, vip_end_time, time_card_type, is_temp, vip_exp, fetch_level_reward_flag, obj_id,
         gold_buycoin_times, gold_buyyuanli_times, last_free_buycoin_timestamp, qifu_reward_mutiple)
};

// Buys a VIP card for gold: a VIP level for a time.
struct CSBuyVipTimeCard {
  static constexpr MessageType kType = MessageBlock::kVip + 2;
  int card_type = 0;
  FIELDS(card_type)
};

// Buys the gift bag of a VIP level for gold.
struct CSFetchVipLevelReward {
  static constexpr MessageType kType = MessageBlock::kVip + 3;
  int level = 0;
  FIELDS(level)
};

}  // namespace corvanth
