#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "base/maths.h"
#include "framework/tables/world_boss_table.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/social/chat.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/world/world.h"
#include "protocol/chat.h"
#include "protocol/guild_records.h"
#include "protocol/red_envelope.h"

namespace corvanth::practice {
namespace {

constexpr int64_t kMostGold = 100'000;
constexpr int kMostShares = 100;
constexpr int64_t kPacketSeconds = 86'400;
// A role's packets that still have shares to grab; another waits till one ends.
constexpr int kMostLivePackets = 5;
constexpr int64_t kBossPacketSeconds = 30;
constexpr int64_t kBossPacketGold = 500;
constexpr int kBossPacketShares = 10;
// The server's own gift to everybody online, paid in bound gold.
constexpr int64_t kGlobalPacketSeconds = 3'600;
constexpr int64_t kGlobalPacketGold = 200;
constexpr int kGlobalPacketShares = 20;
// The lucky packet a guild mate of the veteran's has handed out, waiting to be grabbed.
constexpr int64_t kWelcomeGold = 88;
constexpr int kWelcomeShares = 8;
// A channel line that ends with these announces a red packet.
constexpr std::string_view kSeparator = "||";
constexpr std::string_view kMarker = "red";

void AddOnce(std::vector<int64_t>& role_ids, int64_t role_id) {
  if (!Contains(role_ids, role_id)) role_ids.push_back(role_id);
}

struct Packet {
  SCRedPaperDetailInfo info;
  int64_t gold_left = 0;
  int shares_left = 0;
  // Who it was handed to, and who has grabbed from it.
  std::vector<int64_t> recipients;
  std::vector<int64_t> grabbed;
  // Made of its maker's gold, which is owed back if nobody grabs it; the others are gifts.
  bool paid = false;
  // Who hands it out in the guild's channel; a packet with no guild is announced nowhere.
  ChatSender sender;
  FIELDS(info, gold_left, shares_left, recipients, grabbed, paid, sender)
};

// Every packet until it times out, and the rest of those timed out that waits for a maker who was
// away.
struct PacketBook {
  static constexpr std::string_view kSaveName = "red_packets";
  std::map<int, Packet> packets;
  int last_id = 0;
  std::map<int64_t, int64_t> returns;  // Gold by role id.
  std::vector<int64_t> welcomed;
  FIELDS(packets, last_id, returns, welcomed)
};

}  // namespace

// Red packets: the gold is taken once, when the packet is made, and pushed to the maker's guild,
// whose channel shows it to each member online then or later while it lasts, or to everybody
// online without one; each recipient grabs one share, equal or at random, until
// none is left (a maker keeps a few packets with shares left at once), and one who comes back finds
// those still waiting. Packets are saved; one that times out hands what nobody grabbed back to its
// maker. A world boss that falls hands a packet to everybody on its ground, and one comes by GM.
class Redenvelopes : public Feature {
 public:
  explicit Redenvelopes(Server& server) : Feature(server) {
    On(&Redenvelopes::OnCreate);
    On<CSRedPaperFetchReq>([this](Player& player, const CSRedPaperFetchReq& request) {
      Grab(player, request.red_paper_id, false);
    });
    On<CSWorldBossRedPaperFetchReq>(
        [this](Player& player, const CSWorldBossRedPaperFetchReq& request) {
          Grab(player, request.red_paper_id, true);
        });
    OnGm("bossredpacket", [this](Player&, const GmArguments&) { BossPacket(server_.Players()); });
    OnGm("globalredpacket", [this](Player&, const GmArguments&) {
      GiftPacket(server_.Players(), RED_PAPER_TYPE::RED_PAPER_TYPE_GLOBAL, kGlobalPacketSeconds,
                 kGlobalPacketGold, kGlobalPacketShares, "Realm Treasury");
    });
    // Only on a world boss's own ground: a dungeon may field the same monster.
    scope_ += Use<Combat>().monster_killed.Connect([this](Player& player, MonsterKill kill) {
      Place& place = World::PlaceOf(player);
      const auto& bosses = Table<WorldBossTable>().world_boss_boss_info;
      if (std::ranges::any_of(bosses, [&](const BossSheetRow& boss) {
            return boss.boss_id == kill.monster_id && boss.scene_id == place.SceneId();
          })) {
        BossPacket(place.Players());
      }
    });
  }

  void OnEnter(Player& player) override {
    PacketBook& book = Book();
    if (player.role.is_veteran && !Contains(book.welcomed, player.role.role_id)) Welcome(player);
    if (const auto owed = book.returns.find(player.role.role_id); owed != book.returns.end()) {
      const int64_t gold = owed->second;
      book.returns.erase(owed);
      Return(player, gold);
    }
    for (const auto& [id, packet] : book.packets) {
      const int64_t role_id = player.role.role_id;
      if (!IsFor(packet, role_id) || !IsLive(packet)) continue;
      Announce(player, packet);
      if (!Contains(packet.grabbed, role_id) && packet.info.creater_uid != role_id) {
        player.Send(packet.info);
      }
    }
  }

