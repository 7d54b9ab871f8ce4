#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/guild_records.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The guild's economy and its members' favours: the warehouse and its score, the exchange counts,
// the day's and the territory's welfare, hall upgrades, the emblem, the territory stars, the
// members' fortune with blessings, and finishing every guild task at once. Donations and the
// inspire buff travel in guild.h.

namespace corvanth {

// The numbers are the server's.
namespace GUILD_STORGE_OPERATE {
inline constexpr int GUILD_STORGE_OPERATE_REQ_INFO = 0;
inline constexpr int GUILD_STORGE_OPERATE_PUTON_ITEM = 1;  // param1 the bag index, param2 count.
inline constexpr int GUILD_STORGE_OPERATE_TAKE_ITEM = 2;   // param1 the warehouse cell, param2
                                                           // the item id, param3 the count.
}  // namespace GUILD_STORGE_OPERATE

namespace XIANSHU_OPERA_TYPE {
inline constexpr int XIANSHU_REQINFO = 0;
inline constexpr int XIANSHU_UPLEVEL = 1;
}  // namespace XIANSHU_OPERA_TYPE

namespace EQUIP_GRID_OPERATE {
inline constexpr int EQUIPGRID_OPERATE_TYPE_REQ_INFO = 0;
inline constexpr int EQUIPGRID_OPERATE_TYPE_LINGYU = 1;  // param1 the slot from 0, param2 colour.
}  // namespace EQUIP_GRID_OPERATE

// ---- Requests -----------------------------------------------------------------------------------

struct CSFinishAllGuildTask {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 3;
  FIELDS()
};

// The member's guild tasks of this week: how many were handed in. Sent on entering the game and
// after each change.
struct SCGuildTaskInfo {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 25;
  int commit_times = 0;
  FIELDS(commit_times)
};

// Takes a territory reward of the guild's siege rank; seq 0 is the leader's.
struct CSGuildLingdiReward {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 4;
  int seq = 0;
  FIELDS(seq)
};

// Takes today's guild welfare.
struct CSGuildDayReward {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 5;
  FIELDS()
};

// Known to the server; donations go through CSGuildDevelopOperate.
struct CSAddGuildExp {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 6;
  FIELDS()
};

// hall_type is a GUILD_HALL_TYPE value.
struct CSGuildUpLevel {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 7;
  int hall_type = 0;
  FIELDS(hall_type)
};

// Known to the server; the buff goes through CSGuildDevelopOperate.
struct CSGuildGetBuff {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 8;
  FIELDS()
};

// Buys an item of the guild exchange with contribution.
struct CSGuildExchange {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 9;
  int item_id = 0;
  int item_num = 0;
  FIELDS(item_id, item_num)
};

// operate_type is a GUILD_STORGE_OPERATE value.
struct CSGuildStorgeOperate {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 10;
  int operate_type = GUILD_STORGE_OPERATE::GUILD_STORGE_OPERATE_REQ_INFO;
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  int param4 = 0;
  FIELDS(operate_type, param1, param2, param3, param4)
};

// A warehouse cell and the item the sender saw in it; the server discards only what still matches.
struct GuildStorgeDiscardEntry {
  int storge_index = 0;
  int item_id = 0;
  FIELDS(storge_index, item_id)
};

struct CSGuildStorgeDiscardItem {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 11;
  int item_count = 0;
  std::vector<GuildStorgeDiscardEntry> item_list;
  FIELDS(item_count, item_list)
};

// operate is a XIANSHU_OPERA_TYPE value.
struct CSXianshuOperate {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 12;
  int operate = XIANSHU_OPERA_TYPE::XIANSHU_REQINFO;
  FIELDS(operate)
};

// operate is an EQUIP_GRID_OPERATE value.
struct CSLingyuOperate {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 13;
  int operate = EQUIP_GRID_OPERATE::EQUIPGRID_OPERATE_TYPE_REQ_INFO;
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  FIELDS(operate, param1, param2, param3)
};

// Blesses a member's fortune; 0 blesses whoever asked, as far as the day allows.
struct CSGuildZhuLuckyReq {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 14;
  int64_t be_zhufu_uid = 0;
  FIELDS(be_zhufu_uid)
};

struct CSGetAllGuildMemberLuckyInfo {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 15;
  FIELDS()
};

// Asks a member for a blessing; 0 asks every member.
struct CSInviteLuckyZhufu {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 16;
  int64_t invite_uid = 0;
  FIELDS(invite_uid)
};

// ---- Pushes and answers -------------------------------------------------------------------------

// How often the main role exchanged each item today, by item id.
struct SCExchangeInfo {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 17;
  std::map<int, int> exchange_t;
  FIELDS(exchange_t)
};

// The whole warehouse. The score is what the members' donations earned the guild.
struct SCGuildStorgeInfo {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 18;
  int open_grid_count = 0;
  std::vector<GuildStorgeCell> item_list;  // Each at its own index.
  int64_t guild_storage_score = 0;
  FIELDS(open_grid_count, item_list, guild_storage_score)
};

// One warehouse cell; an item id of 0 empties it.
struct SCGuildStorgeChange {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 19;
  GuildStorgeCell item_data;
  FIELDS(item_data)
};

// The main role's emblem level.
struct SCXianshuInfo {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 20;
  int xianshu_level = 0;
  FIELDS(xianshu_level)
};

// The territory stars: for each equipment slot from 0, a star level per colour from 0.
struct SCLingyuInfo {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 21;
  std::vector<std::vector<int>> starlevel_t;
  FIELDS(starlevel_t)
};

struct SCGuildLuckyInfo {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 22;
  int reason = 0;
  int member_count = 0;
  std::vector<GuildLuckyEntry> member_luckyinfo_list;
  FIELDS(reason, member_count, member_luckyinfo_list)
};

// A member asks the main role to bless their fortune.
struct SCInviteLuckyZhufu {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 23;
  int reason = 0;
  int member_count = 0;
  int64_t req_invite_uid = 0;
  std::string req_invite_name;
  FIELDS(reason, member_count, req_invite_uid, req_invite_name)
};

// Someone blessed the main role's fortune to a new colour.
struct SCGuildLuckyChangeNotice {
  static constexpr MessageType kType = MessageBlock::kGuildStorage + 24;
  std::string bless_name;
  int to_color = 0;
  FIELDS(bless_name, to_color)
};

}  // namespace corvanth
