#pragma once

#include <cstdint>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The global treasure hunt, which its requests call the national celebration: every role hands in
// an item, or pays gold instead, and the whole server's hand-ins reach milestones whose rewards
// each role fetches. Its requests are CSRandActivityOperaReq of ACT_GOBAL_XUNBAO.

namespace corvanth::RA_NATIONAL_CELEBRATION_REQ_TYPE {

inline constexpr int RA_NATIONAL_CELEBRATION_REQ_TYPE_QUERY_INFO = 0;
inline constexpr int RA_NATIONAL_CELEBRATION_REQ_TYPE_COMMIT = 1;        // param_1: how.
inline constexpr int RA_NATIONAL_CELEBRATION_REQ_TYPE_FETCH_REWARD = 2;  // param_1: the seq.

}  // namespace corvanth::RA_NATIONAL_CELEBRATION_REQ_TYPE

namespace corvanth::NATIONAL_CELEBRATION_COMMIT_TYPE {

inline constexpr int NATIONAL_CELEBRATION_COMMIT_TYPE_GOLD = 0;
inline constexpr int NATIONAL_CELEBRATION_COMMIT_TYPE_ITEM = 1;

}  // namespace corvanth::NATIONAL_CELEBRATION_COMMIT_TYPE

namespace corvanth::MessageBlock {

inline constexpr int kHallTreasure = 27400;  // The global treasure hunt.

}  // namespace corvanth::MessageBlock

namespace corvanth {

// The role's hand-ins, the server's, and the milestone rewards the role has fetched (bit seq).
// The answer to each of the hunt's requests.
struct SCRANationalCelebrationInfo {
  static constexpr MessageType kType = MessageBlock::kHallTreasure + 1;
  int commit_times = 0;
  int64_t server_commit_times = 0;
  int64_t fetch_flag = 0;
  FIELDS(commit_times, server_commit_times, fetch_flag)
};

}  // namespace corvanth
