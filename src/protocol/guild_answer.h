#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The guild quiz: the server asks, members answer in the guild channel, and guilds are ranked by
// the answers they got right.

namespace corvanth {

struct GuildQuestionRankEntry {
  std::string guild_name;
  int guild_score = 0;
  FIELDS(guild_name, guild_score)
};

// Asks to enter the quiz's scene.
struct CSGuildQuestionEnterReq {
  static constexpr MessageType kType = MessageBlock::kGuildAnswer + 1;
  FIELDS()
};

// What the receiver has gained in the quiz, and the member who has just answered right: true_uid
// is 0 when nobody has.
struct SCGuildQuestionPlayerInfo {
  static constexpr MessageType kType = MessageBlock::kGuildAnswer + 2;
  int64_t exp = 0;
  int guild_gongxian = 0;
  int is_gather = 0;  // Above 0 once the scene's gather object is gathered.
  int64_t true_uid = 0;
  std::string true_name;
  int guild_score = 0;  // The answering guild's score after the answer.
  FIELDS(exp, guild_gongxian, is_gather, true_uid, true_name, guild_score)
};

// question_state 0: the next question opens at question_state_change_timestamp; 1: a question is
// open until question_end_timestamp. Server seconds.
struct SCGuildQuestionQuestionInfo {
  static constexpr MessageType kType = MessageBlock::kGuildAnswer + 3;
  int question_state = 0;
  int64_t question_state_change_timestamp = 0;
  int question_index = 0;
  int question_id = 0;
  std::string question_str;
  int64_t question_end_timestamp = 0;
  FIELDS(question_state, question_state_change_timestamp, question_index, question_id, question_str,
         question_end_timestamp)
};

// The guilds in ranking order.
struct SCGuildQuestionGuildRankInfo {
  static constexpr MessageType kType = MessageBlock::kGuildAnswer + 4;
  std::vector<GuildQuestionRankEntry> guild_rank_list;
  FIELDS(guild_rank_list)
};

}  // namespace corvanth
