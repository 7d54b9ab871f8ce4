/*
 * Declares the messages about doors, movement, picking, team positions and gathering, each a plain
 * struct with a type number and a field list. Objects are named by obj_id, while people who need
 * not be in view are named by role id. A move is asked for with CSObjMove and reported with
 * SCObjMove; the two reset messages give a tile outright instead of a direction and distance.
 * Gathering runs from a request through a start and a duration to a stop.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/scene_vo.h"

// Entering scenes, moving in them, gathering and picking. Positions and distances are tiles,
// directions radians, and speeds hundredths of a tile a second.

namespace corvanth {

namespace MOVE_MODE {
inline constexpr int MOVE_MODE_NORMAL = 0;
inline constexpr int MOVE_MODE_FLY = 1;
inline constexpr int MOVE_MODE_JUMP1 = 2;
inline constexpr int MOVE_MODE_JUMP2 = 3;
}  // namespace MOVE_MODE

namespace SKILL_RESET_POS_TYPE {
inline constexpr int SKILL_RESET_POS_TYPE_INVALID = 0;
inline constexpr int SKILL_RESET_POS_TYPE_CHONGFENG = 1;  // A charge.
inline constexpr int SKILL_RESET_POS_TYPE_KNOCK_BACK = 2;
}  // namespace SKILL_RESET_POS_TYPE

struct SCEnterScene {
  // The offsets within a block must stay distinct, since the number is what tells messages apart:
  // this file uses 1 to 18 of kScene and 1 to 4 of kGather.
  static constexpr MessageType kType = MessageBlock::kScene + 1;
  int scene_id = 0;
  int scene_key = 0;  // Tells the copies of one scene apart.
  int obj_id = 0;
  int pos_x = 0;
  int pos_y = 0;
  int64_t hp = 0;
  int64_t max_hp = 0;
  FIELDS(scene_id, scene_key, obj_id, pos_x, pos_y, hp, max_hp)
};

struct CSTransportReq {
  static constexpr MessageType kType = MessageBlock::kScene + 2;
  int transport_index = 0;  // The door's id.
  FIELDS(transport_index)
};

// Carries no object id, unlike SCObjMove, which has to say who moved. The height goes up with the
// request but has no counterpart in SCObjMove.
struct CSObjMove {
  static constexpr MessageType kType = MessageBlock::kScene + 3;
  double dir = 0;
  int pos_x = 0;
  int pos_y = 0;
  double distance = 0;
  double height = 0;
  FIELDS(dir, pos_x, pos_y, distance, height)
};

// For the main role it is only the echo of its own request.
struct SCObjMove {
  static constexpr MessageType kType = MessageBlock::kScene + 4;
  int obj_id = 0;
  int pos_x = 0;
  int pos_y = 0;
  double dir = 0;
  double distance = 0;
  FIELDS(obj_id, pos_x, pos_y, dir, distance)
};

struct SCObjMoveMode {
  static constexpr MessageType kType = MessageBlock::kScene + 5;
  int obj_id = 0;
  // Takes the MOVE_MODE values but is a plain int, so a reader must cope with numbers outside 0 to
  // 3.
  int move_mode = 0;
  int move_mode_param = 0;
  FIELDS(obj_id, move_mode, move_mode_param)
};

// Puts the main role on a tile of the same scene.
struct SCResetPost {
  static constexpr MessageType kType = MessageBlock::kScene + 6;
  int pos_x = 0;
  int pos_y = 0;
  FIELDS(pos_x, pos_y)
};

// Names its object, so unlike SCResetPost it can shift something other than the main role.
struct SCSkillResetPos {
  static constexpr MessageType kType = MessageBlock::kScene + 7;
  int obj_id = 0;
  int skill_id = 0;
  int reset_pos_type = 0;
  int pos_x = 0;
  int pos_y = 0;
  FIELDS(obj_id, skill_id, reset_pos_type, pos_x, pos_y)
};

struct CSGetAllObjMoveInfoReq {
  static constexpr MessageType kType = MessageBlock::kScene + 8;
  // With no fields, the type number alone is the whole request.
  FIELDS()
};

struct SCAllObjMoveInfo {
  static constexpr MessageType kType = MessageBlock::kScene + 9;
  std::vector<MapMoveVo> obj_move_info_list;
  FIELDS(obj_move_info_list)
};

struct SCSceneMonsterDie {
  static constexpr MessageType kType = MessageBlock::kScene + 10;
  int obj_id = 0;
  FIELDS(obj_id)
};

struct CSPickItem {
  static constexpr MessageType kType = MessageBlock::kScene + 11;
  // These are object ids, not item ids: SCVisibleObjEnterFalling carries both, and two drops of
  // the same item differ only by object id.
  std::vector<int> item_objid_list;
  FIELDS(item_objid_list)
};

struct CSWorldEventObjTouch {
  static constexpr MessageType kType = MessageBlock::kScene + 12;
  int obj_id = 0;
  FIELDS(obj_id)
};

// Keyed by role_id, so an entry can be matched to a member who has no object in view. It holds no
// scene id, so the tile alone does not tell which scene it is in.
struct TeamMemberPos {
  int64_t role_id = 0;
  std::string role_name;
  int pos_x = 0;
  int pos_y = 0;
  FIELDS(role_id, role_name, pos_x, pos_y)
};

struct CSReqTeamMemberPos {
  static constexpr MessageType kType = MessageBlock::kScene + 13;
  FIELDS()
};

struct SCTeamMemberPosList {
  static constexpr MessageType kType = MessageBlock::kScene + 14;
  std::vector<TeamMemberPos> team_member_list;
  FIELDS(team_member_list)
};

struct CSMultiuserChallengeReqSideMemberPos {
  static constexpr MessageType kType = MessageBlock::kScene + 15;
  FIELDS()
};

// Same payload as SCTeamMemberPosList; the type number is what tells the two lists apart.
struct SCMultiuserChallengeTeamMemberPosList {
  static constexpr MessageType kType = MessageBlock::kScene + 16;
  std::vector<TeamMemberPos> team_member_list;
  FIELDS(team_member_list)
};

struct SCServerDebugMsg {
  static constexpr MessageType kType = MessageBlock::kScene + 17;
  std::string content;
  FIELDS(content)
};

// Type 0 ends the halo; after a divorce one of the two ids is 0.
struct SCQingyuanCoupleHaloTrigger {
  static constexpr MessageType kType = MessageBlock::kScene + 18;
  int64_t role1_uid = 0;
  int64_t role2_uid = 0;
  int halo_type = 0;
  FIELDS(role1_uid, role2_uid, halo_type)
};

struct CSStartGatherReq {
  static constexpr MessageType kType = MessageBlock::kGather + 1;
  int gather_obj_id = 0;
  // Starts at 1, so a request that sets just the object asks for a single gathering.
  int gather_count = 1;
  FIELDS(gather_obj_id, gather_count)
};

struct SCStartGather {
  static constexpr MessageType kType = MessageBlock::kGather + 2;
  int role_obj_id = 0;
  int gather_obj_id = 0;
  FIELDS(role_obj_id, gather_obj_id)
};

// Names neither role nor object, so the receiver has to tie it to a gathering it already knows of.
// A gather_time of 1500 is a second and a half.
struct SCStartGatherTimer {
  static constexpr MessageType kType = MessageBlock::kGather + 3;
  int gather_time = 0;  // Milliseconds.
  FIELDS(gather_time)
};

// Gives the role but not what it was gathering; whoever needs that must keep it from
// SCStartGather.
struct SCStopGather {
  static constexpr MessageType kType = MessageBlock::kGather + 4;
  int role_obj_id = 0;
  FIELDS(role_obj_id)
};

}  // namespace corvanth
