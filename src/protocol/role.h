/*
 * Defines the role messages as plain structs, each with its own number in the kRole block and a
 * FIELDS list of its members. Requests and server messages share one run of offsets, 1 to 40, each
 * used once, so a new message needs a free one: ProtocolPool::Register refuses a second class with
 * a taken number. Messages with an obj_id say which object they concern; those that carry just a
 * counter name no role.
 */
#pragma once

#include "protocol/message.h"
#include "protocol/role_vo.h"

// The main role's record, money and counters, and changes to the roles in view.

namespace corvanth {

// Asks for everything about the main role. Features push their state after the reply.
struct CSAllInfoReq {
  static constexpr MessageType kType = MessageBlock::kRole + 1;
  FIELDS()
};

// The place in the scene is not taken from this record, but from the scene's own entry message.
struct SCRoleInfoAck {
  static constexpr MessageType kType = MessageBlock::kRole + 2;
  RoleVo attr_t;
  FIELDS(attr_t)
};

// RoleAttrTypes pairs the same attr_type numbers with members of RoleVo, so a value from here can
// be matched to its place in the record.
struct RoleAttrPair {
  int attr_type = 0;  // One of the attribute types of GameEnum.
  int64_t attr_value = 0;
  FIELDS(attr_type, attr_value)
};

struct SCRoleAttributeValue {
  static constexpr MessageType kType = MessageBlock::kRole + 3;
  int obj_id = 0;
  std::vector<RoleAttrPair> attr_pair_list;
  FIELDS(obj_id, attr_pair_list)
};

// The new balances.
struct SCMoneyChange {
  static constexpr MessageType kType = MessageBlock::kRole + 4;
  int64_t gold = 0;
  int64_t bind_gold = 0;
  int64_t coin = 0;
  int64_t bind_coin = 0;
  FIELDS(gold, bind_gold, coin, bind_coin)
};

struct SCAllMoney {
  static constexpr MessageType kType = MessageBlock::kRole + 5;
  int64_t xinghun = 0;
  int64_t longhun = 0;
  int64_t history_longhun = 0;
  int64_t pet_exp = 0;
  int64_t shitu_exp = 0;
  int64_t day_longhun = 0;
  FIELDS(xinghun, longhun, history_longhun, pet_exp, shitu_exp, day_longhun)
};

// Values count from 0 in this order, from XINHUN 0 to DAY_LONGHUN 5, so an insertion would
// renumber those after it. The order is that of SCAllMoney's members, with place 1 called BANGGONG
// here and longhun there.
enum class MONEY_TYTE { XINHUN, BANGGONG, HISTORY_LONGHUN, PET_EXP, SHITU_EXP, DAY_LONGHUN };

// Reports one kind of money with both its values, so a receiver can show the gain without
// remembering the old balance: 100 to 130 is a gain of 30. SCMoneyChange, one letter shorter, is
// another message and carries four balances with no old values.
struct SCMoneyChanges {
  static constexpr MessageType kType = MessageBlock::kRole + 6;
  MONEY_TYTE money_type = MONEY_TYTE::XINHUN;
  int64_t old_value = 0;
  int64_t new_value = 0;
  FIELDS(money_type, old_value, new_value)
};

enum class EXP_ADD_REASON { EXP_ADD_REASON_OTHER, EXP_ADD_REASON_KILL_MONSTER };

// exp_add_per belongs to EXP_ADD_REASON_KILL_MONSTER; under the default reason there is no kill
// for it to describe.
struct SCChaExpChange {
  static constexpr MessageType kType = MessageBlock::kRole + 7;
  int64_t delta = 0;
  EXP_ADD_REASON reason = EXP_ADD_REASON::EXP_ADD_REASON_OTHER;
  int64_t exp = 0;
  int exp_add_per = 0;  // The bonus of a kill, in percent.
  FIELDS(delta, reason, exp, exp_add_per)
};

struct SCLevelChange {
  static constexpr MessageType kType = MessageBlock::kRole + 8;
  int obj_id = 0;
  int level = 0;
  int64_t exp = 0;
  int64_t max_exp = 0;
  FIELDS(obj_id, level, exp, max_exp)
};

// Brings the new max_hp along with the profession, where SCChangeProfResult brings the sex
// instead.
struct SCRoleChangeProf {
  static constexpr MessageType kType = MessageBlock::kRole + 9;
  int obj_id = 0;
  int prof = 0;
  int64_t max_hp = 0;
  FIELDS(obj_id, prof, max_hp)
};

// Where combat power comes from. Tables and the server name these by number (helper_auto measures
// equipment with 3), so a new one goes at the end.
enum class CapabilityType {
  // The others count on from this 1, which makes kEquipment 3 and kOther 19. An entry added after
  // kOther becomes 20 and moves none of them.
  kBase = 1,
  kTalent,
  kEquipment,
  kTitle,
  kPrestige,
  kSoul,
  kDragonSoul,
  kSeal,
  kSkill,
  kForge,
  kAppearance,
  kMount,
  kAdvance,
  kMeridian,
  kRune,
  kGuild,
  kMarriage,
  kAchievement,
  kOther
};

// The map holds at most one amount for each source, in the order of the CapabilityType numbers.
// capability is a value of its own, and nothing here computes it from the list.
struct SCCapabilityChange {
  static constexpr MessageType kType = MessageBlock::kRole + 10;
  std::map<CapabilityType, int64_t> capability_list;
  int64_t capability = 0;
  FIELDS(capability_list, capability)
};

struct SCRoleXianhun {
  static constexpr MessageType kType = MessageBlock::kRole + 11;
  int64_t xianhun = 0;
  FIELDS(xianhun)
};

struct SCRoleYuanli {
  static constexpr MessageType kType = MessageBlock::kRole + 12;
  int64_t yuanli = 0;
  FIELDS(yuanli)
};

struct SCRoleNuqi {
  static constexpr MessageType kType = MessageBlock::kRole + 13;
  int nuqi = 0;
  FIELDS(nuqi)
};

struct SCNvWaShi {
  static constexpr MessageType kType = MessageBlock::kRole + 14;
  int64_t nv_wa_shi = 0;
  FIELDS(nv_wa_shi)
};

struct SCRoleHunli {
  static constexpr MessageType kType = MessageBlock::kRole + 15;
  int64_t hunli = 0;
  FIELDS(hunli)
};

struct SCRoleLingJing {
  static constexpr MessageType kType = MessageBlock::kRole + 16;
  int64_t lingjing = 0;
  FIELDS(lingjing)
};

struct SCRoleChengJiu {
  static constexpr MessageType kType = MessageBlock::kRole + 17;
  int64_t chengjiu = 0;
  FIELDS(chengjiu)
};

struct SCRoleGongxun {
  static constexpr MessageType kType = MessageBlock::kRole + 18;
  int64_t gongxun = 0;
  int64_t detal_gongxun = 0;
  FIELDS(gongxun, detal_gongxun)
};

struct SCRoleDayRevivalTimes {
  static constexpr MessageType kType = MessageBlock::kRole + 19;
  int day_revival_times = 0;
  FIELDS(day_revival_times)
};

struct SCBattleFieldHonorChange {
  static constexpr MessageType kType = MessageBlock::kRole + 20;
  int64_t honor = 0;
  int64_t delta_honor = 0;
  FIELDS(honor, delta_honor)
};

struct SCRoleShengwang {
  static constexpr MessageType kType = MessageBlock::kRole + 21;
  int64_t shengwang = 0;
  FIELDS(shengwang)
};

// Has no members, so the sender cannot ask for kOwn or kTeam alone. In SCRoleExpExtraPer,
// exp_extra_type tells which of the two a percentage is.
struct CSGetExpExtraPer {
  static constexpr MessageType kType = MessageBlock::kRole + 22;
  FIELDS()
};

enum class ExpExtraType { kOwn, kTeam };

struct SCRoleExpExtraPer {
  static constexpr MessageType kType = MessageBlock::kRole + 23;
  ExpExtraType exp_extra_type = ExpExtraType::kOwn;
  int exp_extra_per = 0;
  FIELDS(exp_extra_type, exp_extra_per)
};

// Names the role by its 64-bit role_id and not by an obj_id, so the two kinds of number must not
// be compared.
struct SCOtherUserOnlineStatus {
  static constexpr MessageType kType = MessageBlock::kRole + 24;
  int64_t role_id = 0;
  bool is_online = false;
  FIELDS(role_id, is_online)
};

struct SCRoleNameColorChange {
  static constexpr MessageType kType = MessageBlock::kRole + 25;
  int obj_id = 0;
  int name_color = 0;
  FIELDS(obj_id, name_color)
};

// Unlike SCRoleNameColorChange it has no obj_id, so it cannot tell of another role in view.
struct SCRoleEvilChange {
  static constexpr MessageType kType = MessageBlock::kRole + 26;
  int evil = 0;
  FIELDS(evil)
};

// Who holds the right to a boss's drops.
struct SCRoleOwnBossInfoChange {
  static constexpr MessageType kType = MessageBlock::kRole + 27;
  int monster_obj_id = 0;
  // A list, since several objects can hold the right at once; an empty one names no owner.
  std::vector<int> owner_obj_id_list;
  FIELDS(monster_obj_id, owner_obj_id_list)
};

struct CSRoleResetName {
  static constexpr MessageType kType = MessageBlock::kRole + 28;
  int is_item_reset = 0;
  std::string new_name;
  FIELDS(is_item_reset, new_name)
};

// The guild is named by guild_id, while CSRoleResetName has no id and so leaves the role to be
// known from the sender.
struct CSGuildResetName {
  static constexpr MessageType kType = MessageBlock::kRole + 29;
  int guild_id = 0;
  std::string new_name;
  FIELDS(guild_id, new_name)
};

struct SCRoleResetName {
  static constexpr MessageType kType = MessageBlock::kRole + 30;
  int obj_id = 0;
  std::string game_name;
  FIELDS(obj_id, game_name)
};

// Asks for a rebirth.
struct CSRoleZhuanSheng {
  static constexpr MessageType kType = MessageBlock::kRole + 31;
  FIELDS()
};

// Counts from 1, which leaves 0 free to mean that no operation was chosen.
enum class COMMON_OPERATE_TYPE {
  COT_JINGHUA_HUSONG_COMMIT_OPE = 1,
  COT_TEAM_EQUIP_INFO,
  COT_YUANGU_XIANDIAN_FB_INFO_REQ,
  COT_ZHUSHENTA_FB_INFO_REQ
};

struct CSReqCommonOpreate {
  static constexpr MessageType kType = MessageBlock::kRole + 32;
  // The empty braces give 0, which is none of the listed operations, so the sender must set this.
  // The four parameters have no meaning of their own here; they depend on the operation.
  COMMON_OPERATE_TYPE operate_type = {};
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  int param4 = 0;
  FIELDS(operate_type, param1, param2, param3, param4)
};

// Numbered apart from COMMON_OPERATE_TYPE: 2 is SCIT_RAND_ACT_ZHUANFU_INFO here but
// COT_TEAM_EQUIP_INFO there, so a number from one must not be read as the other.
enum class SC_COMMON_INFO_TYPE {
  SCIT_JINGHUA_HUSONG_INFO = 1,
  SCIT_RAND_ACT_ZHUANFU_INFO,
  SCIT_ZHUANZHI_TIANMING_INFO,
  SCIT_ZHUANZHI_CANGLONG_INFO
};

struct SCCommonInfo {
  static constexpr MessageType kType = MessageBlock::kRole + 33;
  // Starts as 0, which matches no listed kind. Read it before the parameters, since it decides
  // what they stand for.
  SC_COMMON_INFO_TYPE info_type = {};
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  int param4 = 0;
  FIELDS(info_type, param1, param2, param3, param4)
};

struct CSSeekRoleWhere {
  static constexpr MessageType kType = MessageBlock::kRole + 34;
  std::string seek_name;
  FIELDS(seek_name)
};

// Does not repeat the seek_name of CSSeekRoleWhere, so whoever asks has to remember which player
// was meant. Check scene_id before using the position, which means nothing for a player who is
// offline.
struct SCSeekRoleInfo {
  static constexpr MessageType kType = MessageBlock::kRole + 35;
  int scene_id = 0;  // 0 or less when the player is offline.
  int pos_x = 0;
  int pos_y = 0;
  FIELDS(scene_id, pos_x, pos_y)
};

struct SCShuxingdanInfo {
  static constexpr MessageType kType = MessageBlock::kRole + 36;
  FIELDS()
};

// Both keys are 0 for the default picture.
struct CSSetAvatarTimeStamp {
  static constexpr MessageType kType = MessageBlock::kRole + 37;
  int64_t avatar_key_big = 0;
  int64_t avatar_key_small = 0;
  FIELDS(avatar_key_big, avatar_key_small)
};

struct SCRoleDayFirstLogin {
  static constexpr MessageType kType = MessageBlock::kRole + 38;
  int day_first_login_flag = 0;
  FIELDS(day_first_login_flag)
};

// Hit points regained.
struct SCRoleRecover {
  static constexpr MessageType kType = MessageBlock::kRole + 39;
  int64_t recover_value = 0;
  FIELDS(recover_value)
};

// Both parameters travel together, so a receiver gets the pair for obj_id whole and need not merge
// it with an earlier one.
struct SCSpecialParamChange {
  static constexpr MessageType kType = MessageBlock::kRole + 40;
  int obj_id = 0;
  int special_param1 = 0;
  int special_param2 = 0;
  FIELDS(obj_id, special_param1, special_param2)
};

}  // namespace corvanth
