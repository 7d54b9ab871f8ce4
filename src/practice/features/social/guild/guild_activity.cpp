#include <algorithm>
#include <string_view>
#include <vector>

#include "framework/tables/guild_tables.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/world/harvest.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/guild_activity.h"
#include "protocol/scene_view.h"

namespace corvanth::practice {
namespace {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
// Where the boss called to fight stands, and the bonfire, from the role that asked.
constexpr int kBossDistance = 4;
// The hall where a guild meets the boss it called, a copy for each guild.
constexpr int kBossHallScene = 1520;
constexpr int kBonfireDistance = 3;
// The veteran's own fire stands out of reach, so that it is walked to.
constexpr int kVeteranBonfireDistance = 10;
// The experience of one gather at the bonfire.
constexpr int64_t kBonfireGatherExp = 20'000;
// The veteran's guild has seen off its first two bosses today.
constexpr int kVeteranKilledBosses = 2;
// How long a called fierce beast roams, in seconds.
constexpr int64_t kBeastSeconds = 30 * 60;
// The veteran's day at the guild party so far.
constexpr int kVeteranPartyGathers = 3;
constexpr int64_t kVeteranPartyExp = 180'000;
constexpr int64_t kVeteranPartyMerit = 90;

// Which bosses' rewards the member has taken today, by key.
struct GuildBossRewards {
  static constexpr std::string_view kSaveName = "guild_boss_rewards";
  int64_t day = -1;
  std::vector<int> taken;
  FIELDS(day, taken)
};

}  // namespace

// A guild's day of activities: who killed which boss, and its bonfire.
struct GuildActivityRecord {
  int guild_id = 0;
  int64_t day = -1;
  std::vector<GuildBossEntry> bosses;
  int bonfire_open_times = 0;
  int64_t bonfire_finish = 0;  // Server seconds.
  int vigour = 0;
  // Where its fire burns while it does.
  int bonfire_scene = 0;
  int bonfire_key = 0;
  int bonfire_obj_id = 0;
  TilePos bonfire_tile;
  // The fierce beast: called how often today, and roaming until when (server seconds; 0 none).
  int beast_open_times = 0;
  int64_t beast_finish = 0;
  FIELDS(guild_id, day, bosses, bonfire_open_times, bonfire_finish, vigour, bonfire_scene,
         bonfire_key, bonfire_obj_id, bonfire_tile, beast_open_times, beast_finish)
  // The boss a member called and nobody has felled yet; -1 for none. Its monster also guards a
  // dungeon chapter, so only a called one counts for the guild. Not kept across a restart.
  int called_boss = -1;
  // The copy of the boss hall that the guild's members are sent to; 0 before the first call.
  int boss_hall_key = 0;
};

struct GuildActivityWorld {
  static constexpr std::string_view kSaveName = "guild_activities";
  std::vector<GuildActivityRecord> guilds;
  FIELDS(guilds)
};

// ---- Plugging in --------------------------------------------------------------------------------

void Guild::RegisterActivities() {
  On(&Guild::OnBossOperate);
  On(&Guild::OnBonfireStart);
  On(&Guild::OnBonfireGoto);
  On(&Guild::OnBonfireAddWood);
  scope_ += Use<Combat>().monster_killed.Connect(
      [this](Player& killer, const MonsterKill& kill) { OnGuildBossKilled(killer, kill); });
  scope_ += Use<Harvest>().gathered.Connect([this](Player& player, int gather_id) {
    if (gather_id == Table<GuildBonfireTable>().other_cfg.gathar_id) OnBonfireGathered(player);
  });
  // "guildbonfire:out" puts the guild's fire out and lets it be lit again today.
  OnGm("guildbonfire", [this](Player& player, const GmArguments& words) {
    GuildRecord* guild = GuildOf(player.role.role_id);
    if (!guild || words.Word(0) != "out") return;
    GuildActivityRecord& record = ActivitiesOf(*guild);
    PutOutBonfire(record);
    record.bonfire_open_times = 0;
    PushBonfireToMembers(*guild);
  });
  // "guildbeast:call" lets the guild's fierce beast roam; "guildbeast:over" ends it for the day.
  OnGm("guildbeast", [this](Player& player, const GmArguments& words) {
    GuildRecord* guild = GuildOf(player.role.role_id);
    if (!guild) return;
    GuildActivityRecord& record = ActivitiesOf(*guild);
    record.beast_open_times = 1;
    record.beast_finish = words.Word(0) == "over" ? 0 : Now() + kBeastSeconds;
    PushBeastToMembers(*guild);
  });
}

void Guild::PushActivities(Player& player) {
  GuildRecord* guild = GuildOf(player.role.role_id);
  if (!guild) return;
  PushBosses(player, *guild);
  GuildActivityRecord& record = ActivitiesOf(*guild);
  // The veteran finds its guild's fire burning beside it once a day.
  if (player.role.is_veteran && guild->guild_id == kVeteranGuild &&
      record.bonfire_open_times == 0) {
    LightBonfire(player, *guild, record, kVeteranBonfireDistance);
  }
  player.Send(SCGuildBonfireStatus{.open_times = record.bonfire_open_times,
                                   .finish_timestamp = record.bonfire_finish});
  player.Send(BeastStatus(*guild, record));
  PushParty(player);
}

SCGuildActiveDegreeInfo Guild::BeastStatus(const GuildRecord& guild,
                                           const GuildActivityRecord& record) const {
  const bool roams = record.beast_finish > Now();
  return {.open_times = record.beast_open_times,
          .finish_timestamp = roams ? record.beast_finish : 0,
          .active_degree = guild.active_degree};
}

void Guild::PushBeastToMembers(GuildRecord& guild) {
  const SCGuildActiveDegreeInfo status = BeastStatus(guild, ActivitiesOf(guild));
  for (const GuildMemberEntry& member : guild.members) {
    if (Player* online = server_.FindPlayer(member.uid)) online->Send(status);
  }
}

// The party's gathers are the guild party's own; the veteran has been to a few today.
void Guild::PushParty(Player& player) {
  if (!player.role.is_veteran) return player.Send(SCGuildPartyInfo{});
  player.Send(SCGuildPartyInfo{.got_exp = kVeteranPartyExp,
                               .got_gongxian = kVeteranPartyMerit,
                               .gather_count = kVeteranPartyGathers});
}

GuildActivityRecord& Guild::ActivitiesOf(GuildRecord& guild) {
  auto& guilds = server_.Shared<GuildActivityWorld>().guilds;
  auto found = std::ranges::find(guilds, guild.guild_id, &GuildActivityRecord::guild_id);
  if (found == guilds.end()) {
    guilds.push_back({.guild_id = guild.guild_id});
    found = guilds.end() - 1;
  }
  GuildActivityRecord& record = *found;
  const int64_t today = static_cast<int64_t>(server_.Now()) / kSecondsPerDay;
  if (record.day != today) StartActivityDay(guild, record, today);
  if (record.bonfire_finish != 0 && record.bonfire_finish <= Now()) PutOutBonfire(record);
  return record;
}

// A new day brings the bosses back; the veteran's guild finds its first ones beaten already.
void Guild::StartActivityDay(GuildRecord& guild, GuildActivityRecord& record, int64_t today) {
  PutOutBonfire(record);
  record = {.guild_id = guild.guild_id, .day = today};
  record.bosses.resize(Table<GuildActiveTable>().guild_boss.size());
  if (guild.guild_id != kVeteranGuild || guild.members.size() < 2) return;
  for (int key = 0; key < kVeteranKilledBosses && key < std::ssize(record.bosses); ++key) {
    const GuildMemberEntry& killer = guild.members[1 + key % (guild.members.size() - 1)];
    record.bosses[key] = {.killer_roleid = killer.uid, .killer_name = killer.role_name};
  }
}

int64_t Guild::Now() const { return static_cast<int64_t>(server_.Now()); }

// ---- Bosses -------------------------------------------------------------------------------------

void Guild::PushBosses(Player& player, GuildRecord& guild) {
  player.Send(SCGuildBossInfo{ActivitiesOf(guild).bosses});
  GuildBossRewards& rewards = player.State<GuildBossRewards>();
  const int64_t today = Now() / kSecondsPerDay;
  if (rewards.day != today) rewards = {.day = today};
  rewards.taken.resize(Table<GuildActiveTable>().guild_boss.size());
  player.Send(SCBossRewardInfo{rewards.taken});
}

void Guild::OnBossOperate(Player& player, const CSGuildBossOperate& request) {
  // The client asks after the bosses as it starts: a role outside any guild is told of none.
  if (request.oper_type == GUILD_BOSS_OPER_TYPE::INFO && !GuildOf(player.role.role_id)) {
    return player.Send(SCGuildBossInfo{});
  }
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return;
  switch (request.oper_type) {
    case GUILD_BOSS_OPER_TYPE::INFO:
      return PushBosses(player, *guild);
    case GUILD_BOSS_OPER_TYPE::GOTO_KILL:
      return CallBoss(player, *guild, request.boss_index);
    case GUILD_BOSS_OPER_TYPE::FETCH_REWARD:
      return FetchBossReward(player, *guild, request.boss_index);
    default:
      return player.Refuse("That is no boss request.");
  }
}

// Only the next living boss comes, and it comes to the member who called it.
void Guild::CallBoss(Player& player, GuildRecord& guild, int key) {
  GuildActivityRecord& record = ActivitiesOf(guild);
  const auto next = std::ranges::find(record.bosses, 0, &GuildBossEntry::killer_roleid);
  if (next == record.bosses.end()) return player.Refuse("Every guild boss has fallen today.");
  if (key != next - record.bosses.begin()) return player.Refuse("That boss is not next.");
  const auto& rows = Table<GuildActiveTable>().guild_boss;
  const auto row = std::ranges::find(rows, key, &GuildBossRow::key);
  if (row == rows.end()) return player.Refuse("That boss is unknown.");
  if (!EnterBossHall(player, record)) return player.Refuse("The boss hall is shut.");
  Place& place = World::PlaceOf(player);
  const TilePos here = World::ObjectOf(player).Tile();
  WorldObject* boss =
      Use<Inhabitants>().SpawnMonster(place, row->boss_id, {here.x + kBossDistance, here.y});
  if (!boss) return player.Refuse("The boss could not come.");
  record.called_boss = key;
}

// The member goes to the guild's own boss hall, unless already there.
bool Guild::EnterBossHall(Player& player, GuildActivityRecord& record) {
  World& world = Use<World>();
  const Place& here = World::PlaceOf(player);
  if (here.SceneId() == kBossHallScene && here.Key() == record.boss_hall_key) return true;
  if (!world.FindPlace(kBossHallScene, record.boss_hall_key)) {
    record.boss_hall_key = world.NewSceneKey();
  }
  return world.Teleport(player, kBossHallScene, {}, record.boss_hall_key);
}

void Guild::OnGuildBossKilled(Player& killer, const MonsterKill& kill) {
  GuildRecord* guild = GuildOf(killer.role.role_id);
  if (!guild) return;
  GuildActivityRecord& record = ActivitiesOf(*guild);
  const auto& rows = Table<GuildActiveTable>().guild_boss;
  const auto next = std::ranges::find(record.bosses, 0, &GuildBossEntry::killer_roleid);
  if (next == record.bosses.end()) return;
  const auto key = next - record.bosses.begin();
  if (key != record.called_boss || key >= std::ssize(rows) ||
      rows[key].boss_id != kill.monster_id) {
    return;
  }
  record.called_boss = -1;
  *next = {.killer_roleid = killer.role.role_id, .killer_name = killer.role.role_name};
  for (const GuildMemberEntry& member : guild->members) {
    if (Player* online = server_.FindPlayer(member.uid)) PushBosses(*online, *guild);
  }
}

void Guild::FetchBossReward(Player& player, GuildRecord& guild, int key) {
  const GuildActivityRecord& record = ActivitiesOf(guild);
  GuildBossRewards& rewards = player.State<GuildBossRewards>();
  if (key < 0 || key >= std::ssize(record.bosses) || key >= std::ssize(rewards.taken)) {
    return player.Refuse("That boss is unknown.");
  }
  if (record.bosses[key].killer_roleid == 0) return player.Refuse("That boss still lives.");
  if (rewards.taken[key] > 0) return player.Refuse("You have taken that reward.");
  rewards.taken[key] = 1;
  if (GuildMemberEntry* member = guild.FindMember(player.role.role_id)) {
    const auto& rows = Table<GuildActiveTable>().guild_boss;
    if (key < std::ssize(rows)) member->gongxian += rows[key].member_gongxian;
  }
  player.Send(SCBossRewardInfo{rewards.taken});
}

// ---- The bonfire --------------------------------------------------------------------------------

// The leader or the deputy spends the guild's funds on it, once a day.
void Guild::OnBonfireStart(Player& player, const CSGuildBonfireStartReq&) {
  GuildRecord* guild = OfficerGuild(player);
  if (!guild) return;
  const GuildBonfireOtherRow& config = Table<GuildBonfireTable>().other_cfg;
  GuildActivityRecord& record = ActivitiesOf(*guild);
  if (record.bonfire_open_times > 0) return player.Refuse("The bonfire has burned today.");
  if (guild->money < config.guildexp_cost) return player.Refuse("The guild lacks the funds.");
  guild->money -= config.guildexp_cost;
  LightBonfire(player, *guild, record, kBonfireDistance);
  player.Send(InfoOf(*guild));
}

// The fire is lit beside the member who lit it, and burns for its time.
void Guild::LightBonfire(Player& player, GuildRecord& guild, GuildActivityRecord& record,
                         int distance) {
  const GuildBonfireOtherRow& config = Table<GuildBonfireTable>().other_cfg;
  record.bonfire_open_times = 1;
  record.bonfire_finish = Now() + config.gathar_exist_time_s;
  record.vigour = config.init_wangshengdu;
  Place& place = World::PlaceOf(player);
  const TilePos here = World::ObjectOf(player).Tile();
  record.bonfire_scene = place.SceneId();
  record.bonfire_key = place.Key();
  record.bonfire_tile = {here.x + distance, here.y};
  Kindle(place, guild, record);
  PushBonfireToMembers(guild);
}

// Puts the fire up where it stands, as its record has it.
void Guild::Kindle(Place& place, GuildRecord& guild, GuildActivityRecord& record) {
  const GuildBonfireOtherRow& config = Table<GuildBonfireTable>().other_cfg;
  WorldObject& fire =
      Use<Harvest>().SpawnGather(place, config.gathar_id, record.bonfire_tile, false);
  GatherVo& vo = *fire.As<GatherVo>();
  vo.param = record.vigour;
  vo.param2 = guild.name;  // The board names whose fire it is.
  Use<World>().Announce(place, fire);
  record.bonfire_tile = fire.Tile();
  record.bonfire_obj_id = fire.obj_id;
}

void Guild::OnBonfireGoto(Player& player, const CSGuildBonfireGotoReq&) {
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return;
  const GuildActivityRecord& record = ActivitiesOf(*guild);
  const WorldObject* fire = BonfireOf(record);
  if (!fire) return player.Refuse("No guild bonfire burns now.");
  const TilePos at = fire->Tile();
  Use<World>().Teleport(player, record.bonfire_scene, TilePos{at.x - 1, at.y}, record.bonfire_key);
}

// Each piece of wood raises the vigour, up to its highest.
void Guild::OnBonfireAddWood(Player& player, const CSGuildBonfireAddMucaiReq& request) {
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return;
  const GuildBonfireOtherRow& config = Table<GuildBonfireTable>().other_cfg;
  GuildActivityRecord& record = ActivitiesOf(*guild);
  WorldObject* fire = BonfireOf(record);
  if (!fire) return player.Refuse("No guild bonfire burns now.");
  if (request.mucai_num < 1) return player.Refuse("Add at least one piece of wood.");
  if (record.vigour >= config.max_wangshengdu) return player.Refuse("The fire burns its highest.");
  if (!Use<Bag>().Take(player, config.mucai_itemid, request.mucai_num)) return;
  const int64_t raised =
      record.vigour + static_cast<int64_t>(request.mucai_num) * config.mucai_add_wangshengdu;
  record.vigour = static_cast<int>(std::min<int64_t>(raised, config.max_wangshengdu));
  fire->As<GatherVo>()->param = record.vigour;
  World::PlaceOf(player).Broadcast(SCGatherChange{.obj_id = fire->obj_id,
                                                  .gather_id = config.gathar_id,
                                                  .param = record.vigour,
                                                  .param2 = guild->name});
}

void Guild::OnBonfireGathered(Player& player) {
  // Gathering takes nothing from the fire: it burns on where it stood.
  if (GuildRecord* guild = GuildOf(player.role.role_id)) {
    GuildActivityRecord& record = ActivitiesOf(*guild);
    Place* place = Use<World>().FindPlace(record.bonfire_scene, record.bonfire_key);
    if (record.bonfire_obj_id != 0 && place && !place->Find(record.bonfire_obj_id)) {
      Kindle(*place, *guild, record);
    }
  }
  const GuildBonfireOtherRow& config = Table<GuildBonfireTable>().other_cfg;
  DayCounters& counters = Use<DayCounters>();
  if (counters.Get(player, DAYCOUNT_ID_BONFIRE_TOTAl) >= config.gathar_max) {
    return player.Refuse("You have gathered at the bonfire enough today.");
  }
  counters.Add(player, DAYCOUNT_ID_BONFIRE_TOTAl);
  counters.Add(player, DAYCOUNT_ID_GATHER_SELF_BONFIRE);
  Use<Roles>().AddExp(player, kBonfireGatherExp);
}

WorldObject* Guild::BonfireOf(const GuildActivityRecord& record) {
  if (record.bonfire_obj_id == 0) return nullptr;
  Place* place = Use<World>().FindPlace(record.bonfire_scene, record.bonfire_key);
  return place ? place->Find(record.bonfire_obj_id) : nullptr;
}

void Guild::PutOutBonfire(GuildActivityRecord& record) {
  if (record.bonfire_obj_id != 0) {
    if (Place* place = Use<World>().FindPlace(record.bonfire_scene, record.bonfire_key)) {
      if (place->Find(record.bonfire_obj_id)) place->Remove(record.bonfire_obj_id);
    }
  }
  record.bonfire_obj_id = 0;
  record.bonfire_finish = 0;
}

void Guild::PushBonfireToMembers(GuildRecord& guild) {
  const GuildActivityRecord& record = ActivitiesOf(guild);
  const SCGuildBonfireStatus status{.open_times = record.bonfire_open_times,
                                    .finish_timestamp = record.bonfire_finish};
  for (const GuildMemberEntry& member : guild.members) {
    if (Player* online = server_.FindPlayer(member.uid)) online->Send(status);
  }
}

}  // namespace corvanth::practice
