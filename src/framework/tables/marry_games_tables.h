#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// What the couple dungeon and the dice game read of the marriage limits.
struct CoupleGamesOtherRow {
  int fb_free_times_limit = 0;
  int fb_buy_times_limit = 0;
  int fb_buy_times_gold_cost = 0;
  int drop_show1 = 0;
  int drop_show2 = 0;
  int drop_show3 = 0;
  // The reward when both chose the same mark, and when they chose differently.
  std::vector<ItemDataWrapper> lovers_fb_item1;
  std::vector<ItemDataWrapper> lovers_fb_item2;
  std::string lovers_fb_boss_name;
  int lovers_fb_total_monster = 0;
  int couple_dianchun_free_count = 0;
  int vip_dian_chun_count = 0;  // The price of a throw bought.
  int dian_chun_use_gold = 0;
  int change_life_use_gold = 0;
  FIELDS(fb_free_times_limit, fb_buy_times_limit, fb_buy_times_gold_cost, drop_show1, drop_show2,
         drop_show3, lovers_fb_item1, lovers_fb_item2, lovers_fb_boss_name, lovers_fb_total_monster,
         couple_dianchun_free_count, vip_dian_chun_count, dian_chun_use_gold, change_life_use_gold)
};

// The kills after which the task panel shows its word picture.
struct LoversFbMonsterRow {
  int num = 0;
  FIELDS(num)
};

// The waves that a couple of at least that intimacy meets.
struct FbWavesRow {
  int intimacy = 0;
  int waves_num = 0;
  FIELDS(intimacy, waves_num)
};

// The price of ending the dice cool-down after that many throws.
struct DiceCdRow {
  int cd_count = 0;
  int use_gold = 0;
  FIELDS(cd_count, use_gold)
};

// A reward tier of the dice: so many sixes between the two rows.
struct DiceRewardRow {
  int dianchun_count = 0;
  std::vector<ItemDataWrapper> reward_item;
  FIELDS(dianchun_count, reward_item)
};

struct CoupleGamesTable {
  static constexpr TableName kTable{.name = "qingyuanconfig_auto", .partial = true};
  CoupleGamesOtherRow other;
  std::vector<LoversFbMonsterRow> lovers_fb_monster;
  std::vector<FbWavesRow> waves_count;
  std::vector<DiceCdRow> cd_dianchun;
  std::vector<DiceRewardRow> couple_dianchun;
  FIELDS(other, lovers_fb_monster, waves_count, cd_dianchun, couple_dianchun)
};

}  // namespace corvanth
