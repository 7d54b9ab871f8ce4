#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The rankings that the game server keeps. The client asks for one list at a time.

namespace corvanth {

// One line of a cross-server personal ranking, in rank order.
struct CrossPersonRankItem {
  int64_t user_id = 0;
  std::string user_name;
  int plat_type = 0;
  int server_id = 0;
  int prof = 0;
  int sex = 0;
  int camp = 0;
  int vip_level = 0;
  int jingjie = 0;
  int64_t rank_value = 0;
  int flexible_int = 0;
  int64_t flexible_ll = 0;
  std::string flexible_name;
  int64_t avatar_key_big = 0;
  int64_t avatar_key_small = 0;
  FIELDS(user_id, user_name, plat_type, server_id, prof, sex, camp, vip_level, jingjie, rank_value,
         flexible_int, flexible_ll, flexible_name, avatar_key_big, avatar_key_small)
};

struct CSCrossGetPersonRankList {
  static constexpr MessageType kType = MessageBlock::kRank + 3;
  int rank_type = 0;  // A cross-server ranking type.
  FIELDS(rank_type)
};

struct SCGetCrossPersonRankListAck {
  static constexpr MessageType kType = MessageBlock::kRank + 53;
  int rank_type = 0;
  std::vector<CrossPersonRankItem> rank_list;
  FIELDS(rank_type, rank_list)
};

}  // namespace corvanth
