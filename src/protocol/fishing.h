#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// What CSFishingOperaReq asks for.
enum FISHING_OPERA_REQ_TYPE : int {
  FISHING_OPERA_REQ_TYPE_START_FISHING = 0,
  FISHING_OPERA_REQ_TYPE_CASTING_RODS = 1,  // param1: the bait type.
  FISHING_OPERA_REQ_TYPE_PULL_RODS = 2,
  FISHING_OPERA_REQ_TYPE_CONFIRM_EVENT = 3,  // param1: 1 opens the old chest.
  FISHING_OPERA_REQ_TYPE_USE_GEAR = 4,       // param1: the gear type.
  FISHING_OPERA_REQ_TYPE_AUTO_FISHING = 5,   // param1: 1 on, 0 off.
  FISHING_OPERA_REQ_TYPE_BIG_FISH_HELP = 6,  // param1: the owner to help, 0 to refuse.
  FISHING_OPERA_REQ_TYPE_RAND_USER = 7,
  FISHING_OPERA_REQ_TYPE_BUY_STEAL_COUNT = 8,
  FISHING_OPERA_REQ_TYPE_STOP_FISHING = 9,
  FISHING_OPERA_REQ_TYPE_RANK_INFO = 10,
};

// Where the rod is. Anything at or below WAITING may cast.
enum FISHING_STATUS : int {
  FISHING_STATUS_IDLE = 0,
  FISHING_STATUS_WAITING = 1,
  FISHING_STATUS_CAST = 2,    // Nothing has bitten yet.
  FISHING_STATUS_HOOKED = 3,  // Something bites.
  FISHING_STATUS_PULLED = 4,  // A result waits to be acknowledged.
};

enum FISHING_EVENT_TYPE : int {
  FISHING_FISH_HOOK_UP = 0,
  FISHING_OLD_CHEST = 1,
  FISHING_OLD_FISHER = 2,
  FISHING_ROBBER = 3,
  FISHING_LEGENDARY_FISH = 4,
};

// The net and the spear catch fish at once; the oil speeds bites up for a while.
enum FISHING_GEAR : int {
  FISHING_GEAR_NET = 0,
  FISHING_GEAR_SPEAR = 1,
  FISHING_GEAR_OIL = 2,
  FISHING_GEAR_MAX = 3,
};

// Bits of a player's special-status flags.
enum SPECIAL_STATUS : int {
  SPECIAL_STATUS_OIL = 0,
  SPECIAL_STATUS_AUTO_FISHING = 1,
};

struct CSFishingOperaReq {
  static constexpr MessageType kType = MessageBlock::kFishing + 1;
  int opera_type = 0;
  int64_t param1 = 0;  // A role id for BIG_FISH_HELP.
  FIELDS(opera_type, param1)
};

struct CSFishingStealReq {
  static constexpr MessageType kType = MessageBlock::kFishing + 2;
  int64_t target_uuid = 0;  // The cross-server user id.
  FIELDS(target_uuid)
};

// A steal made from the player or by the player. The name is plain text.
struct FishingNews {
  std::string steal_user_name;
  int this_stole_fish_count = 0;
  int be_steal_fish_type = 0;
  int is_be_stolen = 0;  // Above 0: the player was stolen from.
  FIELDS(steal_user_name, this_stole_fish_count, be_steal_fish_type, is_be_stolen)
};

// The player's state at the pond. fish_num_list holds the catch of fish type n at entry n - 1;
// gear_num_list the gears held of gear type n at entry n.
struct SCFishingUserInfo {
  static constexpr MessageType kType = MessageBlock::kFishing + 3;
  int fishing_status = FISHING_STATUS_IDLE;
  int special_status_flag = 0;
  int least_count_cfg_index = 0;  // The target set, 0 to 2.
  int is_fish_event = 0;          // 1: a fish bites; 0: an event.
  int is_consumed_auto_fishing = 0;
  int64_t auto_pull_timestamp = 0;  // Server seconds; 0: no pending bite.
  int64_t special_status_oil_end_timestamp = 0;
  std::vector<int> fish_num_list;
  std::vector<int> gear_num_list;
  int steal_fish_count = 0;
  int be_stealed_fish_count = 0;
  int buy_steal_count = 0;
  std::vector<FishingNews> be_news_list;
  FIELDS(fishing_status, special_status_flag, least_count_cfg_index, is_fish_event,
         is_consumed_auto_fishing, auto_pull_timestamp, special_status_oil_end_timestamp,
         fish_num_list, gear_num_list, steal_fish_count, be_stealed_fish_count, buy_steal_count,
         be_news_list)
};

