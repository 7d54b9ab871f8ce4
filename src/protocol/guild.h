#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/guild_records.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The guild's membership and information: founding, applying and approving, invitations,
// leaving, kicking out, dismissing, posts, impeachment, the notice, guild mail, the recruit call,
// the join settings, the lists that describe guilds and their members, and merging two guilds.
// The entries of the lists are in guild_records.h.

namespace corvanth {

// ---- Requests -----------------------------------------------------------------------------------

// create_guild_type: 1 pays with coin, 2 with the founding token at knapsack_index.
struct CSCreateGuild {
  static constexpr MessageType kType = MessageBlock::kGuild + 1;
  std::string guild_name;
  int create_guild_type = 0;
  int knapsack_index = 0;
  std::string guild_notice;
  FIELDS(guild_name, create_guild_type, knapsack_index, guild_notice)
};

// The server dismisses the sender's own guild, whatever id is named.
struct CSDismissGuild {
  static constexpr MessageType kType = MessageBlock::kGuild + 2;
  int guild_id = 0;
  FIELDS(guild_id)
};

struct CSApplyForJoinGuild {
  static constexpr MessageType kType = MessageBlock::kGuild + 3;
  int guild_id = 0;
  FIELDS(guild_id)
};

// Handing over the leadership sends post 4.
struct CSAppointGuild {
  static constexpr MessageType kType = MessageBlock::kGuild + 4;
  int guild_id = 0;
  int64_t beappoint_uid = 0;
  int post = 0;
  FIELDS(guild_id, beappoint_uid, post)
};

// result: 0 accepts, 1 refuses every applicant listed.
struct CSApplyForJoinGuildAck {
  static constexpr MessageType kType = MessageBlock::kGuild + 5;
  int guild_id = 0;
  int result = 0;
  int count = 0;
  std::vector<int64_t> list;
  FIELDS(guild_id, result, count, list)
};

struct CSQuitGuild {
  static constexpr MessageType kType = MessageBlock::kGuild + 6;
  int guild_id = 0;
  FIELDS(guild_id)
};

struct CSKickoutGuild {
  static constexpr MessageType kType = MessageBlock::kGuild + 7;
  int guild_id = 0;
  int bekicker_count = 0;
  std::vector<int64_t> list;
  FIELDS(guild_id, bekicker_count, list)
};

// The notice has passed the chat filter before it is sent.
struct CSGuildChangeNotice {
  static constexpr MessageType kType = MessageBlock::kGuild + 8;
  int guild_id = 0;
  std::string notice;
  FIELDS(guild_id, notice)
};

// Mail to every member. contenttxt_len is the text's length in bytes.
struct CSGuildMailAll {
  static constexpr MessageType kType = MessageBlock::kGuild + 9;
  int guild_id = 0;
  std::string subject;
  int contenttxt_len = 0;
  std::string contenttxt;
  FIELDS(guild_id, subject, contenttxt_len, contenttxt)
};

// guild_info_type is a GUILD_INFO_TYPE value; each kind has its own answer.
struct CSGetGuildInfo {
  static constexpr MessageType kType = MessageBlock::kGuild + 10;
  int guild_info_type = 0;
  int guild_id = 0;
  FIELDS(guild_info_type, guild_id)
};

// Impeaches the leader with the item at knapsack_index.
struct CSGuildDelate {
  static constexpr MessageType kType = MessageBlock::kGuild + 11;
  int guild_id = 0;
  int knapsack_index = 0;
  FIELDS(guild_id, knapsack_index)
};

// The join mode, a GUILD_SETTING_MODEL value, and the thresholds of automatic acceptance.
struct CSApplyforSetup {
  static constexpr MessageType kType = MessageBlock::kGuild + 12;
  int guild_id = 0;
  int applyfor_setup = 0;
  int64_t need_capability = 0;
  int need_level = 0;
  FIELDS(guild_id, applyfor_setup, need_capability, need_level)
};

// The recruit call, posted with its text.
struct CSGuildCallIn {
  static constexpr MessageType kType = MessageBlock::kGuild + 13;
  int guild_id = 0;
  std::string content;
  FIELDS(guild_id, content)
};

struct CSGuildCheckCanDelate {
  static constexpr MessageType kType = MessageBlock::kGuild + 14;
  int guild_id = 0;
  FIELDS(guild_id)
};

struct CSInviteGuild {
  static constexpr MessageType kType = MessageBlock::kGuild + 15;
  int guild_id = 0;
  int64_t beinvite_uid = 0;
  FIELDS(guild_id, beinvite_uid)
};

// result: 0 accepts the invitation, 1 refuses it.
struct CSInviteGuildAck {
  static constexpr MessageType kType = MessageBlock::kGuild + 16;
  int guild_id = 0;
  int64_t invite_uid = 0;
  int result = 0;
  FIELDS(guild_id, invite_uid, result)
};

// ---- Pushes and answers -------------------------------------------------------------------------

// A role in view joined, left or changed post; the one road by which membership changes.
struct SCRoleGuildInfoChange {
  static constexpr MessageType kType = MessageBlock::kGuild + 17;
  int obj_id = 0;
  int guild_id = 0;
  int guild_post = 0;
  std::string guild_name;
  int64_t guild_gongxian = 0;  // Spendable.
  int64_t guild_total_gongxian = 0;
  int64_t guild_exp = 0;
  int64_t guild_money = 0;
  int guild_level = 0;
  FIELDS(obj_id, guild_id, guild_post, guild_name, guild_gongxian, guild_total_gongxian, guild_exp,
         guild_money, guild_level)
};

// ret 0 is success.
struct SCCreateGuild {
  static constexpr MessageType kType = MessageBlock::kGuild + 18;
  int ret = 0;
  int guild_id = 0;
  std::string guild_name;
  FIELDS(ret, guild_id, guild_name)
};

struct SCApplyForJoinGuild {
  static constexpr MessageType kType = MessageBlock::kGuild + 19;
  int ret = 0;
  FIELDS(ret)
};

// notify_type is a GUILD_NOTIFY_TYPE value.
struct SCNotifyGuildSuper {
  static constexpr MessageType kType = MessageBlock::kGuild + 20;
  int notify_type = 0;
  FIELDS(notify_type)
};

struct SCQuitGuild {
  static constexpr MessageType kType = MessageBlock::kGuild + 21;
  int ret = 0;
  FIELDS(ret)
};

struct SCKickoutGuild {
  static constexpr MessageType kType = MessageBlock::kGuild + 22;
  int ret = 0;
  FIELDS(ret)
};

struct SCAppointGuild {
  static constexpr MessageType kType = MessageBlock::kGuild + 23;
  int ret = 0;
  int post = 0;
  FIELDS(ret, post)
};

struct SCChangeNotice {
  static constexpr MessageType kType = MessageBlock::kGuild + 24;
  int ret = 0;
  int guild_id = 0;
  FIELDS(ret, guild_id)
};

struct SCGuildMailAll {
  static constexpr MessageType kType = MessageBlock::kGuild + 25;
  int ret = 0;
  FIELDS(ret)
};

// One guild's information: the own guild's or another that was asked for.
struct SCGuildBaseInfo {
  static constexpr MessageType kType = MessageBlock::kGuild + 26;
  int guild_id = 0;
  std::string guild_name;
  int guild_level = 0;
  int64_t guild_exp = 0;
  int64_t guild_max_exp = 0;
  int cur_member_count = 0;
  int max_member_count = 0;
  int64_t tuanzhang_uid = 0;
  std::string tuanzhang_name;
  int64_t create_time = 0;  // Server seconds.
  int camp = 0;
  int vip_level = 0;
  int applyfor_setup = 0;
  std::string guild_notice;
  int auto_kickout_setup = 0;
  int64_t applyfor_need_capability = 0;
  int applyfor_need_level = 0;
  int callin_times = 0;
  int my_lucky_color = 0;
  int64_t guild_money = 0;
  int active_degree = 0;
  std::vector<int> hall_level_list;  // By hall type, from type 1.
  std::vector<int> stuff_list;
  FIELDS(guild_id, guild_name, guild_level, guild_exp, guild_max_exp, cur_member_count,
         max_member_count, tuanzhang_uid, tuanzhang_name, create_time, camp, vip_level,
         applyfor_setup, guild_notice, auto_kickout_setup, applyfor_need_capability,
         applyfor_need_level, callin_times, my_lucky_color, guild_money, active_degree,
         hall_level_list, stuff_list)
};

struct SCAllGuildBaseInfo {
  static constexpr MessageType kType = MessageBlock::kGuild + 27;
  int is_first = 0;
  int count = 0;
  std::vector<GuildListEntry> info_list;
  FIELDS(is_first, count, info_list)
};

struct SCGuildGetApplyForList {
  static constexpr MessageType kType = MessageBlock::kGuild + 28;
  int count = 0;
  std::vector<GuildApplyForEntry> apply_list;
  FIELDS(count, apply_list)
};

struct SCGuildEventList {
  static constexpr MessageType kType = MessageBlock::kGuild + 29;
  int count = 0;
  std::vector<GuildEventEntry> event_list;
  FIELDS(count, event_list)
};

struct SCGuildMemberList {
  static constexpr MessageType kType = MessageBlock::kGuild + 30;
  int count = 0;
  std::vector<GuildMemberEntry> member_list;
  FIELDS(count, member_list)
};

// result 1: the guild refused the application.
struct SCApplyForJoinGuildAck {
  static constexpr MessageType kType = MessageBlock::kGuild + 31;
  int result = 0;
  std::string guild_name;
  FIELDS(result, guild_name)
};

// can_delate 1: the leader may be impeached.
struct SCGuildCheckCanDelateAck {
  static constexpr MessageType kType = MessageBlock::kGuild + 32;
  int can_delate = 0;
  FIELDS(can_delate)
};

// opera_type is a GUILD_OPERA_TYPE value.
struct SCGuildOperaSucc {
  static constexpr MessageType kType = MessageBlock::kGuild + 33;
  int opera_type = 0;
  FIELDS(opera_type)
};

// Someone invites the player into their guild.
struct SCInviteNotify {
  static constexpr MessageType kType = MessageBlock::kGuild + 34;
  int guild_id = 0;
  int64_t invite_uid = 0;
  std::string invite_name;
  std::string guild_name;
  FIELDS(guild_id, invite_uid, invite_name, guild_name)
};

struct SCGuildResetName {
  static constexpr MessageType kType = MessageBlock::kGuild + 35;
  int guild_id = 0;
  std::string new_name;
  FIELDS(guild_id, new_name)
};

// ---- Merging two guilds -------------------------------------------------------------------------

// Asks the leader of the target guild to merge with the sender's guild.
struct CSGuildCombineReq {
  static constexpr MessageType kType = MessageBlock::kGuild + 36;
  int target_guild_id = 0;
  FIELDS(target_guild_id)
};

// The target leader's answer. is_agree: 1 agrees, 0 refuses.
struct CSGuildCombineAck {
  static constexpr MessageType kType = MessageBlock::kGuild + 37;
  int target_guild_id = 0;
  int is_agree = 0;
  int reserve_sh = 0;
  FIELDS(target_guild_id, is_agree, reserve_sh)
};

// Another guild asks the player's guild to merge.
struct SCGuildCombineReq {
  static constexpr MessageType kType = MessageBlock::kGuild + 38;
  int target_guild_id = 0;
  std::string target_guild_name;
  FIELDS(target_guild_id, target_guild_name)
};

// ---- Asked from the information page --------------------------------------------------------

// Donations and the guild-wide inspire buff.
namespace GUILD_CONTRIBUTE_TYPE {
inline constexpr int ITEM = 1;  // Construction tokens.
inline constexpr int GOLD = 2;
}  // namespace GUILD_CONTRIBUTE_TYPE

namespace GUILD_BUILD_OPERA_TYPE {
inline constexpr int GUILD_DEVELOP_CONTRIBUTE = 0;
inline constexpr int GUILD_DEVELOP_OPENGUWU = 1;
}  // namespace GUILD_BUILD_OPERA_TYPE

struct CSGuildDevelopOperate {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 1;
  int operate_type = GUILD_BUILD_OPERA_TYPE::GUILD_DEVELOP_CONTRIBUTE;
  int param1 = 0;      // A donation's kind.
  int64_t param2 = 0;  // Its amount: tokens, or gold.
  int param3 = 0;
  FIELDS(operate_type, param1, param2, param3)
};

// A donation went in; the member earned this much contribution.
struct SCAddGuildExpSucc {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 2;
  int64_t add_gongxian = 0;
  FIELDS(add_gongxian)
};

// The guild call: every member is asked to come to the caller's place.
namespace GUILD_CALL_OPERA_TYPE {
inline constexpr int GUILD_CALL_CALL = 0;
}  // namespace GUILD_CALL_OPERA_TYPE

struct CSGuildCallOperate {
  static constexpr MessageType kType = MessageBlock::kGuildRedPocket + 1;
  int operate = GUILD_CALL_OPERA_TYPE::GUILD_CALL_CALL;
  FIELDS(operate)
};

}  // namespace corvanth
