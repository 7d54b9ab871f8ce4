#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/common_struct.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The neutral zone: a shared scene with five kinds of daily task, a flag to cut down, three bosses
// and buildings that guilds fill with bricks. The server runs the tasks; the client shows them.

namespace corvanth {

// The five tasks of the zone, by the numbers the server uses.
enum NEUTRAL_TASK_TYPE : int {
  NEUTRAL_TASK_TYPE_JIAOFEI = 1,  // Clear three camps.
  NEUTRAL_TASK_TYPE_LIEMO = 2,    // Hunt three bosses.
  NEUTRAL_TASK_TYPE_KANQI = 3,    // Cut down the flag.
  NEUTRAL_TASK_TYPE_TOUZHU = 4,   // Steal a pig and hand it in.
  NEUTRAL_TASK_TYPE_MIAOYU = 5,   // Gather a brick and carry it to a building.
};

// Where a task stands for the role. 0 counts for nothing.
enum NEUTRAL_TASK_STATE_TYPE : int {
  CAN_ACCEPT = 1,      // Not open yet.
  ACCEPT_PROCESS = 2,  // Under way; for the carrying tasks, nothing carried yet.
  COMMIT = 3,          // Carrying something to hand in.
};

// Why a role's task changed.
enum NEUTRAL_TASK_CHANGE_REASON : int {
  NEUTRAL_TASK_CHANGE_BRICK_GATHERED = 1,
  NEUTRAL_TASK_CHANGE_PIG_STOLEN = 2,
};

// One task of the role's. Each field may be missing from the server's record.
struct NeutralTaskItem {
  std::optional<int> task_state;
  std::optional<int> day_count;  // Completions today.
  std::optional<int> param;      // Progress.
  FIELDS(task_state, day_count, param)
};

// A building of the brick task: owned by a guild, or public with guild id 0.
struct NeutralBuilding {
  int guild_id = 0;
  std::string guild_name;
  int brick_num = 0;
  FIELDS(guild_id, guild_name, brick_num)
};

struct CSNeutralTaskCommit {
  static constexpr MessageType kType = MessageBlock::kNeutralZone + 51;
  int task_type = 0;
  int param = 0;
  FIELDS(task_type, param)
};

struct CSNeutralAreaInfoReq {
  static constexpr MessageType kType = MessageBlock::kNeutralZone + 52;
  FIELDS()
};

struct CSNeutralFetchBuildingBuff {
  static constexpr MessageType kType = MessageBlock::kNeutralZone + 53;
  FIELDS()
};

struct CSNeutralKillBossNewsReq {
  static constexpr MessageType kType = MessageBlock::kNeutralZone + 54;
  FIELDS()
};

struct SCNeutralTaskInfo {
  static constexpr MessageType kType = MessageBlock::kNeutralZone + 1;
  std::map<int, NeutralTaskItem> task_list;    // By task type.
  std::optional<int64_t> next_can_brick_time;  // Server time.
  FIELDS(task_list, next_can_brick_time)
};

// A role of the scene took or handed in something. `param` is the colour carried.
struct SCNutralTaskChange {
  static constexpr MessageType kType = MessageBlock::kNeutralZone + 2;
  int obj_id = 0;
  int reason = 0;  // NEUTRAL_TASK_CHANGE_REASON, or 0.
  int param = 0;
  int task_type = 0;
  FIELDS(obj_id, reason, param, task_type)
};

struct SCNeutralAreaInfo {
  static constexpr MessageType kType = MessageBlock::kNeutralZone + 3;
  int flag_hp_per = 0;                          // 0 once it has been cut down.
  int64_t next_flag_refresh_time = 0;           // Server time; 0 when it stands again.
  std::vector<int64_t> next_boss_refresh_time;  // Server times of bosses 1 to 3, from index 0.
  std::map<int, int> boss_hp_per_list;          // By boss number.
  std::vector<NeutralBuilding> old_building_list;
  std::vector<NeutralBuilding> building_list;  // From 0.
  std::string flag_kill_guild_name;
  std::string flag_kill_user_name;
  FIELDS(flag_hp_per, next_flag_refresh_time, next_boss_refresh_time, boss_hp_per_list,
         old_building_list, building_list, flag_kill_guild_name, flag_kill_user_name)
};

struct SCNeutralTaskRewardNotice {
  static constexpr MessageType kType = MessageBlock::kNeutralZone + 4;
  std::optional<int> task_type;
  std::optional<std::vector<ItemDataWrapper>> reward_item_list;
  int64_t reward_exp = 0;
  int reward_shengwang = 0;
  int reward_honor = 0;
  FIELDS(task_type, reward_item_list, reward_exp, reward_shengwang, reward_honor)
};

// Who won a piece of divine equipment, and who came second.
struct ShenZhuangDropRecordItem {
  int64_t getter_role_id = 0;
  std::string getter_name;
  int getter_prof = 0;
  int64_t getter_avatar_key_big = 0;
  int64_t getter_avatar_key_small = 0;
  int64_t misser_role_id = 0;
  std::string misser_name;
  int misser_prof = 0;
  int64_t misser_avatar_key_big = 0;
  int64_t misser_avatar_key_small = 0;
  int item_id = 0;
  int item_num = 0;
  FIELDS(getter_role_id, getter_name, getter_prof, getter_avatar_key_big, getter_avatar_key_small,
         misser_role_id, misser_name, misser_prof, misser_avatar_key_big, misser_avatar_key_small,
         item_id, item_num)
};

struct SCShenZhuangDropRecord {
  static constexpr MessageType kType = MessageBlock::kNeutralZone + 5;
  std::vector<ShenZhuangDropRecordItem> record_list;
  FIELDS(record_list)
};

// Who killed a boss of the zone, and the gold it gave.
struct NeutralKillBossNews {
  int64_t uid = 0;
  std::string user_name;
  int prof = 0;
  int64_t avatar_key_big = 0;
  int64_t avatar_key_small = 0;
  int kill_monster_id = 0;
  int64_t get_gold = 0;
  FIELDS(uid, user_name, prof, avatar_key_big, avatar_key_small, kill_monster_id, get_gold)
};

struct SCNeutralKillBossNewsList {
  static constexpr MessageType kType = MessageBlock::kNeutralZone + 6;
  std::vector<NeutralKillBossNews> news_list;
  FIELDS(news_list)
};

}  // namespace corvanth