// What a net or a spear caught: param1 the fish type, param2 the count.
struct SCFishingGearUseResult {
  static constexpr MessageType kType = MessageBlock::kFishing + 4;
  int gear_type = 0;
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  FIELDS(gear_type, param1, param2, param3)
};

// What the pull brought. For a fish or the legendary fish param1 is the fish type (0 for none)
// and param2 the count; for the old fisher param1 is the gear given; for the robber the fish
// type and count taken.
struct SCFishingCheckEventResult {
  static constexpr MessageType kType = MessageBlock::kFishing + 5;
  int event_type = 0;
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  FIELDS(event_type, param1, param2, param3)
};

// Whose legendary fish is on the line; 0 for nobody's.
struct SCFishingEventBigFish {
  static constexpr MessageType kType = MessageBlock::kFishing + 6;
  int64_t owner_uid = 0;
  FIELDS(owner_uid)
};

// The team's three other anglers. A uid of 0 marks an empty slot.
struct SCFishingTeamMemberInfo {
  static constexpr MessageType kType = MessageBlock::kFishing + 7;
  int64_t member_uid_1 = 0;
  int least_count_cfg_index_1 = 0;
  std::vector<int> fish_num_list_1;
  int64_t member_uid_2 = 0;
  int least_count_cfg_index_2 = 0;
  std::vector<int> fish_num_list_2;
  int64_t member_uid_3 = 0;
  int least_count_cfg_index_3 = 0;
  std::vector<int> fish_num_list_3;
  FIELDS(member_uid_1, least_count_cfg_index_1, fish_num_list_1, member_uid_2,
         least_count_cfg_index_2, fish_num_list_2, member_uid_3, least_count_cfg_index_3,
         fish_num_list_3)
};

// One angler's catch: the player's own or a team member's.
struct SCFishingFishInfo {
  static constexpr MessageType kType = MessageBlock::kFishing + 8;
  int64_t uid = 0;
  int least_count_cfg_index = 0;
  std::vector<int> fish_num_list;
  FIELDS(uid, least_count_cfg_index, fish_num_list)
};

// An angler of the pond whom the player may steal from. The name is plain text.
struct FishingRandUser {
  int64_t uid = 0;
  int64_t uuid = 0;  // The cross-server user id, the steal's target.
  std::string user_name;
  int prof = 0;
  int index = 0;  // The figure, 1 to 4, that shows the angler.
  FIELDS(uid, uuid, user_name, prof, index)
};

struct SCFishingRandUserInfo {
  static constexpr MessageType kType = MessageBlock::kFishing + 9;
  std::vector<FishingRandUser> user_info_list;
  FIELDS(user_info_list)
};

struct SCFishingStealResult {
  static constexpr MessageType kType = MessageBlock::kFishing + 10;
  int is_succ = 0;
  int fish_type = 0;
  FIELDS(is_succ, fish_type)
};

struct SCFishingScoreInfo {
  static constexpr MessageType kType = MessageBlock::kFishing + 11;
  int64_t fishing_score = 0;
  FIELDS(fishing_score)
};

// A shown angler caught a fish.
struct SCFishingGetFishBrocast {
  static constexpr MessageType kType = MessageBlock::kFishing + 12;
  int64_t uid = 0;
  int get_fish_type = 0;
  FIELDS(uid, get_fish_type)
};

struct FishingRankRow {
  std::string name;  // Plain text.
  int64_t total_score = 0;
  FIELDS(name, total_score)
};

// Best first.
struct SCCrossFishingScoreRankList {
  static constexpr MessageType kType = MessageBlock::kFishing + 13;
  std::vector<FishingRankRow> fish_rank_list;
  FIELDS(fish_rank_list)
};

}  // namespace corvanth
