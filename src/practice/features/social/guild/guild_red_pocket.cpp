#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "framework/tables/guild_config_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/social/chat.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/world/world.h"
#include "practice/server.h"

namespace corvanth::practice {
namespace {

namespace Status = GUILD_RED_POCKET_STATUS;
namespace Operate = GUILD_RED_POCKET_OPERATE_TYPE;

constexpr int64_t kSecondsPerHour = 3600;
constexpr int kLeastShares = 10;
// The packet kinds, as the table that the client reads too lists them.
constexpr int kDailyTopUp = 1;
constexpr int kVipPacket = 2;
// How far from the veteran the guild mate who calls for help stands, in tiles.
constexpr int kHelpCallDistance = 6;

// Whether the veteran has heard its one call for help of the session.
struct AskedForHelp {
  bool asked = false;
};

// What the guild's chat is told struck a member down.
std::string KillerName(Server& server, WorldObject& killer) {
  if (killer.player) return server.Use<Roles>().Vo(*killer.player).role_name;
  if (const RoleVo* bot = killer.As<RoleVo>()) return bot->role_name;
  if (const MonsterVo* monster = killer.As<MonsterVo>()) return monster->name;
  return {};
}

// A packet with the shares taken of it, and what is left of its gold.
struct RedPocketRecord {
  int guild_id = 0;
  GuildRedPocketEntry entry;
  std::vector<GuildRedPocketShare> shares;
  int64_t gold_left = 0;
  FIELDS(guild_id, entry, shares, gold_left)
};

// Every packet of every guild, kept with the server.
struct RedPocketWorld {
  static constexpr std::string_view kSaveName = "guild_red_pockets";
  std::vector<RedPocketRecord> pockets;
  int last_id = 0;
  // The guilds whose first packets have been handed to them.
  std::vector<int> seeded;
  FIELDS(pockets, last_id, seeded)
};

int64_t GoldOf(const GuildConfigTable& table, int type, int level) {
  for (const GuildRedPocketRow& row : table.red_pocket)
    if (row.type == type && row.level == level) return row.bind_gold;
  return 0;
}

// A share between one and twice the even share, leaving a coin for each share still to come.
int64_t DrawShare(Random& random, int64_t gold_left, int shares_left) {
  if (shares_left <= 1) return gold_left;
  const int64_t even = gold_left / shares_left;
  const int64_t most = std::max<int64_t>(1, std::min(2 * even, gold_left - (shares_left - 1)));
  return random.Int(1, static_cast<int>(std::min<int64_t>(most, 1'000'000)));
}

GuildRedPocketShare ShareOf(const GuildMemberEntry& member, int64_t gold) {
  return {
      .role_id = member.uid, .prof = member.prof, .role_name = member.role_name, .gold_num = gold};
}

void TakeShares(RedPocketRecord& record, std::vector<GuildRedPocketShare> shares) {
  for (const GuildRedPocketShare& share : shares) record.gold_left -= share.gold_num;
  record.shares = std::move(shares);
}

// The packets that show every look a member meets: one not yet handed out by its owner, one used
// up with a tie for the best luck, and one past the grid's two days that only the record keeps.
template <typename Add>
void SeedOtherMembersPackets(const std::vector<const GuildMemberEntry*>& others, Add&& add) {
  if (others.size() < 4) return;
  add(*others[2], kVipPacket, 5, Status::UN_DISTRIBUTED, 3);
  // Each record is filled before the next is added: adding may move the ones before.
  RedPocketRecord& used = add(*others[3], kVipPacket, 2, Status::DISTRIBUTE_OUT, 20);
  TakeShares(used, {ShareOf(*others[0], 650), ShareOf(*others[1], 800), ShareOf(*others[2], 800)});
  used.entry.total_count = static_cast<int>(used.shares.size());
  RedPocketRecord& old = add(*others[1], kDailyTopUp, 0, Status::DISTRIBUTE_OUT, 60);
  TakeShares(old, {ShareOf(*others[0], 300), ShareOf(*others[3], 450)});
  old.entry.total_count = static_cast<int>(old.shares.size());
}

}  // namespace

void Guild::OnRedPocket(Player& player, const CSGuildRedPocketOperate& request) {
  // The client asks for the list as it starts: a role outside any guild sees no packets.
  if (request.operate_type == Operate::GUILD_RED_POCKET_OPERATE_INFO_LIST &&
      !GuildOf(player.role.role_id)) {
    return player.Send(SCGuildRedPocketListInfo{});
  }
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return;
  RedPocketWorld& world = server_.Shared<RedPocketWorld>();
  const GuildConfigTable& table = Table<GuildConfigTable>();
  const int64_t self = player.role.role_id;
  const auto now = static_cast<int64_t>(server_.Now());

  const auto add = [&](const GuildMemberEntry& owner, int type, int level, int status,
                       int64_t age_hours) -> RedPocketRecord& {
    RedPocketRecord record{.guild_id = guild->guild_id,
                           .entry = {.id = ++world.last_id,
                                     .type = type,
                                     .level = level,
                                     .status = status,
                                     .owner_role_id = owner.uid,
                                     .owner_role_name = owner.role_name,
                                     .owner_prof = owner.prof,
                                     .create_timestamp = now - age_hours * kSecondsPerHour}};
    record.gold_left = GoldOf(table, type, level);
    world.pockets.push_back(std::move(record));
    return world.pockets.back();
  };
  // The leader is given a packet of the day to hand out, and two members have handed theirs out.
  if (!Contains(world.seeded, guild->guild_id)) {
    world.seeded.push_back(guild->guild_id);
    if (const GuildMemberEntry* leader = guild->Leader())
      add(*leader, kDailyTopUp, 0, Status::UN_DISTRIBUTED, 1);
    std::vector<const GuildMemberEntry*> others;
    for (const GuildMemberEntry& member : guild->members)
      if (member.post != GuildPost::kLeader) others.push_back(&member);
    int level = 3;
    for (const GuildMemberEntry* member : others) {
      if (level > 4) break;
      RedPocketRecord& sent = add(*member, kVipPacket, level, Status::DISTRIBUTED, 2 * level);
      sent.entry.total_count = kLeastShares;
      // Two members were quicker to the first one, so its share list is not the player's alone.
      if (level == 3 && others.size() > 2) {
        TakeShares(sent, {ShareOf(*others[1], 260), ShareOf(*others[2], 340)});
      }
      ++level;
    }
    SeedOtherMembersPackets(others, add);
  }

  const auto find = [&](int id) -> RedPocketRecord* {
    for (RedPocketRecord& record : world.pockets)
      if (record.entry.id == id && record.guild_id == guild->guild_id) return &record;
    return nullptr;
  };
  const auto list_for = [&](int64_t role_id) {
    SCGuildRedPocketListInfo list;
    for (const RedPocketRecord& record : world.pockets) {
      if (record.guild_id != guild->guild_id) continue;
      GuildRedPocketEntry entry = record.entry;
      entry.fetch_count = static_cast<int>(record.shares.size());
      entry.is_fetch =
          std::ranges::any_of(record.shares,
                              [role_id](const auto& share) { return share.role_id == role_id; })
              ? 1
              : 0;
      list.red_pocket_list.push_back(std::move(entry));
    }
    return list;
  };
  const auto tell_guild = [&] {
    for (const GuildMemberEntry& member : guild->members)
      if (Player* online = server_.FindPlayer(member.uid)) online->Send(list_for(member.uid));
  };

  switch (request.operate_type) {
    case Operate::GUILD_RED_POCKET_OPERATE_INFO_LIST:
      return player.Send(list_for(self));
    case Operate::GUILD_RED_POCKET_OPERATE_DISTRIBUTE_INFO: {
      const RedPocketRecord* record = find(request.red_pocket_id);
      if (!record) return player.Refuse("That red packet is gone.");
      return player.Send(SCGuildRedPocketDistributeInfo{record->shares});
    }
    case Operate::GUILD_RED_POCKET_OPERATE_DISTRIBUTE: {
      RedPocketRecord* record = find(request.red_pocket_id);
      if (!record || record->entry.owner_role_id != self)
        return player.Refuse("Only its owner can hand this packet out.");
      if (record->entry.status != Status::UN_DISTRIBUTED)
        return player.Refuse("That packet is handed out already.");
      const int64_t most = std::max<int64_t>(1, std::min<int64_t>(record->gold_left, 1000));
      record->entry.total_count = static_cast<int>(std::clamp<int64_t>(request.param1, 1, most));
      record->entry.status = Status::DISTRIBUTED;
      // The owner's client posts the packet's line to the guild's channel, marked as a packet.
      ++packet_lines_owed_[self];
      return tell_guild();
    }
    case Operate::GUILD_RED_POCKET_OPERATE_GET_POCKET: {
      RedPocketRecord* record = find(request.red_pocket_id);
      if (!record || record->entry.status != Status::DISTRIBUTED)
        return player.Refuse("Nothing is left in that packet.");
      if (std::ranges::any_of(record->shares, [self](const auto& s) { return s.role_id == self; }))
        return player.Refuse("You have had your share.");
      const int shares_left = record->entry.total_count - static_cast<int>(record->shares.size());
      const int64_t gold = DrawShare(server_.Rng(), record->gold_left, shares_left);
      record->gold_left -= gold;
      record->shares.push_back({.role_id = self,
                                .prof = player.role.prof,
                                .role_name = player.role.role_name,
                                .gold_num = gold});
      if (shares_left <= 1) record->entry.status = Status::DISTRIBUTE_OUT;
      Use<Roles>().Give(player, Money::kBindGold, gold);
      server_.Db().Save();  // A share that the grabber is told of outlives a crash.
      return tell_guild();
    }
    default:
      return player.Refuse("That red packet request is unknown.");
  }
}

// The rally reaches every other member on line, with the caller's place.
void Guild::OnGuildCall(Player& player, const CSGuildCallOperate&) {
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return;
  const Vec2 at = World::ObjectOf(player).position;
  const SCGuildCall call{.target_sceneid = World::PlaceOf(player).SceneId(),
                         .caller_x = static_cast<int>(std::floor(at.x)),
                         .caller_y = static_cast<int>(std::floor(at.y))};
  for (const GuildMemberEntry& member : guild->members)
    if (member.uid != player.role.role_id)
      if (Player* online = server_.FindPlayer(member.uid)) online->Send(call);
}

// Once, the first time the veteran walks the open world, a member on line who is not in play
// calls for help from a few steps away.
void Guild::CallVeteranForHelp(Player& veteran) {
  if (!veteran.role.is_veteran) return;
  AskedForHelp& asked = veteran.Temporary<AskedForHelp>();
  if (asked.asked) return;
  Place& place = World::PlaceOf(veteran);
  if (place.Config().scene_type != SceneType::Common) return;
  GuildRecord* guild = GuildOf(veteran.role.role_id);
  if (!guild) return;
  const auto caller = std::ranges::find_if(guild->members, [&](const GuildMemberEntry& member) {
    return member.is_online == 1 && member.uid != veteran.role.role_id &&
           !server_.FindPlayer(member.uid);
  });
  if (caller == guild->members.end()) return;
  asked.asked = true;
  const TilePos here = World::ObjectOf(veteran).Tile();
  veteran.Send(SCGuildMemberSos{.member_uid = caller->uid,
                                .member_pos_x = here.x + kHelpCallDistance,
                                .member_pos_y = here.y,
                                .member_scene_id = place.SceneId(),
                                .member_name = caller->role_name});
}

void Guild::AddRedPocketGmCommands() {
  // The line of a packet just handed out is the only one of a member's that shows as a packet.
  scope_ += Use<ChatRelay>().vouches_packet_line.Add([this](Player& player) {
    const auto owed = packet_lines_owed_.find(player.role.role_id);
    if (owed == packet_lines_owed_.end()) return false;
    if (--owed->second == 0) packet_lines_owed_.erase(owed);
    return true;
  });
  // The player is granted a packet of a VIP level, to hand out.
  OnGm("redpocket", [this](Player& player, const GmArguments& words) {
    GuildRecord* guild = GuildOf(player.role.role_id);
    if (!guild) return;
    RedPocketWorld& world = server_.Shared<RedPocketWorld>();
    const int level = std::clamp(words.Int(0, 2), 0, 6);
    RedPocketRecord record{.guild_id = guild->guild_id,
                           .entry = {.id = ++world.last_id,
                                     .type = kVipPacket,
                                     .level = level,
                                     .status = Status::UN_DISTRIBUTED,
                                     .owner_role_id = player.role.role_id,
                                     .owner_role_name = player.role.role_name,
                                     .owner_prof = player.role.prof,
                                     .create_timestamp = static_cast<int64_t>(server_.Now())}};
    record.gold_left = GoldOf(Table<GuildConfigTable>(), kVipPacket, level);
    world.pockets.push_back(std::move(record));
    OnRedPocket(player, {});
  });
  // A member who falls is told by whom, and the client tells the guild where, if the scene says so.
  scope_ += Use<Combat>().player_died.Connect([this](Player& player, WorldObject* killer) {
    if (killer && GuildOf(player.role.role_id))
      player.Send(SCGuildTuanZhangBeenKilled{.killer_name = KillerName(server_, *killer)});
  });
  // The leader rallies the guild from a few steps away, or from the scene that the command names.
  OnGm("guildcall", [](Player& player, const GmArguments& words) {
    const Vec2 at = World::ObjectOf(player).position;
    player.Send(SCGuildCall{.target_sceneid = words.Int(0, World::PlaceOf(player).SceneId()),
                            .caller_x = static_cast<int>(std::floor(at.x)) + 4,
                            .caller_y = static_cast<int>(std::floor(at.y))});
  });
  // The veteran's guild mates get into trouble too: the first walk in the open world brings a call.
  scope_ += Use<World>().moved.Connect([this](Player& player) { CallVeteranForHelp(player); });
  // A member calls for help from where the player stands.
  OnGm("guildsos", [](Player& player, const GmArguments& words) {
    const Vec2 at = World::ObjectOf(player).position;
    player.Send(
        SCGuildMemberSos{.member_uid = 7'800'000'000 + words.Int(0, 1),
                         .member_pos_x = static_cast<int>(std::floor(at.x)) + 3,
                         .member_pos_y = static_cast<int>(std::floor(at.y)),
                         .member_scene_id = World::PlaceOf(player).SceneId(),
                         .member_name = words.Word(1).empty() ? "Wren Hollow" : words.Word(1)});
  });
}

}  // namespace corvanth::practice
