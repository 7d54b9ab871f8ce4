#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The hot spring: a timed bathing event where roles pair up, throw snowballs and splash hot water
// at one another, and play a small elimination game. Every message the server sends has a twin
// that the cross server sends instead; a twin has the same fields and means the same.

namespace corvanth {

// The actions one role takes on another. Shared with the server.
enum HOTSPRING_ACTION_TYPE : int {
  HOTSPRING_ACTION_TYPE_SHUANGXIU = 1,          // Ask the target to bathe as a pair.
  HOTSPRING_ACTION_TYPE_SNOW = 2,               // Throw a snowball at the target.
  HOTSPRING_ACTION_TYPE_INTIMIDATION = 3,       // Splash hot water on the target.
  HOTSPRING_ACTION_TYPE_DISMISS_SHUANGXIU = 4,  // End one's own pair; the target is the partner.
};

// Object ids of the two roles of a pair; the first leads its pose.
struct HotspringPair {
  int role_obj_id1 = -1;
  int role_obj_id2 = -1;
  FIELDS(role_obj_id1, role_obj_id2)
  bool operator==(const HotspringPair&) const = default;
};

struct CSHotspringAction {
  static constexpr MessageType kType = MessageBlock::kHotSpring + 1;
  int target_id = 0;    // An object id.
  int action_type = 0;  // HOTSPRING_ACTION_TYPE.
  FIELDS(target_id, action_type)
};

struct CSHotspringRefreshMonster {
  static constexpr MessageType kType = MessageBlock::kHotSpring + 2;
  int is_start_game_req = 0;  // 1 starts a game; 0 reports a kill.
  int monster_index = 0;      // The killed cell, 0 to 8 row by row; 0 with a start.
  FIELDS(is_start_game_req, monster_index)
};

// Any field may be left out; the client then takes it as 0.
struct SCHotspringPlayerInfo {
  static constexpr MessageType kType = MessageBlock::kHotSpring + 51;
  std::optional<int> snow_times;          // Snowballs thrown today.
  std::optional<int> intimidation_times;  // Hot-water splashes today.
  std::optional<int> snow_cd_time;
  std::optional<int> intimidation_cd_time;
  std::optional<int64_t> total_exp;  // Experience gained in the event.
  FIELDS(snow_times, intimidation_times, snow_cd_time, intimidation_cd_time, total_exp)
};

struct SCHotspringActionBroadcast {
  static constexpr MessageType kType = MessageBlock::kHotSpring + 52;
  int actor_id = -1;  // Object ids.
  int target_id = -1;
  int action_type = 0;
  FIELDS(actor_id, target_id, action_type)
};

struct SCHotspringShuangxiuInfo {
  static constexpr MessageType kType = MessageBlock::kHotSpring + 53;
  int is_cancel_shuangxiu = 0;  // 0: the listed pairs formed; anything else: they ended.
  std::vector<HotspringPair> shuangxiu_list;
  FIELDS(is_cancel_shuangxiu, shuangxiu_list)
};

// The nine cells of the elimination game, row by row: a monster type 1 to 5, or 0 for a cell
// that this step eliminated.
struct SCHotspringMonsterInfo {
  static constexpr MessageType kType = MessageBlock::kHotSpring + 54;
  std::vector<int> monster_list;
  FIELDS(monster_list)
};

// The elimination game's standing, sent on entering the spring, on a game's start and with each
// kill that scores.
struct SCHotspringGameRecord {
  static constexpr MessageType kType = MessageBlock::kHotSpring + 55;
  int64_t total_score = 0;        // Of every game played.
  int64_t got_score = 0;          // Of today's games.
  int play_times = 0;             // Games played today.
  int64_t cur_game_end_time = 0;  // Server seconds at which the running game ends.
  FIELDS(total_score, got_score, play_times, cur_game_end_time)
};

// ---- The cross server's twins ----

struct KFSCHotspringPlayerInfo : SCHotspringPlayerInfo {
  static constexpr MessageType kType = MessageBlock::kHotSpring + 71;
};

struct KFSCHotspringActionBroadcast : SCHotspringActionBroadcast {
  static constexpr MessageType kType = MessageBlock::kHotSpring + 72;
};

struct KFSCHotspringShuangxiuInfo : SCHotspringShuangxiuInfo {
  static constexpr MessageType kType = MessageBlock::kHotSpring + 73;
};

struct KFCSHotspringAction : CSHotspringAction {
  static constexpr MessageType kType = MessageBlock::kHotSpring + 21;
};

struct KFSCHotspringMonsterInfo : SCHotspringMonsterInfo {
  static constexpr MessageType kType = MessageBlock::kHotSpring + 74;
};

struct KFCSHotspringRefreshMonster : CSHotspringRefreshMonster {
  static constexpr MessageType kType = MessageBlock::kHotSpring + 22;
};

struct KFSCHotspringGameRecord : SCHotspringGameRecord {
  static constexpr MessageType kType = MessageBlock::kHotSpring + 75;
};

}  // namespace corvanth
