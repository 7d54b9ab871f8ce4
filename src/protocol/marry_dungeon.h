#pragma once

#include <cstdint>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// ---- The couple dungeon ----

// The run of the couple dungeon the role stands in. `rand_num_list` holds the three marks, from
// place 0; `choose_end_timestamp` is when the mark choice ends, in server seconds.
struct SCQingyuanFBInfo {
  static constexpr MessageType kType = MessageBlock::kMarryDungeon + 1;
  int kill_monster_num = 0;
  int kill_boss_num = 0;
  int is_pass = 0;
  int is_finish = 0;
  int64_t choose_end_timestamp = 0;
  int is_choose_finish = 0;
  int is_same = 0;  // 1 when both chose the same mark.
  int64_t get_exp = 0;
  std::vector<int> rand_num_list;
  FIELDS(kill_monster_num, kill_boss_num, is_pass, is_finish, choose_end_timestamp,
         is_choose_finish, is_same, get_exp, rand_num_list)
};

// The mark chosen after a passed run; 0 for none.
struct CSQingYuanFBChooseInfo {
  static constexpr MessageType kType = MessageBlock::kMarryDungeon + 2;
  int choose_index = 0;
  FIELDS(choose_index)
};

// ---- The dice game ----

namespace COMMON_CONSTS {
inline constexpr int COUPLE_DIANCUN_DICE_MAX = 5;  // Dice in each row.
}  // namespace COMMON_CONSTS

namespace INVITE_LOVER_TYPE {
inline constexpr int INVITE = 0;   // Asks the lover into the game; to the lover, the invitation.
inline constexpr int PRESENT = 2;  // The sender is in the game.
inline constexpr int DECLINE = 3;  // The sender declines the invitation.
}  // namespace INVITE_LOVER_TYPE

namespace DIAN_CHUN_REQ_TYPE {
inline constexpr int THROW_OR_BUY = 0;  // param 1 throws, 0 buys a throw.
inline constexpr int CHANGE = 1;        // param 0 changes fate, n the die at place n.
inline constexpr int REMOVE_CD = 2;
}  // namespace DIAN_CHUN_REQ_TYPE

struct CSInviteLoverReq {
  static constexpr MessageType kType = MessageBlock::kMarryDungeon + 51;
  int type = 0;  // INVITE_LOVER_TYPE
  FIELDS(type)
};

struct CSDianChunReq {
  static constexpr MessageType kType = MessageBlock::kMarryDungeon + 52;
  int type = 0;  // DIAN_CHUN_REQ_TYPE
  int param = 0;
  FIELDS(type, param)
};

struct CSCoupleDianChunGetRewardReq {
  static constexpr MessageType kType = MessageBlock::kMarryDungeon + 53;
  FIELDS()
};

// The player leaves the dice game.
struct CSCoupleDianChunCloseReq {
  static constexpr MessageType kType = MessageBlock::kMarryDungeon + 54;
  FIELDS()
};

// The couple's dice. A row lists its dice in order, the die at place 1 first; a face is 1 to 6, 0
// for a die not thrown. The time stamps are server seconds.
struct SCCoupleDianChunInfo {
  static constexpr MessageType kType = MessageBlock::kMarryDungeon + 61;
  std::vector<int> self_dice_data;
  std::vector<int> qingyuan_dice_data;
  int qingyuan_dianchun_flage = 0;  // 1 once the partner has thrown.
  int64_t couple_dianchun_changelife_time_stamp = 0;
  int64_t couple_dianchun_cd_time_stamp = 0;
  int couple_dianchun_count = 0;
  int buy_couple_dianchun_count = 0;
  int reason = 0;       // 1 when a throw was bought.
  int64_t role_id = 0;  // Whose request brought it.
  FIELDS(self_dice_data, qingyuan_dice_data, qingyuan_dianchun_flage,
         couple_dianchun_changelife_time_stamp, couple_dianchun_cd_time_stamp,
         couple_dianchun_count, buy_couple_dianchun_count, reason, role_id)
};

struct SCCoupleDianChunGetRewardInfo {
  static constexpr MessageType kType = MessageBlock::kMarryDungeon + 62;
  int get_reward_flage = 0;  // 0 while a reward waits to be claimed.
  int double_reward = 0;     // 2 when the reward is doubled.
  FIELDS(get_reward_flage, double_reward)
};

// From the lover: INVITE_LOVER_TYPE.
struct SCInviteLoverInfo {
  static constexpr MessageType kType = MessageBlock::kMarryDungeon + 63;
  int type = 0;
  FIELDS(type)
};

// The partner left the dice game.
struct SCCoupleDianChunCloseInfo {
  static constexpr MessageType kType = MessageBlock::kMarryDungeon + 64;
  FIELDS()
};

}  // namespace corvanth
