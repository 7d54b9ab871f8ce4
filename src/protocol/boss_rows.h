#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/common_struct.h"

// The boss rows that the client and the server read alike: the sheets of worldboss_auto,
// personboss_auto and cross_boss_auto.

namespace corvanth {

// One boss of a sheet. The world, dabao, VIP and personal sheets share these columns; each fills
// those it needs.
struct BossSheetRow {
  int boss_id = 0;  // A monster of monster_auto.
  int scene_id = 0;
  int x_pos = 0;  // Logic tiles.
  int y_pos = 0;
  int level = 0;             // The layer, in the cavern and VIP sheets.
  int layer = 0;             // The layer, in the personal and ancient sheets (from 0 there).
  int type = 0;              // A BossMonsterType.
  std::string refresh_time;  // Wording of when it comes back.
  int64_t recommended_power = 0;
  int max_delta_level = 0;
  int need_level = 0;
  int kill_add_angry = 0;
  std::string drop_item_list;  // Item ids, joined by "|".
  int big_icon = 0;
  int view_resouce = 0;
  int adjust_x = 0;
  int adjust_height = 0;
  double scale = 1;
  // The personal sheet's ticket, how many one entry takes, and the sure rewards of a kill.
  int need_item_id = 0;
  int need_item_num = 0;
  std::vector<ItemDataWrapper> reward_item;
  FIELDS(boss_id, scene_id, x_pos, y_pos, level, layer, type, refresh_time, recommended_power,
         max_delta_level, need_level, kill_add_angry, drop_item_list, big_icon, view_resouce,
         adjust_x, adjust_height, scale, need_item_id, need_item_num, reward_item)
};

// A boss of the cross-server grounds, in its layer (from 1) and its place there (from 1).
struct CrossBossOtherRow {
  int big_icon = 0;     // The list icon of the elite monster.
  int monster_img = 0;  // Its model.
  std::string monster_name;
  int daily_boss_num = 0;  // Boss kills that count each day.
  // The server's rules of the grounds, which the client does not read.
  int buy_relive_times_need_gold = 0;
  int gather_reduce_hp_cd_s = 0;
  int gather_reduce_hp_precent = 0;
  int gather_time_s = 0;
  int is_open = 0;
  int monster_flush_time_s = 0;
  int ordinary_crystal_flush_time_s = 0;
  int ordinary_crystal_gather_id = 0;
  int ordinary_crystal_gather_times = 0;
  std::string ordinary_crystal_name;
  int relive_time = 0;
  int reward_exp_cd_s = 0;
  int treasure_crystal_flush_num = 0;
  int treasure_crystal_flush_time_s = 0;
  int treasure_crystal_gather_times = 0;
  ItemDataWrapper ordinary_crystal_reward_item;
  FIELDS(big_icon, monster_img, monster_name, daily_boss_num, buy_relive_times_need_gold,
         gather_reduce_hp_cd_s, gather_reduce_hp_precent, gather_time_s, is_open,
         monster_flush_time_s, ordinary_crystal_flush_time_s, ordinary_crystal_gather_id,
         ordinary_crystal_gather_times, ordinary_crystal_name, relive_time, reward_exp_cd_s,
         treasure_crystal_flush_num, treasure_crystal_flush_time_s, treasure_crystal_gather_times,
         ordinary_crystal_reward_item)
};

// The elite monster of a cross-server layer; the layer's first row makes its entry.
struct CrossMonsterRow {
  int layer = 0;
  int monster_id = 0;
  int pos_x = 0;
  int pos_y = 0;
  FIELDS(layer, monster_id, pos_x, pos_y)
};

// A treasure crystal of a cross-server layer.
struct CrossCrystalRow {
  int layer_index = 0;
  int treasure_crystal_gather_id = 0;
  int entry_x = 0;
  int entry_y = 0;
  std::string treasure_crystal_name;
  int big_icon = 0;
  int effect_id = 0;  // The crystal's model, an effect animation.
  int adjust_x = 0;
  int adjust_y = 0;
  int scene_id = 0;
  FIELDS(layer_index, treasure_crystal_gather_id, entry_x, entry_y, treasure_crystal_name, big_icon,
         effect_id, adjust_x, adjust_y, scene_id)
};

struct CrossBossCfgRow {
  int layer = 0;
  int boss_index = 0;
  int boss_id = 0;  // A monster of monster_auto.
  int flush_pos_x = 0;
  int flush_pos_y = 0;
  std::string drop_item_list;  // Item ids, joined by "|".
  int big_icon = 0;
  int view_resouce = 0;
  int adjust_x = 0;
  int adjust_height = 0;
  int max_delta_level = 0;
  int scene_id = 0;
  double scale = 1;
  FIELDS(layer, boss_index, boss_id, flush_pos_x, flush_pos_y, drop_item_list, big_icon,
         view_resouce, adjust_x, adjust_height, max_delta_level, scene_id, scale)
};

struct WorldBossEnterRow {
  int scene_id = 0;
  int need_role_level = 0;
  FIELDS(scene_id, need_role_level)
};

// The tickets of the dabao entry that is the enter_times-th of the day.
struct DabaoConsumeRow {
  int enter_times = 0;
  int need_consume_item_num = 0;
  FIELDS(enter_times, need_consume_item_num)
};

struct DabaoVipEnterRow {
  int vip_level = 0;
  int extra_enter_times = 0;
  FIELDS(vip_level, extra_enter_times)
};

// A VIP layer: the VIP level that enters it free, or the gold that pays for it below that.
struct VipBossEnterRow {
  int vip_level = 0;
  int64_t vip_consume_gold = 0;
  FIELDS(vip_level, vip_consume_gold)
};

struct WorldBossOtherRow {
  int day_max_tire = 0;
  int open_param = 0;  // The role level that opens the dabao grounds.
  int relive_tire_max_level = 0;
  int dabao_day_default_times = 0;
  int dabao_tiky_item_id = 0;
  int world_boss_respawn_seconds = 0;
  int forenotice_seconds = 0;
  std::string monster_name;
  std::string boxs_name;
  std::string boss_name;
  // The ShangGu grounds: the box that both layers share, the daily allowances and the ticket.
  int shanggu_max_box_id = 0;
  int shanggu_day_max_tire = 0;
  int shanggu_day_free_times = 0;
  int shanggu_tiky_item_id = 0;
  FIELDS(day_max_tire, open_param, relive_tire_max_level, dabao_day_default_times,
         dabao_tiky_item_id, world_boss_respawn_seconds, forenotice_seconds, monster_name,
         boxs_name, boss_name, shanggu_max_box_id, shanggu_day_max_tire, shanggu_day_free_times,
         shanggu_tiky_item_id)
};

// A ShangGu layer (from 0): its scene and where its treasure box stands.
struct ShangGuLayerRow {
  int layer = 0;
  int scene_id = 0;
  int pos_x = 0;
  int pos_y = 0;
  int big_icon = 0;
  int view_resouce = 0;
  int adjust_x = 0;
  int adjust_height = 0;
  double scale = 1;
  FIELDS(layer, scene_id, pos_x, pos_y, big_icon, view_resouce, adjust_x, adjust_height, scale)
};

// The hidden boss of the ShangGu grounds; one row serves every layer.
struct ShangGuHideRow {
  int monster_id = 0;
  int scene_id = 0;
  int pos_x0 = 0;
  int pos_y0 = 0;
  int kill_add_angry = 0;
  std::string drop_item_list;
  int big_icon = 0;
  int view_resouce = 0;
  int adjust_x = 0;
  int adjust_height = 0;
  double scale = 1;
  FIELDS(monster_id, scene_id, pos_x0, pos_y0, kill_add_angry, drop_item_list, big_icon,
         view_resouce, adjust_x, adjust_height, scale)
};

// A time of day at which the ShangGu boxes and elite monsters come back, as hhmm (1830).
struct ShangGuFlushRow {
  int time = 0;
  FIELDS(time)
};

}  // namespace corvanth