  // A packet that has timed out goes; the rest of its gold goes back to a maker who plays here.
  void OnTick(double) override {
    PacketBook& book = Book();
    for (auto it = book.packets.begin(); it != book.packets.end();) {
      if (Now() <= it->second.info.timeount_timestamp) {
        ++it;
        continue;
      }
      const int64_t maker = it->second.info.creater_uid;
      const int64_t rest = it->second.paid ? it->second.gold_left : 0;
      it = book.packets.erase(it);
      if (rest <= 0 || !server_.Db().FindRole(maker)) continue;
      if (Player* online = server_.FindPlayer(maker)) {
        Return(*online, rest);
      } else {
        book.returns[maker] += rest;
      }
    }
  }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }
  PacketBook& Book() { return server_.Shared<PacketBook>(); }

  void Return(Player& maker, int64_t gold) {
    Use<Roles>().Give(maker, Money::kGold, gold);
    maker.Notify("Gold nobody took from your red packets came back to you.");
  }

  Packet& NewPacket() {
    PacketBook& book = Book();
    return book.packets[++book.last_id];
  }

  void OnCreate(Player& player, const CSRedPaperCreateReq& request) {
    const bool lucky = request.type == RED_PAPER_TYPE::RED_PAPER_TYPE_RAND;
    if (!lucky && request.type != RED_PAPER_TYPE::RED_PAPER_TYPE_COMMON) {
      return player.Refuse("No such packet.");
    }
    if (request.can_fetch_times < 1 || request.can_fetch_times > kMostShares ||
        request.gold_num < request.can_fetch_times || request.gold_num > kMostGold) {
      return player.Refuse("Each share needs at least one gold.");
    }
    if (LivePacketsOf(player.role.role_id) >= kMostLivePackets) {
      return player.Refuse(
          Format("You have %d red packets out already: hand out another once one is empty or ends.",
                 kMostLivePackets));
    }
    if (!Use<Roles>().Spend(player, Money::kGold, request.gold_num)) {
      return player.Refuse("Not enough gold.");
    }
    Packet& packet = NewPacket();
    packet.info = {.id = Book().last_id,
                   .type = request.type,
                   .total_gold_num = request.gold_num,
                   .can_fetch_times = request.can_fetch_times,
                   .timeount_timestamp = Now() + kPacketSeconds,
                   .creater_uid = player.role.role_id,
                   .creater_name = player.role.role_name};
    packet.gold_left = request.gold_num;
    packet.shares_left = request.can_fetch_times;
    packet.paid = true;
    if (const GuildRecord* guild = Use<Guild>().GuildOf(player.role.role_id)) {
      packet.info.creater_guild_id = guild->guild_id;
      packet.sender = Use<ChatRelay>().SenderOf(player);
      for (const GuildMemberEntry& member : guild->members) AddOnce(packet.recipients, member.uid);
    } else {
      for (Player* other : server_.Players()) AddOnce(packet.recipients, other->role.role_id);
    }
    AddOnce(packet.recipients, player.role.role_id);
    server_.Db().Save();  // A packet that its maker paid for outlives a crash once it is told.
    Push(packet);
  }

  int LivePacketsOf(int64_t maker) {
    return static_cast<int>(std::ranges::count_if(Book().packets, [&](const auto& entry) {
      return entry.second.paid && entry.second.info.creater_uid == maker && IsLive(entry.second);
    }));
  }

  // A guild's packet is for those who are members still; the others' for whom it was handed to.
  bool IsFor(const Packet& packet, int64_t role_id) {
    if (!Contains(packet.recipients, role_id)) return false;
    if (packet.info.creater_guild_id == 0) return true;
    const GuildRecord* guild = Use<Guild>().GuildOf(role_id);
    return guild && guild->guild_id == packet.info.creater_guild_id;
  }

  bool IsLive(const Packet& packet) const {
    return packet.shares_left > 0 && Now() <= packet.info.timeount_timestamp;
  }

  // A guild mate of the veteran's has handed out a lucky packet that waits for the veteran.
  void Welcome(Player& player) {
    AddOnce(Book().welcomed, player.role.role_id);
    const GuildRecord* guild = Use<Guild>().GuildOf(player.role.role_id);
    if (!guild) return;
    const auto mate = std::ranges::find_if(guild->members, [&](const GuildMemberEntry& member) {
      return member.uid != player.role.role_id;
    });
    if (mate == guild->members.end()) return;
    Packet& packet = NewPacket();
    packet.info = {.id = Book().last_id,
                   .type = RED_PAPER_TYPE::RED_PAPER_TYPE_RAND,
                   .total_gold_num = kWelcomeGold,
                   .can_fetch_times = kWelcomeShares,
                   .timeount_timestamp = Now() + kPacketSeconds,
                   .creater_uid = mate->uid,
                   .creater_name = mate->role_name,
                   .creater_guild_id = guild->guild_id};
    packet.gold_left = kWelcomeGold;
    packet.shares_left = kWelcomeShares;
    packet.sender = {.from_uid = mate->uid,
                     .username = mate->role_name,
                     .sex = mate->sex,
                     .prof = mate->prof,
                     .level = mate->level,
                     .vip_level = mate->vip_level};
    for (const GuildMemberEntry& member : guild->members) AddOnce(packet.recipients, member.uid);
  }

