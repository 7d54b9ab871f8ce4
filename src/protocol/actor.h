#pragma once

#include "protocol/message.h"

// How characters move, and what can befall them.

// How far a charge may reach, in tiles.
namespace corvanth::COMMON_CONSTS {

inline constexpr int CHONGFENG_MIN_DIS = 6;
inline constexpr int CHONGFENG_MAX_DIS = 14;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

// Bits of a character's 64-bit buff mark.
namespace BUFF_TYPE {
inline constexpr int XUANYUN = 1;   // Stunned: it can neither move nor attack.
inline constexpr int DINGSHEN = 2;  // Rooted: it cannot move.
inline constexpr int CHENMO = 3;    // Silenced: it can only use its default skill.
inline constexpr int BIAN_XING = 4;
inline constexpr int BIANXING_FOOL = 5;
inline constexpr int HUDUN = 6;  // Shielded.
inline constexpr int EBT_ROLE_SKILL115_BUFF = 11;
inline constexpr int EBT_ROLE_SKILL125_BUFF = 12;
inline constexpr int EBT_ROLE_SKILL135_BUFF = 13;
inline constexpr int EBT_ROLE_SKILL145_BUFF = 14;
}  // namespace BUFF_TYPE

// The kind of a hit.
namespace FIGHT_TYPE {
inline constexpr int NORMAL = 0;
inline constexpr int BAOJI = 1;   // Critical.
inline constexpr int SHANBI = 2;  // Dodged.
inline constexpr int HUDUN = 3;   // Taken by a shield.
inline constexpr int SOULBOY = 4;
inline constexpr int FABAO = 5;  // A magic treasure's strike.
}  // namespace FIGHT_TYPE

struct CSSetMoveMode {
  static constexpr MessageType kType = MessageBlock::kScene + 90;
  int move_mode = 0;
  int pos_x = 0;  // Where the last jump was aimed.
  int pos_y = 0;
  int move_mode_param = 0;  // The jump's action, 1 to 3.
  FIELDS(move_mode, pos_x, pos_y, move_mode_param)
};

// In world pixels and seconds.
struct CSJumpProcessChange {
  static constexpr MessageType kType = MessageBlock::kScene + 91;
  double jumping_height = 0;
  double jump_speed = 0;
  double jump_aspeed = 0;  // Negative while rising.
  double jump_move_speed = 0;
  FIELDS(jumping_height, jump_speed, jump_aspeed, jump_move_speed)
};

// Asks to charge at an object. The answer is a skill position reset of the charge kind.
struct CSChongfengReq {
  static constexpr MessageType kType = MessageBlock::kScene + 92;
  int target_obj_id = 0;
  FIELDS(target_obj_id)
};

}  // namespace corvanth
