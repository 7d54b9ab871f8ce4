#pragma once

#include <cstdint>
#include <vector>

#include "protocol/actor.h"
#include "protocol/message.h"

// Casts, hits, status effects and revival. Places are logic tiles.

namespace corvanth {

// ---- Casts and hits ----

struct CSPerformSkillReq {
  static constexpr MessageType kType = MessageBlock::kFight + 1;
  int skill_index = 0;
  int pos_x = 0;  // Where it is aimed.
  int pos_y = 0;
  int target_id = 0;
  int is_specialskill = 0;
  int client_pos_x = 0;  // Where the caster stands.
  int client_pos_y = 0;
  FIELDS(skill_index, pos_x, pos_y, target_id, is_specialskill, client_pos_x, client_pos_y)
};

struct SCPerformSkill {
  static constexpr MessageType kType = MessageBlock::kFight + 2;
  int character = 0;
  int target = 0;
  int skill = 0;
  int duan_atk = 0;  // The stage of a combo.
  FIELDS(character, target, skill, duan_atk)
};

struct SCPerformAOESkill {
  static constexpr MessageType kType = MessageBlock::kFight + 3;
  int obj_id = 0;
  int aoe_reason = 0;  // 0 for a cast; otherwise only the skill's effects are played.
  int skill = 0;
  int duan_atk = 0;
  int pos_x = 0;
  int pos_y = 0;
  int target_count = 0;
  std::vector<int> target_objid_list = {};
  FIELDS(obj_id, aoe_reason, skill, duan_atk, pos_x, pos_y, target_count, target_objid_list)
};

struct SCObjChangeBlood {
  static constexpr MessageType kType = MessageBlock::kFight + 4;
  int obj_id = 0;
  int deliverer = -1;
  int fighttype = FIGHT_TYPE::NORMAL;
  int skill = 0;  // 0 for none.
  int duan_atk = 0;
  int64_t real_blood = 0;  // Negative for damage.
  int64_t blood = 0;       // The number to show.
  FIELDS(obj_id, deliverer, fighttype, skill, duan_atk, real_blood, blood)
};

// A shield has taken a hit.
struct SCHpStoreChangeBlood {
  static constexpr MessageType kType = MessageBlock::kFight + 5;
  int obj_id = 0;
  int64_t max_hp = 0;
  int64_t left_hp = 0;
  int64_t real_hurt = 0;
  FIELDS(obj_id, max_hp, left_hp, real_hurt)
};

struct SCFightSpecialFloat {
  static constexpr MessageType kType = MessageBlock::kFight + 6;
  int obj_id = 0;
  int float_value = 0;  // One of SPECIAL_FLOAT.
  FIELDS(obj_id, float_value)
};

// The words that float over a figure for SCFightSpecialFloat, numbered from 1.
namespace SPECIAL_FLOAT {
inline constexpr int IMMUNE = 1;
inline constexpr int STUNNED = 2;
inline constexpr int ROOTED = 3;
inline constexpr int SILENCED = 4;
inline constexpr int REFLECTED = 5;
}  // namespace SPECIAL_FLOAT

// Where the main role really is.
struct SCFixPos {
  static constexpr MessageType kType = MessageBlock::kFight + 7;
  int x = 0;
  int y = 0;
  FIELDS(x, y)
};

struct SCSkillTargetPos {
  static constexpr MessageType kType = MessageBlock::kFight + 8;
  int target_obj_id = 0;
  int pos_x = 0;
  int pos_y = 0;
  FIELDS(target_obj_id, pos_x, pos_y)
};

struct SCSkillPhase {
  static constexpr MessageType kType = MessageBlock::kFight + 9;
  int obj_id = 0;
  int phase = 0;
  FIELDS(obj_id, phase)
};

// ---- Buff marks, which show on the character ----

struct SCBuffMark {
  static constexpr MessageType kType = MessageBlock::kBuff + 1;
  int obj_id = 0;
  uint32_t buff_mark_high = 0;
  uint32_t buff_mark_low = 0;
  FIELDS(obj_id, buff_mark_high, buff_mark_low)
};

struct SCBuffAdd {
  static constexpr MessageType kType = MessageBlock::kBuff + 2;
  int obj_id = 0;
  int buff_type = 0;  // BUFF_TYPE
  FIELDS(obj_id, buff_type)
};

struct SCBuffRemove {
  static constexpr MessageType kType = MessageBlock::kBuff + 3;
  int obj_id = 0;
  int buff_type = 0;
  FIELDS(obj_id, buff_type)
};

// ---- Status effects, which show in the buff list ----

// What an effect does, to the server.
namespace FIGHT_EFFECT_TYPE {
inline constexpr int ATTRIBUTE = 1;
inline constexpr int MOVESPEED = 2;
inline constexpr int RECOVER = 3;
inline constexpr int STATE = 4;
}  // namespace FIGHT_EFFECT_TYPE

// What an effect is, to the player: its icon, and its row of buff_desc_auto. 0 is not shown.
namespace EFFECT_CLIENT_TYPE {
inline constexpr int ECT_SKILL_STUN = 1001;
inline constexpr int ECT_SKILL_BURN = 1002;
inline constexpr int ECT_SKILL_TAUNT = 1004;
inline constexpr int ECT_SKILL_RALLY = 1005;
inline constexpr int ECT_SKILL_TRANCE = 1006;
inline constexpr int ECT_ITEM_EXP1 = 2201;
inline constexpr int ECT_ITEM_EXP2 = 2202;
inline constexpr int ECT_ITEM_EXP3 = 2203;
inline constexpr int ECT_ITEM_YJ1 = 2301;
inline constexpr int ECT_ITEM_YJ2 = 2302;
inline constexpr int ECT_TEAM_INTIMACY_MIN = 4001;
inline constexpr int ECT_TEAM_INTIMACY_MAX = 4010;
inline constexpr int ECT_IMMORTAL_ONE = 5001;
inline constexpr int ECT_IMMORTAL_TWO = 5002;
inline constexpr int ECT_IMMORTAL_THREE = 5003;
inline constexpr int ECT_WORLDBOSS_RELIVE_TIRE = 6100;
inline constexpr int ECT_OTHER_SJJC = 9001;  // The world level's bonus to experience.
inline constexpr int ECT_OTHER_REVIVED = 9002;
}  // namespace EFFECT_CLIENT_TYPE

struct FightEffect {
  int effect_type = 0;
  int product_method = 0;
  int product_id = 0;
  // Counted from 1. The duration in milliseconds is the first; of a change of speed, the third.
  std::vector<int64_t> param_list = {};
  int unique_key = 0;
  int client_effect_type = 0;
  int merge_layer = 0;
  FIELDS(effect_type, product_method, product_id, param_list, unique_key, client_effect_type,
         merge_layer)
};

struct CSGetEffectListReq {
  static constexpr MessageType kType = MessageBlock::kBuff + 10;
  int target_obj_id = 0;
  FIELDS(target_obj_id)
};

struct SCEffectList {
  static constexpr MessageType kType = MessageBlock::kBuff + 11;
  int obj_id = 0;
  std::vector<FightEffect> effect_list = {};
  FIELDS(obj_id, effect_list)
};

struct SCEffectInfo {
  static constexpr MessageType kType = MessageBlock::kBuff + 12;
  int obj_id = 0;
  FightEffect effect = {};
  FIELDS(obj_id, effect)
};

// Always of the main role.
struct SCEffectRemove {
  static constexpr MessageType kType = MessageBlock::kBuff + 13;
  int effect_key = 0;
  FIELDS(effect_key)
};

// ---- Revival ----

enum class REALIVE_TYPE {
  BACK_HOME = 0,  // At the revive point, for nothing.
  HERE_ICON = 2,  // On the spot, for gold.
};

struct CSRoleReAliveReq {
  static constexpr MessageType kType = MessageBlock::kRevive + 1;
  REALIVE_TYPE realive_type = REALIVE_TYPE::BACK_HOME;
  int is_timeout_req = 0;
  int item_index = -1;
  FIELDS(realive_type, is_timeout_req, item_index)
};

struct SCRoleReAlive {
  static constexpr MessageType kType = MessageBlock::kRevive + 2;
  int obj_id = 0;
  int pos_x = 0;
  int pos_y = 0;
  FIELDS(obj_id, pos_x, pos_y)
};

}  // namespace corvanth
