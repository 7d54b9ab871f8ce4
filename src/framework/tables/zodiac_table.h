#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The zodiac's signs, equipment, star souls, bonuses and lottery of chinese_zodiac_cfg_auto, which
// its pages show and the practice server raises and draws by.

namespace corvanth {

struct ZodiacOtherRow {
  int choujiang_free_cd_h = 0;
  int64_t choujiang_one_times_need_gold = 0;
  int64_t choujiang_ten_times_need_gold = 0;
  // The settings below belong to the zodiac's scene and the twenty-draw; nothing here reads them.
  int twenty_chou_stuff_id = 0;
  int xinghun_protect_item_id = 0;
  int passes_item_id = 0;
  int f_times = 0;
  int scene_id = 0;
  int role_x = 0;
  int role_y = 0;
  int add_be_killed_massacre = 0;
  int add_massacre_by_time = 0;
  int add_massacre_timestamp = 0;
  int massacre_max_val = 0;
  FIELDS(choujiang_free_cd_h, choujiang_one_times_need_gold, choujiang_ten_times_need_gold,
         twenty_chou_stuff_id, xinghun_protect_item_id, passes_item_id, f_times, scene_id, role_x,
         role_y, add_be_killed_massacre, add_massacre_by_time, add_massacre_timestamp,
         massacre_max_val)
};

// A sign: its item, and what one level of it adds.
struct ZodiacSingleRow {
  int seq = 0;
  std::string name;
  int item_id = 0;
  int item_num = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t maxhp = 0;
  int64_t fa_gongji = 0;
  int64_t fa_fangyu = 0;
  int64_t pojia = 0;
  FIELDS(seq, name, item_id, item_num, gongji, fangyu, maxhp, fa_gongji, fa_fangyu, pojia)
};

// A slot of every sign's equipment: the material of a level and what a level adds.
struct ZodiacEquipRow {
  int slot = 0;  // From 1.
  std::string name;
  int consume_stuff_id = 0;
  int consume_stuff_num = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t maxhp = 0;
  FIELDS(slot, name, consume_stuff_id, consume_stuff_num, gongji, fangyu, maxhp)
};

// A sign's star soul at one level, 0-12: what it holds there and what the next step costs.
struct ZodiacStarSoulRow {
  int seq = 0;
  int level = 0;
  int consume_stuff_id = 0;
  int consume_stuff_num = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t maxhp = 0;
  FIELDS(seq, level, consume_stuff_id, consume_stuff_num, gongji, fangyu, maxhp)
};

// A bonus reached once every sign stands at `level` or more: sign levels for suits, star-soul
// levels for the star-soul extras.
struct ZodiacThresholdRow {
  int level = 0;
  int seq = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t maxhp = 0;
  int64_t fa_gongji = 0;
  int64_t fa_fangyu = 0;
  int64_t pojia = 0;
  FIELDS(level, seq, gongji, fangyu, maxhp, fa_gongji, fa_fangyu, pojia)
};

// The lottery's rare prize of one entry, 1-12.
struct ZodiacRareRow {
  int index = 0;
  int rare_item_id = 0;
  FIELDS(index, rare_item_id)
};

struct ZodiacPrizeRow {
  int seq = 0;
  int weight = 0;
  ItemDataWrapper reward_item;
  int is_rare = 0;
  int is_broadcast = 0;  // Whether the server announces this prize to everyone.
  FIELDS(seq, weight, reward_item, is_rare, is_broadcast)
};

// The zodiac scene's passes: how many a number of entries takes. The scene reads it; the pages
// do not.
struct ZodiacEnterRow {
  int times = 0;
  int number_of_passes = 0;
  FIELDS(times, number_of_passes)
};

struct ZodiacTable {
  static constexpr TableName kTable{"chinese_zodiac_cfg_auto"};
  ZodiacOtherRow other;
  std::vector<ZodiacSingleRow> single_info;
  std::vector<ZodiacEquipRow> equip;
  std::vector<ZodiacStarSoulRow> xinghun;              // Thirteen rows a sign, in sign order.
  std::vector<ZodiacThresholdRow> suit_info;           // Ascending level.
  std::vector<ZodiacThresholdRow> xinghun_extra_info;  // Ascending level.
  std::vector<ZodiacPrizeRow> choujiangcfg;
  std::vector<ZodiacRareRow> zhenxi_item_list;
  std::vector<ZodiacEnterRow> enter_times;
  FIELDS(other, single_info, equip, xinghun, suit_info, xinghun_extra_info, choujiangcfg,
         zhenxi_item_list, enter_times)
};

}  // namespace corvanth
