#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "protocol/guild_records.h"

// The shared guild records that the guild messages fill and about ten features read by name.
namespace corvanth {

// The own guild. The information reply for the own guild overwrites what it carries; the
// membership push sets id, name, post, contribution, experience, funds and level. Nothing resets
// it: after leaving, guild_id is 0 and the rest keeps its last values.
struct GuildVo : GuildInfoRecord {
  int guild_post = 0;                // The main role's post; 0 without a guild.
  int64_t guild_gongxian = 0;        // The main role's spendable contribution.
  int64_t guild_total_gongxian = 0;  // The main role's contribution ever earned.

  // A hall's level by hall type 1 to 4; 0 for any other type.
  int HallLevel(int hall_type) const;
};

// A list reply kept whole. `count` never exceeds the entries that came with it.
template <typename Entry>
struct GuildList {
  int count = 0;
  std::vector<Entry> list;

  void Replace(int server_count, std::vector<Entry> entries) {
    list = std::move(entries);
    count = std::clamp(server_count, 0, static_cast<int>(list.size()));
    list.resize(count);
  }
  // Entry n counted from 1, as the lists are numbered on screen; null out of range.
  const Entry* At(int position) const {
    return position >= 1 && position <= count ? &list[position - 1] : nullptr;
  }
};

// The list of all guilds.
struct GuildInfoList : GuildList<GuildListEntry> {
  int is_first = 0;
  // False until the first all-guild reply, then true for good.
  bool is_server_backed = false;
};

using GuildApplyForList = GuildList<GuildApplyForEntry>;
using GuildEventList = GuildList<GuildEventEntry>;
using GuildMemberList = GuildList<GuildMemberEntry>;

// The guild party's progress, filled field by field from the party push.
struct GuardInfoVo {
  int gather_count = 0;
  int64_t got_exp = 0;
  int64_t got_gongxian = 0;
  int64_t got_xianhun = 0;
  int is_clear_cdt = 0;
  int is_double_rewardt = 0;
  int64_t next_gather_timet = 0;
  int reset_gather_times = 0;
};

// Where the next information reply for a guild goes. A caller raises a route with the guild it
// asks about just before sending the request; only a reply for that guild takes the route, so an
// own-guild update that arrives first cannot fill another guild's pop-up.
class GuildIOpen {
 public:
  enum Route { InfoView, FlushGuildListShow, kRouteCount };

  void Raise(Route route, int guild_id) { asked_[route] = guild_id; }
  // True, and the route lowered, when the reply is for the guild the route waits for.
  bool Consume(Route route, int reply_guild_id);
  bool IsRaised(Route route) const { return asked_[route].has_value(); }
  // The guild a raised route waits for.
  std::optional<int> AskedGuild(Route route) const { return asked_[route]; }
  void Lower(Route route) { asked_[route].reset(); }

  // Never raised; kept because readers ask for them.
  bool ActivityGuardView = false;
  bool ActivityMonsterView = false;
  bool GuildView = false;
  bool QuitGuildView = false;

 private:
  std::optional<int> asked_[kRouteCount];
};

// The invitation a role sent to join its guild, kept by inviter.
struct GuildInvitation {
  int guild_id = 0;
  int64_t invite_uid = 0;
  std::string invite_name;
  std::string guild_name;
};

}  // namespace corvanth
