#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/common_struct.h"

// The rows of rune_system_cfg_auto, shared by the client and the practice server.

namespace corvanth {

struct FuWenOtherRow {
  int xunbao_consume_itemid = 0;  // The hunt item.
  int xunbao_one_consume_num = 1;
  int xunbao_ten_consume_num = 8;
  int64_t xunbao_one_magic_crystal = 0;
  int rune_suipian_num_low = 0;
  int rune_suipian_num_high = 0;
  int rune_show1 = 0;  // Two showcased runes, by item id.
  int rune_show2 = 0;
  int rune_open_need_layer = 0;
  int rune_compose_need_layer = 0;
  int rune_awaken_need_layer = 0;
  int rune_jinghua_types = 0;  // The essence type.
  int rune_special = 0;        // The type of the special slot's rune.
  int xunbao_gold = 0;         // Gold for one missing hunt item; the practice server's price.
  FIELDS(xunbao_consume_itemid, xunbao_one_consume_num, xunbao_ten_consume_num,
         xunbao_one_magic_crystal, rune_suipian_num_low, rune_suipian_num_high, rune_show1,
         rune_show2, rune_open_need_layer, rune_compose_need_layer, rune_awaken_need_layer,
         rune_jinghua_types, rune_special, xunbao_gold)
};

// A rune's attributes at a level. The second attribute exists when add_attributes_1 > 0.
struct RuneAttrRow {
  int level = 0;
  int types = 0;
  int quality = 0;
  int attr_type_0 = 0;
  int64_t add_attributes_0 = 0;
  int attr_type_1 = 0;
  int64_t add_attributes_1 = 0;
  int64_t uplevel_need_jinghua = 0;  // To raise it to the next level.
  int64_t dispose_fetch_jinghua = 0;
  int64_t dispose_fetch_mojing = 0;
  FIELDS(level, types, quality, attr_type_0, add_attributes_0, attr_type_1, add_attributes_1,
         uplevel_need_jinghua, dispose_fetch_jinghua, dispose_fetch_mojing)
};

// Which item a rune of a type and quality is.
struct RuneRealIdRow {
  int rune_id = 0;
  int type = 0;
  int quality = 0;
  std::string fu_name;
  FIELDS(rune_id, type, quality, fu_name)
};

// Where a rune is unlocked, listed and bought.
struct RuneFetchCfgRow {
  int seq = 0;
  int rune_id = 0;
  int in_layer_open = 0;
  int pandect = 0;  // 1 or more: listed in the overview and the hunt tab.
  int convert_consume_rune_suipian = 0;
  int boss_fuwen = 0;  // 1: a rare rune.
  FIELDS(seq, rune_id, in_layer_open, pandect, convert_consume_rune_suipian, boss_fuwen)
};

struct RuneSlotOpenRow {
  int need_pass_layer = 0;
  FIELDS(need_pass_layer)
};

struct RuneComposeShowRow {
  int type = 0;
  std::string type_name;
  int sub_type = 0;
  std::string sub_name;
  int item_id = 0;  // The product.
  FIELDS(type, type_name, sub_type, sub_name, item_id)
};

struct RuneComposeRow {
  int get_rune_id = 0;
  int rune1_id = 0;
  int rune2_id = 0;
  int64_t magic_crystal_num = 0;
  FIELDS(get_rune_id, rune1_id, rune2_id, magic_crystal_num)
};

struct RuneAwakenTypeRow {
  int layer = 0;
  int awaken_type = 0;
  std::string awaken_name;
  FIELDS(layer, awaken_type, awaken_name)
};

struct RuneAwakenCostRow {
  int min_times = 0;
  int max_times = 0;
  ItemDataWrapper common_awaken_item;
  int64_t gold_cost = 0;
  FIELDS(min_times, max_times, common_awaken_item, gold_cost)
};

// A band of tower floors.
struct RuneAwakenLimitRow {
  int min_level = 0;
  int max_level = 0;
  FIELDS(min_level, max_level)
};

struct FuWenSheets {
  std::vector<FuWenOtherRow> other;
  std::vector<RuneAttrRow> rune_attr;
  std::vector<RuneRealIdRow> real_id_list;
  std::vector<RuneFetchCfgRow> rune_fetch;
  std::vector<RuneSlotOpenRow> rune_slot_open;
  std::vector<RuneComposeShowRow> compose_show;
  std::vector<RuneComposeRow> rune_compose;
  std::vector<RuneAwakenTypeRow> awaken_type;
  std::vector<RuneAwakenCostRow> awaken_cost;
  std::vector<RuneAwakenLimitRow> awaken_limit;
  FIELDS(other, rune_attr, real_id_list, rune_fetch, rune_slot_open, compose_show, rune_compose,
         awaken_type, awaken_cost, awaken_limit)
};

}  // namespace corvanth
