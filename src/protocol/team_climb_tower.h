#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// What one fighter of the team has dealt on the layer.
struct MultiChallengeHurt {
  int64_t role_id = 0;
  std::string role_name;
  int64_t hurt = 0;
  FIELDS(role_id, role_name, hurt)
};

// The climbing tower for teams: the layer that the team fights on, its wardens, and who has dealt
// the most. Times are server seconds.
struct SCMultiChallengeInfo {
  static constexpr MessageType kType = MessageBlock::kTeamDungeon + 20;
  int layer = 0;  // From 1.
  int64_t time_out_stamp = 0;
  int kill_monster_num = 0;
  int total_monster_num = 0;
  int is_finish = 0;
  int is_pass = 0;
  std::vector<MultiChallengeHurt> hurt_list;  // The most first.
  FIELDS(layer, time_out_stamp, kill_monster_num, total_monster_num, is_finish, is_pass, hurt_list)
};

}  // namespace corvanth
