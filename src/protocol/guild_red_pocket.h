#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Guild members in the field and the guild's red packets: calls for help, the leader's rally, the
// notice of a member's death, and the packets that members hand out and grab shares of.

namespace corvanth {

// ---- Records ------------------------------------------------------------------------------------

namespace GUILD_RED_POCKET_STATUS {
inline constexpr int UN_DISTRIBUTED = 1;  // Granted to its owner, not handed out yet.
inline constexpr int DISTRIBUTED = 2;     // Handed out; shares are left.
inline constexpr int DISTRIBUTE_OUT = 3;  // Every share taken.
}  // namespace GUILD_RED_POCKET_STATUS

namespace GUILD_RED_POCKET_OPERATE_TYPE {
inline constexpr int GUILD_RED_POCKET_OPERATE_INFO_LIST = 0;
inline constexpr int GUILD_RED_POCKET_OPERATE_GET_POCKET = 1;
inline constexpr int GUILD_RED_POCKET_OPERATE_DISTRIBUTE_INFO = 2;
// param1 is the number of shares.
inline constexpr int GUILD_RED_POCKET_OPERATE_DISTRIBUTE = 3;
}  // namespace GUILD_RED_POCKET_OPERATE_TYPE

// One packet. type and level select its row of the packet table.
struct GuildRedPocketEntry {
  int id = 0;
  int type = 0;
  int level = 0;
  int status = 0;    // A GUILD_RED_POCKET_STATUS value.
  int is_fetch = 0;  // 1 or more once the receiver has taken a share.
  int64_t owner_role_id = 0;
  std::string owner_role_name;
  int owner_prof = 0;
  int64_t create_timestamp = 0;  // Server seconds.
  int total_count = 0;           // Shares it was split into.
  int fetch_count = 0;           // Shares taken so far.
  FIELDS(id, type, level, status, is_fetch, owner_role_id, owner_role_name, owner_prof,
         create_timestamp, total_count, fetch_count)
};

// One share of a packet, and who took it.
struct GuildRedPocketShare {
  int64_t role_id = 0;
  int prof = 0;
  std::string role_name;
  int64_t gold_num = 0;  // Bound gold.
  FIELDS(role_id, prof, role_name, gold_num)
};

// ---- Requests -----------------------------------------------------------------------------------

// Calls the guild's members to rally.
struct CSGuildCallUpOperate {
  static constexpr MessageType kType = MessageBlock::kGuildRedPocket + 2;
  FIELDS()
};

// Asks the guild for help where the sender stands.
struct CSSendGuildSosReq {
  static constexpr MessageType kType = MessageBlock::kGuildRedPocket + 3;
  int sos_type = 0;
  FIELDS(sos_type)
};

// Back to the guild's station.
struct CSGuildBackToStation {
  static constexpr MessageType kType = MessageBlock::kGuildRedPocket + 4;
  int guild_id = 0;
  FIELDS(guild_id)
};

struct CSGuildRedPocketOperate {
  static constexpr MessageType kType = MessageBlock::kGuildRedPocket + 5;
  int operate_type = GUILD_RED_POCKET_OPERATE_TYPE::GUILD_RED_POCKET_OPERATE_INFO_LIST;
  int red_pocket_id = 0;
  int param1 = 0;
  FIELDS(operate_type, red_pocket_id, param1)
};

// ---- Pushes -------------------------------------------------------------------------------------

// A member asks for help at a place, in logic tiles.
struct SCGuildMemberSos {
  static constexpr MessageType kType = MessageBlock::kGuildRedPocket + 6;
  int64_t member_uid = 0;
  int member_pos_x = 0;
  int member_pos_y = 0;
  int member_scene_id = 0;
  std::string member_name;
  FIELDS(member_uid, member_pos_x, member_pos_y, member_scene_id, member_name)
};

// The leader's rally, to the caller's place.
struct SCGuildCall {
  static constexpr MessageType kType = MessageBlock::kGuildRedPocket + 7;
  int target_sceneid = 0;
  int caller_x = 0;
  int caller_y = 0;
  FIELDS(target_sceneid, caller_x, caller_y)
};

// The receiver was killed; the client tells its guild where.
struct SCGuildTuanZhangBeenKilled {
  static constexpr MessageType kType = MessageBlock::kGuildRedPocket + 8;
  std::string killer_name;
  FIELDS(killer_name)
};

// Every packet of the guild, first to last as the server keeps them.
struct SCGuildRedPocketListInfo {
  static constexpr MessageType kType = MessageBlock::kGuildRedPocket + 9;
  std::vector<GuildRedPocketEntry> red_pocket_list;
  FIELDS(red_pocket_list)
};

// The shares taken of the packet last asked about, in the order they were taken.
struct SCGuildRedPocketDistributeInfo {
  static constexpr MessageType kType = MessageBlock::kGuildRedPocket + 10;
  std::vector<GuildRedPocketShare> fetch_info_list;
  FIELDS(fetch_info_list)
};

}  // namespace corvanth