  // The guild's channel shows the packet as a line of its maker's, which the client offers to
  // grab.
  void Announce(Player& listener, const Packet& packet) const {
    if (packet.info.creater_guild_id == 0 || packet.sender.from_uid == 0) return;
    const bool lucky = packet.info.type == RED_PAPER_TYPE::RED_PAPER_TYPE_RAND;
    const std::string words = Format(lucky ? "A lucky red packet: %d gold in %d shares."
                                           : "A red packet: %d gold in %d equal shares.",
                                     packet.info.total_gold_num, packet.info.can_fetch_times);
    listener.Send(
        SCChannelChatAck{.sender = packet.sender,
                         .channel_type = CHANNEL_TYPE::GUILD,
                         .content = Format("%s%s%s", words, kSeparator, kMarker),
                         .msg_timestamp = packet.info.timeount_timestamp - kPacketSeconds});
  }

  void BossPacket(const std::vector<Player*>& players) {
    GiftPacket(players, RED_PAPER_TYPE::RED_PAPER_TYPE_WORLDBOSS, kBossPacketSeconds,
               kBossPacketGold, kBossPacketShares, "World Boss");
  }

  // A packet that nobody paid for, handed to the players given in equal shares.
  void GiftPacket(const std::vector<Player*>& players, int type, int64_t seconds, int64_t gold,
                  int shares, std::string_view maker) {
    Packet& packet = NewPacket();
    packet.info = {.id = Book().last_id,
                   .type = type,
                   .total_gold_num = gold,
                   .can_fetch_times = shares,
                   .timeount_timestamp = Now() + seconds,
                   .creater_name = std::string(maker)};
    packet.gold_left = gold;
    packet.shares_left = shares;
    for (const Player* other : players) AddOnce(packet.recipients, other->role.role_id);
    Push(packet);
  }

  void Push(const Packet& packet) {
    for (const int64_t role_id : packet.recipients) {
      Player* online = server_.FindPlayer(role_id);
      if (!online) continue;
      Announce(*online, packet);
      online->Send(packet.info);
    }
  }

  // Only a role the packet was handed to grabs, once, and from a guild's packet only while a
  // member.
  void Grab(Player& player, int id, bool boss) {
    std::map<int, Packet>& packets = Book().packets;
    const auto found = packets.find(id);
    const bool is_boss = found != packets.end() &&
                         found->second.info.type == RED_PAPER_TYPE::RED_PAPER_TYPE_WORLDBOSS;
    if (found == packets.end() || is_boss != boss) return player.Refuse("No such packet.");
    Packet& packet = found->second;
    const int64_t role_id = player.role.role_id;
    if (!IsFor(packet, role_id)) return player.Refuse("That packet is not for you.");
    if (Contains(packet.grabbed, role_id)) return player.Refuse("You have had your share.");
    SCRedPaperFetchResult result{.creater_name = packet.info.creater_name,
                                 .type = packet.info.type};
    if (!IsLive(packet)) {
      result.notify_reason = 1;
      return player.Send(result);
    }
    AddOnce(packet.grabbed, role_id);
    result.fetch_gold = Share(packet);
    packet.gold_left -= result.fetch_gold;
    --packet.shares_left;
    // Only the server-wide kind pays bound gold; a world boss's packet pays the gold that its
    // window and the grab's line name.
    const bool bound = packet.info.type == RED_PAPER_TYPE::RED_PAPER_TYPE_GLOBAL;
    Use<Roles>().Give(player, bound ? Money::kBindGold : Money::kGold, result.fetch_gold);
    server_.Db().Save();  // A share that the grabber is told of outlives a crash.
    player.Send(result);
  }

  // Every share of a lucky packet holds at least one gold, and the last takes what is left.
  int64_t Share(const Packet& packet) {
    if (packet.shares_left == 1) return packet.gold_left;
    if (packet.info.type != RED_PAPER_TYPE::RED_PAPER_TYPE_RAND) {
      return packet.info.total_gold_num / packet.info.can_fetch_times;
    }
    const int64_t most = packet.gold_left - (packet.shares_left - 1);
    return server_.Rng().Int(1, static_cast<int>(std::min<int64_t>(most, kMostGold)));
  }
};

REGISTER_FEATURE(Redenvelopes);

}  // namespace corvanth::practice
