#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// Red packets: gold that a role hands out in shares for others to grab.
namespace RED_PAPER_TYPE {
inline constexpr int RED_PAPER_TYPE_COMMON = 1;  // Every share holds the same gold.
inline constexpr int RED_PAPER_TYPE_RAND = 2;    // A total split at random.
inline constexpr int RED_PAPER_TYPE_GLOBAL = 3;  // Shares paid in bound gold.
inline constexpr int RED_PAPER_TYPE_WORLDBOSS = 4;
}  // namespace RED_PAPER_TYPE

// `gold_num` is the packet's whole gold, split into `can_fetch_times` shares.
struct CSRedPaperCreateReq {
  static constexpr MessageType kType = MessageBlock::kRedEnvelope + 1;
  int type = 0;
  int64_t gold_num = 0;
  int can_fetch_times = 0;
  FIELDS(type, gold_num, can_fetch_times)
};

struct CSRedPaperFetchReq {
  static constexpr MessageType kType = MessageBlock::kRedEnvelope + 2;
  int red_paper_id = 0;
  FIELDS(red_paper_id)
};

struct CSWorldBossRedPaperFetchReq {
  static constexpr MessageType kType = MessageBlock::kRedEnvelope + 3;
  int red_paper_id = 0;
  FIELDS(red_paper_id)
};

// A packet handed out, to those it was handed out to.
struct SCRedPaperDetailInfo {
  static constexpr MessageType kType = MessageBlock::kRedEnvelope + 4;
  int notify_reason = 0;
  int id = 0;
  int type = 0;
  int64_t total_gold_num = 0;
  int64_t fetch_gold_num = 0;
  int can_fetch_times = 0;
  int64_t timeount_timestamp = 0;  // Server seconds at which it times out.
  int64_t creater_uid = 0;
  std::string creater_name;
  int creater_guild_id = 0;
  int fetch_user_count = 0;
  int64_t uid = 0;
  int64_t gold_num = 0;
  FIELDS(notify_reason, id, type, total_gold_num, fetch_gold_num, can_fetch_times,
         timeount_timestamp, creater_uid, creater_name, creater_guild_id, fetch_user_count, uid,
         gold_num)
};

// `notify_reason` 0: the share was won; anything else: too late.
struct SCRedPaperFetchResult {
  static constexpr MessageType kType = MessageBlock::kRedEnvelope + 5;
  int notify_reason = 0;
  int64_t fetch_gold = 0;
  std::string creater_name;
  std::optional<int> type;
  FIELDS(notify_reason, fetch_gold, creater_name, type)
};

}  // namespace corvanth
