#include <algorithm>
#include <array>
#include <vector>

#include "framework/tables/cross_liekun_table.h"
#include "practice/features/combat/combat.h"
#include "practice/features/events/activities.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/game_enum.h"
#include "protocol/guild_activity.h"

namespace corvanth::practice {
namespace {

constexpr int kSlots = GameEnum::LIEKUN_BOSS_TYPE_COUNT;
constexpr int kZones = GameEnum::LIEKUN_ZONE_TYPE_COUNT;
// A fallen boss comes back after the combat's wait for bosses.
constexpr int64_t kBossReturnSeconds = 30;
// How long the console's opening of the hunt lasts.
constexpr int64_t kHuntSeconds = 60 * 60;
// The hunters that the other servers send to each zone, besides the players here.
constexpr std::array<int, kZones> kOtherServersHunters = {18, 7, 11, 4, 9};

// One zone's bosses: who holds each and when each comes back, in server seconds.
struct LieKunGround {
  int zone = 0;
  std::vector<int> holders = std::vector<int>(kSlots, 0);
  std::vector<int64_t> returns = std::vector<int64_t>(kSlots, 0);
  FIELDS(zone, holders, returns)
};
struct LieKunWorld {
  static constexpr std::string_view kSaveName = "guild_liekun";
  std::vector<LieKunGround> grounds;
  FIELDS(grounds)
};

// The ground's record, made when first asked.
LieKunGround& GroundOf(std::vector<LieKunGround>& grounds, int zone) {
  const auto found = std::ranges::find(grounds, zone, &LieKunGround::zone);
  if (found != grounds.end()) return *found;
  return grounds.emplace_back(LieKunGround{.zone = zone});
}

}  // namespace

// ---- Plugging in --------------------------------------------------------------------------------

void Guild::RegisterLieKun() {
  On(&Guild::OnLieKunReq);
  scope_ += Use<World>().arrived.Connect([this](Player& player) {
    if (LieKunZoneOf(World::PlaceOf(player).SceneId())) PushLieKunScene(World::PlaceOf(player));
  });
  // The ground is told of bosses that came back as soon as somebody there moves.
  scope_ += Use<World>().moved.Connect([this](Player& player) {
    Place& place = World::PlaceOf(player);
    if (LieKunZoneOf(place.SceneId()) && SettleLieKunReturns(place.SceneId())) {
      PushLieKunScene(place);
    }
  });
  scope_ += Use<Combat>().monster_killed.Connect(
      [this](Player& killer, const MonsterKill& kill) { OnLieKunBossKilled(killer, kill); });
  // "liekun:open" opens the hunt for an hour, "liekun:close" ends it, "liekun:enter" (or a zone's
  // number after it) puts the player into that zone's ground, and "liekun:fell" (or a slot's number
  // after it) lets the player's guild fell the boss of that slot there, the chief by default.
  OnGm("liekun", [this](Player& player, const GmArguments& words) {
    const std::string what = words.Word(0);
    if (what == "open") return Use<Activities>().ForceOpen(ACTIVITY_TYPE::KF_LIEKUN, kHuntSeconds);
    if (what == "close") return Use<Activities>().ForceOpen(ACTIVITY_TYPE::KF_LIEKUN, 0);
    if (what == "enter") return EnterLieKun(player, words.Int(1, 1));
    if (what == "fell") return FellLieKunBoss(player, words.Int(1, 1));
    player.Refuse("liekun takes open, close, enter or fell.");
  });
}

// ---- The ground ---------------------------------------------------------------------------------

std::optional<int> Guild::LieKunZoneOf(int scene_id) const {
  for (const CrossLieKunZoneRow& row : Table<CrossLieKunTable>().zone)
    if (row.scene_id == scene_id) return row.zone;
  return std::nullopt;
}

void Guild::EnterLieKun(Player& player, int zone) {
  const auto& zones = Table<CrossLieKunTable>().zone;
  const auto row = std::ranges::find(zones, zone, &CrossLieKunZoneRow::zone);
  if (row == zones.end()) return player.Refuse("There is no such zone.");
  if (!Use<World>().Teleport(player, row->scene_id)) {
    player.Refuse("That zone's ground is closed.");
  }
}

// Ends the waits that have run out; true when any had.
bool Guild::SettleLieKunReturns(int scene_id) {
  const std::optional<int> zone = LieKunZoneOf(scene_id);
  if (!zone) return false;
  LieKunGround& ground = GroundOf(server_.Shared<LieKunWorld>().grounds, *zone);
  bool settled = false;
  for (int64_t& back : ground.returns) {
    if (back == 0 || back > Now()) continue;
    back = 0;
    settled = true;
  }
  return settled;
}

void Guild::PushLieKunScene(Place& place) {
  const std::optional<int> zone = LieKunZoneOf(place.SceneId());
  if (!zone) return;
  SettleLieKunReturns(place.SceneId());
  const auto& zones = Table<CrossLieKunTable>().zone;
  const auto row = std::ranges::find(zones, *zone, &CrossLieKunZoneRow::zone);
  LieKunGround& ground = GroundOf(server_.Shared<LieKunWorld>().grounds, *zone);
  const std::array<int, kSlots> bosses = row->boss_ids;
  place.Broadcast(
      SCCrossLieKunFBSceneInfo{.zone = *zone,
                               .is_main_live_flag = ground.returns[0] == 0 ? 1 : 0,
                               .boss_id = std::vector<int>(bosses.begin(), bosses.end()),
                               .guild_id = ground.holders,
                               .boss_next_flush_timestamp = ground.returns});
}

// A boss of the ground falls to the killer's guild, which is told where its spoils lie.
void Guild::OnLieKunBossKilled(Player& killer, const MonsterKill& kill) {
  Place& place = World::PlaceOf(killer);
  const std::optional<int> zone = LieKunZoneOf(place.SceneId());
  if (!zone) return;
  const auto& zones = Table<CrossLieKunTable>().zone;
  const auto row = std::ranges::find(zones, *zone, &CrossLieKunZoneRow::zone);
  const std::array<int, kSlots> bosses = row->boss_ids;
  const auto boss = std::ranges::find(bosses, kill.monster_id);
  if (boss == bosses.end()) return;
  const auto slot = static_cast<size_t>(boss - bosses.begin());
  GuildRecord* guild = GuildOf(killer.role.role_id);
  LieKunGround& ground = GroundOf(server_.Shared<LieKunWorld>().grounds, *zone);
  ground.holders[slot] = guild ? guild->guild_id : 0;
  ground.returns[slot] = Now() + kBossReturnSeconds;
  PushLieKunScene(place);
  if (!guild) return;
  const SCCrossLieKunFBGuildMsgInfo notice{
      .zone = *zone, .boss_type = slot == 0 ? 0 : 1, .pos_x = kill.tile.x, .pos_y = kill.tile.y};
  for (const GuildMemberEntry& member : guild->members)
    if (Player* player = server_.FindPlayer(member.uid)) player->Send(notice);
}

void Guild::FellLieKunBoss(Player& player, int slot) {
  const std::optional<int> zone = LieKunZoneOf(World::PlaceOf(player).SceneId());
  if (!zone) return player.Refuse("You are on no zone of the hunting ground.");
  const auto& zones = Table<CrossLieKunTable>().zone;
  const auto row = std::ranges::find(zones, *zone, &CrossLieKunZoneRow::zone);
  if (slot < 1 || slot > kSlots) return player.Refuse("A zone has five bosses.");
  const int monster_id = row->boss_ids[static_cast<size_t>(slot - 1)];
  OnLieKunBossKilled(player, {.monster_id = monster_id, .tile = World::ObjectOf(player).Tile()});
}

// ---- Requests -----------------------------------------------------------------------------------

// The head counts of every zone, those here among them; only the veteran's guild has earned the
// main zone.
void Guild::OnLieKunReq(Player& player, const CSCrossLieKunFBReq& request) {
  if (request.type != CROSS_LIEKUNFB_REQ_TYPE::LIEKUNFB_TYPE_GET_PLAYER_INFO) {
    return player.Refuse("That is no hunting-ground request.");
  }
  const GuildRecord* guild = GuildOf(player.role.role_id);
  std::vector<int> role_num(kOtherServersHunters.begin(), kOtherServersHunters.end());
  for (const CrossLieKunZoneRow& row : Table<CrossLieKunTable>().zone) {
    if (row.zone < 0 || row.zone >= kZones) continue;
    if (const Place* place = Use<World>().FindPlace(row.scene_id, 0)) {
      role_num[static_cast<size_t>(row.zone)] += static_cast<int>(place->Players().size());
    }
  }
  player.Send(SCCrossLieKunFBPlayerInfo{
      .is_enter_main_zone = guild && guild->guild_id == kVeteranGuild ? 1 : 0,
      .role_num = std::move(role_num)});
}

}  // namespace corvanth::practice
