#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/boss.h"

// The layered boss grounds: the cross-server bosses, with their crystals and elite monsters, and
// the ShangGu bosses of the home server.

namespace corvanth {

// ---- Requests -----------------------------------------------------------------------------------

// opera_type is a CrossBossReqType.
struct CSCrossBossReq {
  static constexpr MessageType kType = MessageBlock::kBoss + 7;
  int opera_type = 0;
  int param1 = 0;
  int param2 = 0;
  FIELDS(opera_type, param1, param2)
};

// opera_type is a ShangGuReqType; layers count from 0.
struct CSShangGuBossEnterReq {
  static constexpr MessageType kType = MessageBlock::kBoss + 8;
  int opera_type = 0;
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  FIELDS(opera_type, param1, param2, param3)
};

// ---- Cross-server replies -----------------------------------------------------------------------

struct SCCrossBossPlayerInfo {
  static constexpr MessageType kType = MessageBlock::kBoss + 70;
  int left_ordinary_crystal_gather_times = 0;
  int left_can_kill_boss_num = 0;
  int left_treasure_crystal_gather_times = 0;
  // One word for each layer from 1: bit n - 1 set follows the boss of index n.
  std::vector<uint32_t> concern_flag;
  FIELDS(left_ordinary_crystal_gather_times, left_can_kill_boss_num,
         left_treasure_crystal_gather_times, concern_flag)
};

struct CrossBossSceneBoss {
  int boss_id = 0;
  int is_exist = 0;
  int64_t next_flush_time = 0;
  FIELDS(boss_id, is_exist, next_flush_time)
};

struct SCCrossBossSceneInfo {
  static constexpr MessageType kType = MessageBlock::kBoss + 71;
  int layer = 0;
  int left_treasure_crystal_num = 0;
  int64_t treasure_crystal_next_flush_timestamp = 0;
  int left_monster_count = 0;
  int64_t monster_next_flush_timestamp = 0;
  std::vector<CrossBossSceneBoss> boss_list;
  FIELDS(layer, left_treasure_crystal_num, treasure_crystal_next_flush_timestamp,
         left_monster_count, monster_next_flush_timestamp, boss_list)
};

struct CrossBossKiller {
  int64_t uuid = 0;
  std::string killer_name;
  int64_t dead_timestamp = 0;
  FIELDS(uuid, killer_name, dead_timestamp)
};

struct SCCrossBossBossKillRecord {
  static constexpr MessageType kType = MessageBlock::kBoss + 72;
  int record_count = 0;  // What the server claims; the list is what counts.
  std::vector<CrossBossKiller> killer_record_list;
  FIELDS(record_count, killer_record_list)
};

// One item picked up from a boss of the cross-server or sacred grounds.
struct CrossBossDropRecord {
  std::string role_name;
  int64_t pickup_timestamp = 0;  // Server seconds.
  int scene_id = 0;
  int monster_id = 0;
  int item_id = 0;
  int item_num = 0;
  int star_level = 0;
  std::vector<int> xianpin_type_list;  // The special attributes of a piece of equipment.
  FIELDS(role_name, pickup_timestamp, scene_id, monster_id, item_id, item_num, star_level,
         xianpin_type_list)
};

struct SCCrossBossDropRecord {
  static constexpr MessageType kType = MessageBlock::kBoss + 73;
  std::vector<CrossBossDropRecord> dorp_record_list;
  FIELDS(dorp_record_list)
};

struct SCCrossBossForenotice {
  static constexpr MessageType kType = MessageBlock::kBoss + 74;
  int boss_id = 0;
  int layer = 0;
  int64_t refresh_time = 0;
  FIELDS(boss_id, layer, refresh_time)
};

// ---- ShangGu replies ----------------------------------------------------------------------------

struct ShangGuLayerRecords {
  std::vector<BossRefreshInfo> boss_info_list;
  FIELDS(boss_info_list)
};

struct SCShangGuBossAllInfo {
  static constexpr MessageType kType = MessageBlock::kBoss + 80;
  int tire_value = 0;
  int enter_times = 0;
  int layer_count = 0;
  std::vector<ShangGuLayerRecords> layer_list;
  FIELDS(tire_value, enter_times, layer_count, layer_list)
};

struct SCShangGuBossLayerInfo {
  static constexpr MessageType kType = MessageBlock::kBoss + 81;
  std::vector<BossRefreshInfo> boss_info_list;
  FIELDS(boss_info_list)
};

// The anger of the role in a ShangGu ground, as the dabao one.
struct SCShangGuBossSceneInfo {
  static constexpr MessageType kType = MessageBlock::kBoss + 82;
  int angry_value = 0;
  int64_t kick_out_time = 0;
  FIELDS(angry_value, kick_out_time)
};

// What is left on each layer, from layer 0.
struct ShangGuLayerCounts {
  int gold_monster_num = 0;
  int max_boss_num = 0;
  int min_boss_num = 0;
  int hide_boss_num = 0;
  FIELDS(gold_monster_num, max_boss_num, min_boss_num, hide_boss_num)
};

struct SCShangGuBossSceneOtherInfo {
  static constexpr MessageType kType = MessageBlock::kBoss + 83;
  std::vector<ShangGuLayerCounts> layer_info_list;
  FIELDS(layer_info_list)
};

}  // namespace corvanth
