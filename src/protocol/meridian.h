#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Meridians: training the eight kinds on a cool-down, raising their root bone, the formation that
// friends join by invitation, and the roles that carry essence through the scene.

namespace corvanth {

enum class JINGMAI_OPERATE {
  TRAIN = 0,
  // param1: 1 buys the permanent removal, 0 clears the running cool-down once.
  CLEARCD = 1,
  KEY_TRAIN = 2,
  // param1 the kind from 0; param2 buys the material; param3 uses the charm; param4 buys it.
  GENGU_UPLEVEL = 3,
};

struct CSJingmaiOperate {
  static constexpr MessageType kType = MessageBlock::kMeridian + 1;
  JINGMAI_OPERATE operate = {};
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  int param4 = 0;
  FIELDS(operate, param1, param2, param3, param4)
};

// One meridian kind, listed in kind order 1 to 8.
struct MentalityRecord {
  int mentality_level = 0;  // Training.
  int gengu_level = 0;      // Root bone, which a failed attempt may lower.
  int gengu_max_level = 0;  // The highest root bone ever reached.
  FIELDS(mentality_level, gengu_level, gengu_max_level)
};

struct SCJingmaiInfo {
  static constexpr MessageType kType = MessageBlock::kMeridian + 2;
  int64_t cd_next_time = 0;  // Server seconds at which the training cool-down ends.
  int is_clear_cd = 0;       // 1 once the permanent removal is owned.
  int curr_train_type = 0;   // The kind the next training raises, from 0.
  std::vector<MentalityRecord> mentality_list;
  FIELDS(cd_next_time, is_clear_cd, curr_train_type, mentality_list)
};

enum class JIEZHEN_OPERA_TYPE {
  JIEZHEN_OPERA_TYPE_ALL_INFO = 0,
  JIEZHEN_OPERA_TYPE_ACCEPT_INVITE = 1,  // target_uid the inviter.
  JIEZHEN_OPERA_TYPE_INVITE_REQ = 2,     // index the slot; target_uid the invitee.
  JIEZHEN_OPERA_TYPE_JIQI_REQ = 3,       // Starts the day's qi gathering.
  JIEZHEN_OPERA_TYPE_FETCH_REWARD = 4,   // Collects the pool.
  JIEZHEN_OPERA_TYPE_KICKOUT_REQ = 5,    // index the member's slot; target_uid the member.
  JIEZHEN_OPERA_TYPE_BLESS_REQ = 6,
};

struct CSJiezhenOperaReq {
  static constexpr MessageType kType = MessageBlock::kFormation + 1;
  JIEZHEN_OPERA_TYPE type = {};
  int index = 0;
  int64_t target_uid = 0;
  FIELDS(type, index, target_uid)
};

// A member slot; friend_uid 0 marks it empty.
struct JiezhenMember {
  int64_t friend_uid = 0;
  int seq = 0;
  int add_rate = 0;
  int64_t cd_end_time = 0;  // Server seconds until which the member cannot be blessed again.
  FIELDS(friend_uid, seq, add_rate, cd_end_time)
};

struct SCJiezhenInfo {
  static constexpr MessageType kType = MessageBlock::kFormation + 2;
  int64_t total_jinghua = 0;  // Pooled and not yet collected.
  int64_t end_timestamp = 0;  // Server seconds at which the running gathering ends.
  int cur_member_count = 0;
  int day_bless_times = 0;     // Given today.
  int day_bless_me_times = 0;  // Received today.
  int day_jiqi_count = 0;      // Gatherings started today.
  int cur_rate = 0;
  std::vector<JiezhenMember> member_list;  // By slot 0 to 2.
  FIELDS(total_jinghua, end_timestamp, cur_member_count, day_bless_times, day_bless_me_times,
         day_jiqi_count, cur_rate, member_list)
};

// An invitation into another player's formation. invite_uid 0 means none.
struct SCInviteInfo {
  static constexpr MessageType kType = MessageBlock::kFormation + 3;
  int64_t invite_uid = 0;
  std::string invite_name;
  FIELDS(invite_uid, invite_name)
};

// A role in the scene picked up essence (a positive status) or handed it in (0).
struct SCJinghuaHusongViewChange {
  static constexpr MessageType kType = MessageBlock::kMeridian + 3;
  int obj_id = 0;
  int jinghua_husong_status = 0;
  FIELDS(obj_id, jinghua_husong_status)
};

// ---- The realm ----

enum class CS_ROLE_JINGJIE_OPERA {
  CS_ROLE_JINGJIE_OPERA_GET_INFO = 0,
  CS_ROLE_JINGJIE_OPERA_PROMOTE_LEVEL = 1,
};

struct CSPromoteJingJie {
  static constexpr MessageType kType = MessageBlock::kJingJie + 1;
  CS_ROLE_JINGJIE_OPERA opera_type = {};
  int is_auto_buy = 0;
  FIELDS(opera_type, is_auto_buy)
};

struct SCRoleJingJie {
  static constexpr MessageType kType = MessageBlock::kJingJie + 2;
  int jingjie_level = 0;
  FIELDS(jingjie_level)
};

}  // namespace corvanth
