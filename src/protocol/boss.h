#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/common_struct.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The boss grounds of the home server: world, dabao and VIP bosses, their refresh records, kills,
// forenotices, anger and the called bosses' owners.

namespace corvanth {

// ---- Records ------------------------------------------------------------------------------------

struct BossKillRecord {
  int64_t kill_boss_time = 0;  // Server seconds.
  int64_t last_killer_uid = 0;
  std::string last_killer_name;
  FIELDS(kill_boss_time, last_killer_uid, last_killer_name)
};

// The server's word on one boss. A later record of the same boss replaces it whole.
struct BossRefreshInfo {
  int boss_id = 0;
  int64_t next_refresh_time = 0;  // Server seconds; 0 while the boss is alive.
  int status = 0;
  std::string last_killer_name;
  int is_concern = 0;  // 1 while the player follows the boss.
  std::vector<BossKillRecord> kill_vo;
  FIELDS(boss_id, next_refresh_time, status, last_killer_name, is_concern, kill_vo)
};

// The bosses of one layer of a layered ground.
struct BossLayerRecords {
  std::vector<BossRefreshInfo> boss_list;
  FIELDS(boss_list)
};

// One item that fell from a world boss and was picked up.
struct BossDropHistoryItem {
  int index = 0;
  int64_t pickup_timestamp = 0;  // Server seconds.
  int64_t uid = 0;
  std::string role_name;
  int scene_id = 0;
  int monster_id = 0;  // The boss that dropped it.
  // The item, its count, and for equipment its star level and special attributes.
  ItemDataWrapper item_data;
  FIELDS(index, pickup_timestamp, uid, role_name, scene_id, monster_id, item_data)
};

// ---- Requests -----------------------------------------------------------------------------------

// opera_type is a BossReqType: ENTER (p1 boss id), ALLINFO, CONCERN (p1 boss id, p2 1 or 0),
// DROP_HISTORY.
struct CSWorldBossReq {
  static constexpr MessageType kType = MessageBlock::kBoss + 1;
  int opera_type = 0;
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  FIELDS(opera_type, param1, param2, param3)
};

// ENTER (p1 layer, p2 boss id), ALLINFO, SINGLELAYERINFO (p1 layer), OTHER_CONCERN (p1 layer,
// p2 boss id, p3 1 or 0).
struct CSDongKuBossEnterReq {
  static constexpr MessageType kType = MessageBlock::kBoss + 2;
  int opera_type = 0;
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  FIELDS(opera_type, param1, param2, param3)
};

// As the dabao request, without ALLINFO: the layers are asked one by one.
struct CSVipBossEnterReq {
  static constexpr MessageType kType = MessageBlock::kBoss + 3;
  int opera_type = 0;
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  FIELDS(opera_type, param1, param2, param3)
};

// Known to the server, never sent by this client.
struct CSEnterBossFamily {
  static constexpr MessageType kType = MessageBlock::kBoss + 4;
  int scene_id = 0;
  FIELDS(scene_id)
};

struct CSReqMonsterGeneraterList {
  static constexpr MessageType kType = MessageBlock::kBoss + 5;
  int scene_id = 0;
  FIELDS(scene_id)
};

struct CSPersonalBossEnterReq {
  static constexpr MessageType kType = MessageBlock::kBoss + 6;
  int layer = 0;
  FIELDS(layer)
};

// ---- Replies ------------------------------------------------------------------------------------

struct SCWorldBossInfo {
  static constexpr MessageType kType = MessageBlock::kBoss + 51;
  int tire_value = 0;  // World bosses fought today.
  std::vector<BossRefreshInfo> boss_list;
  FIELDS(tire_value, boss_list)
};

struct SCWorldBossOnDie {
  static constexpr MessageType kType = MessageBlock::kBoss + 52;
  int boss_id = 0;
  int64_t next_refresh_time = 0;
  int64_t kill_boss_time = 0;
  int64_t killer_uid = 0;
  std::string killer_name;
  FIELDS(boss_id, next_refresh_time, kill_boss_time, killer_uid, killer_name)
};

// A boss somewhere has died: the lists are asked again.
struct SCWorldBossDead {
  static constexpr MessageType kType = MessageBlock::kBoss + 53;
  int boss_id = 0;
  FIELDS(boss_id)
};

// A boss comes back soon. boss_type is a BossSceneKind number.
struct SCWorldBossForenotice {
  static constexpr MessageType kType = MessageBlock::kBoss + 54;
  int boss_type = 0;
  int boss_id = 0;
  int scene_id = 0;
  int layer = 0;
  int64_t refresh_time = 0;
  FIELDS(boss_type, boss_id, scene_id, layer, refresh_time)
};

// The weariness that slows reviving in a world-boss ground.
struct SCWorldBossReliveTire {
  static constexpr MessageType kType = MessageBlock::kBoss + 55;
  int relive_times = 0;
  int64_t tire_end_time = 0;         // Server seconds.
  int64_t tire_can_relive_time = 0;  // Server seconds; 0 for none.
  FIELDS(relive_times, tire_end_time, tire_can_relive_time)
};

struct SCWorldBossDropHistory {
  static constexpr MessageType kType = MessageBlock::kBoss + 56;
  std::vector<BossDropHistoryItem> history_list;
  FIELDS(history_list)
};

struct SCDongKuBossAllInfo {
  static constexpr MessageType kType = MessageBlock::kBoss + 57;
  int enter_times = 0;  // Used today.
  int layer_count = 0;  // What the server claims; the list is what counts.
  std::vector<BossLayerRecords> all_boss_list;
  FIELDS(enter_times, layer_count, all_boss_list)
};

struct SCDongKuBossLayerInfo {
  static constexpr MessageType kType = MessageBlock::kBoss + 58;
  int layer = 0;
  std::vector<BossRefreshInfo> boss_list;
  FIELDS(layer, boss_list)
};

// The anger of the role in a dabao ground, on a scale of 100.
struct SCDabaoBossSceneInfo {
  static constexpr MessageType kType = MessageBlock::kBoss + 59;
  int angry_value = 0;
  int64_t kick_out_time = 0;  // Server seconds; 0 while nobody is driven out.
  FIELDS(angry_value, kick_out_time)
};

struct SCVipBossAllInfo {
  static constexpr MessageType kType = MessageBlock::kBoss + 60;
  int layer_count = 0;
  std::vector<BossLayerRecords> all_boss_list;
  FIELDS(layer_count, all_boss_list)
};

struct SCVipBossLayerInfo {
  static constexpr MessageType kType = MessageBlock::kBoss + 61;
  int layer = 0;
  std::vector<BossRefreshInfo> boss_list;
  FIELDS(layer, boss_list)
};

// Whether the role with this object id shows the title of a called boss's owner.
struct SCBossOwnerChangeInfo {
  static constexpr MessageType kType = MessageBlock::kBoss + 62;
  int user_id = 0;  // An object id.
  int is_show_title = 0;
  FIELDS(user_id, is_show_title)
};

// Known to the server; this client does nothing with them.
struct SCMonsterGeneraterList {
  static constexpr MessageType kType = MessageBlock::kBoss + 63;
  int scene_id = 0;
  FIELDS(scene_id)
};

struct SCThrowDiceInfo {
  static constexpr MessageType kType = MessageBlock::kBoss + 64;
  int dice_number = 0;
  FIELDS(dice_number)
};

// A boss of a feixian floor, and when it comes back.
struct FeixianBossRecord {
  int boss_id = 0;              // 0 for an empty place.
  int64_t next_flush_time = 0;  // Server seconds.
  FIELDS(boss_id, next_flush_time)
};

struct SCFeixianBossInfo {
  static constexpr MessageType kType = MessageBlock::kBoss + 65;
  int day_boss_val = 0;    // Boss value left today.
  int left_buy_times = 0;  // Purchases of boss value left today.
  int boss_layer = 0;      // The floor whose bosses come with it; 0 for none.
  std::vector<FeixianBossRecord> boss_info_list;
  FIELDS(day_boss_val, left_buy_times, boss_layer, boss_info_list)
};

}  // namespace corvanth
