#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The three-side melee: a timed battlefield where every player in the scene fights for one of
// three sides. The server decides kills, honour, the ranking and the side scores, and moves the
// shenshi, a relic that players pick up and rob from each other. The client only listens.

namespace corvanth {

// Sent by the server's own relic handling; the client hears it and sends it never.
struct CSQunXianLuanDouPickUpShenShi {
  static constexpr MessageType kType = MessageBlock::kThreeSideMelee + 1;
  int obj_id = 0;  // The relic on the ground.
  FIELDS(obj_id)
};

// The player's own figures in the battle.
struct QunXianLuanDouUserRecord {
  int side = 0;                 // 0-2.
  std::optional<int> lianzhan;  // The current kill streak.
  int kills = 0;
  int assists = 0;
  int kill_honor = 0;
  int assist_honor = 0;
  int extra_honor = 0;
  int rob_shenshi_honor = 0;
  int free_reward_honor = 0;
  int64_t last_realive_here_timestamp = 0;  // Server time of the last revive on the spot.
  FIELDS(side, lianzhan, kills, assists, kill_honor, assist_honor, extra_honor, rob_shenshi_honor,
         free_reward_honor, last_realive_here_timestamp)
};

struct SCQunXianLuanDouUserInfo {
  static constexpr MessageType kType = MessageBlock::kThreeSideMelee + 51;
  QunXianLuanDouUserRecord data;
  FIELDS(data)
};

struct QunXianLuanDouRankRow {
  int index = 0;  // Place in the ranking, from 0.
  std::string name;
  int score = 0;
  FIELDS(index, name, score)
};

struct QunXianLuanDouRankRecord {
  std::vector<QunXianLuanDouRankRow> rank_list;  // Best first.
  FIELDS(rank_list)
};

struct SCQunXianLuanDouRankInfo {
  static constexpr MessageType kType = MessageBlock::kThreeSideMelee + 52;
  QunXianLuanDouRankRecord data;
  FIELDS(data)
};

struct QunXianLuanDouSideScore {
  int side = 0;
  int score = 0;
  FIELDS(side, score)
};

struct QunXianLuanDouSideRecord {
  std::vector<QunXianLuanDouSideScore> scores;  // One per side, in no order.
  FIELDS(scores)
};

struct SCQunXianLuanDouSideInfo {
  static constexpr MessageType kType = MessageBlock::kThreeSideMelee + 53;
  QunXianLuanDouSideRecord data;
  FIELDS(data)
};

// Where the relic is and who holds it.
struct SCQunXianLuanDouShenShiStatus {
  static constexpr MessageType kType = MessageBlock::kThreeSideMelee + 54;
  int owner_obj_id = 0;  // 0 while it lies on the ground.
  int pos_x = 0;
  int pos_y = 0;
  FIELDS(owner_obj_id, pos_x, pos_y)
};

// A role's kill streak changed; its side stays.
struct SCQunxianluandouLianzhanChange {
  static constexpr MessageType kType = MessageBlock::kThreeSideMelee + 55;
  int obj_id = 0;
  int lianzhan = 0;
  FIELDS(obj_id, lianzhan)
};

}  // namespace corvanth
