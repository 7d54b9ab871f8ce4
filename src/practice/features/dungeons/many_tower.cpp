// The team tower defence: rooms of its team type (two stand open, and companions fill a room that
// the player makes), careers picked by the leader, and the dungeon itself: a Life Tower in the
// middle of a court, ten waves from the gates, the leader's early calls, and the result.

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "base/maths.h"
#include "framework/tables/many_tower_table.h"
#include "practice/core/timed_runs.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/combat/combat.h"
#include "practice/features/social/society.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/chat.h"
#include "protocol/day_counter.h"
#include "protocol/fuben.h"
#include "protocol/many_tower.h"
#include "protocol/scene_exit.h"
#include "protocol/team_room.h"

namespace corvanth::practice {
namespace {

constexpr int kScene = 7301;
constexpr int kLifeTower = 3871;
constexpr TilePos kTowerTile{44, 29};
constexpr TilePos kGates[] = {{12, 29}, {76, 29}, {44, 10}};
constexpr int kRoomSize = 3;
constexpr int kAltarRoomSize = 4;
constexpr int64_t kAltarRoomLimit = 1'400'000;
// A room the player makes fills with two companions, this long apart.
constexpr double kCompanionEvery = 2;
// Each monster alive takes this much of the tower's health a second.
constexpr int64_t kTowerHp = 200'000;
constexpr int64_t kBitePerMonster = 120;
constexpr int64_t kScorePerWave = 100;
constexpr int64_t kExpPerWave = 60'000;
constexpr int64_t kKickOutSeconds = 15;
constexpr int kStartReason = 1;
constexpr int kChangeReason = 2;

struct Guest {
  int64_t role_id;
  const char* name;
  int prof;
  int level;
  int64_t capability;
  bool online = true;
  int entries_used = 0;  // Of the day's one entry.
};
// The two rooms that stand open, with their leaders, and the companions who come to a new room.
constexpr Guest kStandingLeaders[] = {{8'100'001, "Brannoc", 1, 320, 1'480'000},
                                      {8'100'002, "Seraphine", 3, 298, 1'210'000}};
// The altar's rooms: one that anybody may join, one that asks for power.
constexpr Guest kAltarLeaders[] = {{8'100'004, "Wenna", 2, 286, 1'050'000},
                                   {8'100'005, "Corvin", 1, 331, 1'620'000}};
// A room already full, which turns away whoever would join it.
constexpr Guest kFullRoomLeader{8'100'006, "Halvard", 3, 340, 1'700'000};
constexpr Guest kFullRoomMembers[] = {{8'100'007, "Tamsin", 1, 318, 1'400'000},
                                      {8'100'008, "Edric", 2, 309, 1'330'000}};
constexpr Guest kStandingGuests[] = {kStandingLeaders[0], kStandingLeaders[1], kAltarLeaders[0],
                                     kAltarLeaders[1], kFullRoomLeader};
// Brannoc's companion has stepped away, and has been in the tower today.
constexpr Guest kStandingMembers[] = {{8'100'003, "Oswin", 2, 305, 1'320'000, false, 1}};
constexpr Guest kCompanions[] = {{8'100'011, "Marrow", 2, 310, 1'350'000},
                                 {8'100'012, "Ilse", 3, 302, 1'290'000}};
// What each companion says to the room's party as he comes in, and whether he comes in marked
// ready, so that the leader sees a member's ready mark.
constexpr const char* kGreetings[] = {"Here. I will hold the east gate.",
                                      "Ready when you are, leader."};
constexpr bool kArrivesReady[] = {false, true};
static_assert(std::size(kGreetings) == std::size(kCompanions));
static_assert(std::size(kArrivesReady) == std::size(kCompanions));

// The rooms' guests wait in the first town, where a member cell names their place.
TeamMember MemberOf(const Guest& guest) {
  return {.role_id = guest.role_id,
          .name = guest.name,
          .level = guest.level,
          .prof = guest.prof,
          .capability = guest.capability,
          .scene_id = World::kFirstScene,
          .is_online = guest.online,
          .team_tower_defend_join_times = guest.entries_used};
}

struct TowerRun {
  int key = 0;
  int64_t start = 0;
  int wave = -1;  // From 0; -1 before the first.
  int clear_wave = 0;
  int64_t next_wave_at = 0;
  int64_t tower_hp = kTowerHp;
  int tower_obj = 0;
  std::vector<int> wave_monsters;
  std::map<int, int> attr_by_type;  // Attribute type to nothing: filled from the picks.
  int64_t score = 0;
  int64_t exp = 0;
  int64_t kick_out = 0;
  double bite_left = 1;
};

class ManyTower : public Feature {
 public:
  explicit ManyTower(Server& server) : Feature(server) {
    On(&ManyTower::OnRoomOperate);
    On(&ManyTower::OnSetAttrType);
    On(&ManyTower::OnEnterFB);
    On<CSTeamTowerDefendNextWave>([this](Player& player) { OnNextWave(player); });
    On<CSLeaveFB>([this](Player& player) { runs_.erase(&player); });
    // Wipes out the current wave at once.
    OnGm("manytowerclear", [this](Player& player, const GmArguments&) { ClearWave(player); });
    Use<Society>().member_details.push_back([this](TeamMember& member) { Describe(member); });
    OpenStandingRooms();
  }

  void OnLeave(Player& player) override {
    runs_.erase(&player);
    arrivals_.erase(&player);
  }

  void OnTick(double elapsed) override {
    FillRooms(elapsed);
    TickTimedRuns<TowerRun>(
        runs_, Now(),
        {.advance = [this, elapsed](Player& player,
                                    TowerRun& run) { Advance(player, run, elapsed); },
         .put_out = Use<World>().PutOut()});
  }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }
  const ManyTowerTable& Waves() const { return Table<ManyTowerTable>(); }
  int WaveCount() const {
    return static_cast<int>(std::count_if(Waves().wave_list.begin(), Waves().wave_list.end(),
                                          [](const auto& row) { return row.level == 0; }));
  }

  void OpenStandingRooms() {
    Society& society = Use<Society>();
    for (const Guest& leader : kStandingLeaders) {
      standing_.push_back(society.OpenGuestTeam(TEAM_TYPE::DUORENTAFANG, MemberOf(leader)));
    }
    for (const Guest& leader : kAltarLeaders) {
      standing_.push_back(society.OpenGuestTeam(TEAM_TYPE::WUJINJITAN, MemberOf(leader)));
    }
    limits_[standing_.back()] = kAltarRoomLimit;
    society.AddGuest(standing_.front(), MemberOf(kStandingMembers[0]));
    const int full = society.OpenGuestTeam(TEAM_TYPE::DUORENTAFANG, MemberOf(kFullRoomLeader));
    for (const Guest& member : kFullRoomMembers) society.AddGuest(full, MemberOf(member));
    standing_.push_back(full);
  }

  // A role's entries used today, and its ready mark.
  void Describe(TeamMember& member) {
    if (Player* player = server_.FindPlayer(member.role_id)) {
      member.team_tower_defend_join_times =
          Use<DayCounters>().Get(*player, DAYCOUNT_ID_TEAM_TOWERDEFEND_JOIN_TIMES);
    }
    member.fbroom_read = ready_.contains(member.role_id) ? 1 : 0;
  }

  SCTeamFbRoomInfo Rooms(int team_type) const {
    Society& society = Use<Society>();
    SCTeamFbRoomInfo info{.team_type = team_type};
    for (const int index : society.TeamsOfType(team_type)) {
      const std::vector<int64_t>& members = society.MembersOf(index);
      const std::optional<FriendInfo> leader = LeaderOf(members.front());
      const auto limit = limits_.find(index);
      info.room_list.push_back({.team_index = index,
                                .leader_uid = members.front(),
                                .leader_name = leader ? leader->gamename : "",
                                .leader_prof = leader ? leader->prof : 0,
                                .leader_capability = leader ? leader->capability : 0,
                                .limit_capability = limit == limits_.end() ? 0 : limit->second,
                                .menber_num = static_cast<int>(members.size())});
    }
    return info;
  }

  // A guest leader's power is the one his team record gives, so that his row and his place in
  // the room agree. A companion leads the room he stays in once its maker has left it.
  std::optional<FriendInfo> LeaderOf(int64_t role_id) const {
    for (const std::span<const Guest> guests :
         {std::span<const Guest>(kStandingGuests), std::span<const Guest>(kCompanions)}) {
      for (const Guest& guest : guests) {
        if (guest.role_id != role_id) continue;
        return FriendInfo{.user_id = role_id,
                          .gamename = guest.name,
                          .prof = guest.prof,
                          .level = guest.level,
                          .capability = guest.capability};
      }
    }
    return Use<Society>().Describe(role_id);
  }

  static int RoomSize(int team_type) {
    return team_type == TEAM_TYPE::WUJINJITAN ? kAltarRoomSize : kRoomSize;
  }

  // The rooms of both team dungeons, the tower defence and the altar, work alike.
  static bool HasRooms(int team_type) {
    return team_type == TEAM_TYPE::DUORENTAFANG || team_type == TEAM_TYPE::WUJINJITAN;
  }

  void OnRoomOperate(Player& player, const CSTeamFbRoomOperate& request) {
    Society& society = Use<Society>();
    int own_team = society.TeamIndexOf(player.role.role_id);
    // A list, a new room or a join names its type; the rest act on the role's own room.
    const bool names_type = request.operate_type == REQ_ROOM_LIST ||
                            request.operate_type == CREATE_ROOM ||
                            request.operate_type == JOIN_ROOM;
    const int team_type =
        names_type ? static_cast<int>(request.param1) : society.TeamTypeOf(own_team);
    if (!HasRooms(team_type)) return;
    switch (request.operate_type) {
      case CREATE_ROOM:
        // The daily team-room page opens a room straight away: one who has no team yet leads a
        // new one of that dungeon, as a team formed first would be.
        if (own_team == 0) own_team = society.CreateTeam(player, team_type);
        if (society.TeamTypeOf(own_team) != team_type)
          return player.Refuse("That is another room.");
        if (!society.Leads(player, own_team)) return player.Refuse("Only the leader can do that.");
        limits_[own_team] = request.param2;
        arrivals_[&player] = {.team_index = own_team, .wait = kCompanionEvery};
        break;
      case JOIN_ROOM:
        if (!Joins(player, team_type, static_cast<int>(request.param2))) return;
        break;
      case START_ROOM:
        if (request.param1 == 1) {
          ready_.insert(player.role.role_id);
        } else {
          ready_.erase(player.role.role_id);
        }
        if (own_team != 0) society.SendTeam(own_team);
        break;
      case KICK_OUT:
        if (!society.Leads(player, own_team)) return player.Refuse("Only the leader can do that.");
        ready_.erase(request.param1);
        society.RemoveMember(own_team, request.param1);
        break;
      case EXIT_ROOM:
        ready_.erase(player.role.role_id);
        society.RemoveMember(own_team, player.role.role_id);
        break;
      default:
        break;
    }
    player.Send(Rooms(team_type));
  }

  // Into an open room of that type with a free place; a role already in it stays.
  bool Joins(Player& player, int team_type, int team_index) {
    Society& society = Use<Society>();
    if (society.TeamIndexOf(player.role.role_id) == team_index) return true;
    const std::vector<int64_t>& members = society.MembersOf(team_index);
    if (members.empty() || society.TeamTypeOf(team_index) != team_type) {
      player.Refuse("That room has closed.");
      return false;
    }
    if (static_cast<int>(members.size()) >= RoomSize(team_type)) {
      player.Refuse("That room is full.");
      return false;
    }
    society.JoinTeam(player, team_index);
    return true;
  }

  struct Arrival {
    int team_index = 0;
    double wait = 0;
    size_t next = 0;
  };

  // Companions come one by one to the room the player made, while it has room for them.
  void FillRooms(double elapsed) {
    Society& society = Use<Society>();
    for (auto it = arrivals_.begin(); it != arrivals_.end();) {
      Arrival& arrival = it->second;
      const std::vector<int64_t>& members = society.MembersOf(arrival.team_index);
      const bool done =
          arrival.next >= std::size(kCompanions) || members.empty() ||
          static_cast<int>(members.size()) >= RoomSize(society.TeamTypeOf(arrival.team_index));
      if (done) {
        it = arrivals_.erase(it);
        continue;
      }
      arrival.wait -= elapsed;
      if (arrival.wait <= 0) {
        arrival.wait = kCompanionEvery;
        const size_t comer = arrival.next++;
        if (kArrivesReady[comer]) ready_.insert(kCompanions[comer].role_id);
        society.AddGuest(arrival.team_index, MemberOf(kCompanions[comer]));
        it->first->Send(Rooms(society.TeamTypeOf(arrival.team_index)));
        it->first->Send(Greeting(kCompanions[comer], kGreetings[comer]));
      }
      ++it;
    }
  }

  // A companion's line in the team channel.
  SCChannelChatAck Greeting(const Guest& guest, const char* words) const {
    return {.sender = {.from_uid = guest.role_id,
                       .username = guest.name,
                       .prof = guest.prof,
                       .level = guest.level,
                       .personalize_window_bubble_type = -1},
            .channel_type = CHANNEL_TYPE::TEAM,
            .content = words,
            .msg_timestamp = Now()};
  }

  void OnSetAttrType(Player& player, const CSManyTowerDefendSetAttrType& request) {
    if (request.attr_type < 0 || request.attr_type > 3) return;
    // Picks are for the members of the player's own team, and only while it stands.
    Society& society = Use<Society>();
    const int team = society.TeamIndexOf(player.role.role_id);
    const std::vector<int64_t>& members = society.MembersOf(team);
    if (team == 0 || !Contains(members, request.uid))
      return player.Refuse("Pick for a member of your team.");
    std::erase_if(picks_, [&](const auto& held) { return society.MembersOf(held.first).empty(); });
    std::map<int64_t, int>& picks = picks_[team];
    std::erase_if(picks, [&](const auto& pick) { return !Contains(members, pick.first); });
    picks[request.uid] = request.attr_type;
    player.Send(SCManyTowerDefendAttrType{.uid = request.uid, .attr_type = request.attr_type});
  }

  void OnEnterFB(Player& player, const CSEnterFB& request) {
    if (request.fb_type != kTeamTowerDefendEnterFbType) return;
    Society& society = Use<Society>();
    const int team = society.TeamIndexOf(player.role.role_id);
    if (team == 0 || society.TeamTypeOf(team) != TEAM_TYPE::DUORENTAFANG) {
      return player.Refuse("Make or join a room first.");
    }
    if (society.MembersOf(team).front() != player.role.role_id) {
      return player.Refuse("Only the room's leader can lead the party in.");
    }
    player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = kTeamTowerDefendEnterFbType});
    Use<DayCounters>().Add(player, DAYCOUNT_ID_TEAM_TOWERDEFEND_JOIN_TIMES, 1);
    society.SendTeam(team);  // Its members' entries left have changed.
    World& world = Use<World>();
    const int key = world.NewSceneKey();
    world.Teleport(player, kScene, {}, key);
    TowerRun& run = runs_[&player] = {.key = key, .start = Now()};
    run.next_wave_at = run.start + FirstWaveSeconds();
    if (Place* place = world.FindPlace(kScene, key)) {
      if (WorldObject* tower = Use<Inhabitants>().SpawnMonster(*place, kLifeTower, kTowerTile)) {
        run.tower_obj = tower->obj_id;
      }
    }
    Push(player, run, kStartReason);
  }

  int64_t FirstWaveSeconds() const {
    return Waves().other.empty() ? 30 : Waves().other.front().first_wave_s;
  }

  void OnNextWave(Player& player) {
    const auto found = runs_.find(&player);
    if (found == runs_.end() || found->second.kick_out != 0) return;
    if (found->second.wave + 1 >= WaveCount()) return player.Refuse("This is the last wave.");
    Place* place = Use<World>().FindPlace(kScene, found->second.key);
    if (place != nullptr) NextWave(player, *place, found->second);
  }

  void Advance(Player& player, TowerRun& run, double elapsed) {
    Place* place = Use<World>().FindPlace(kScene, run.key);
    if (place == nullptr) return;
    CountKills(player, *place, run);
    run.bite_left -= elapsed;
    if (run.bite_left <= 0) {
      run.bite_left = 1;
      Bite(player, run);
    }
    if (run.kick_out != 0) return;
    const bool last_cleared = run.wave + 1 >= WaveCount() && run.wave_monsters.empty();
    if (run.wave >= 0 && last_cleared) return Finish(player, run, true);
    if (run.wave + 1 < WaveCount() && Now() >= run.next_wave_at) NextWave(player, *place, run);
  }

  void NextWave(Player& player, Place& place, TowerRun& run) {
    ++run.wave;
    const ManyTowerTable::Wave* row = WaveRow(run.wave);
    run.next_wave_at = Now() + (row ? row->next_wave_s : 30);
    if (row != nullptr) {
      const std::pair<int, int> groups[] = {{row->monster_id_0, row->monster_count_0},
                                            {row->monster_id_1, row->monster_count_1},
                                            {row->monster_id_2, row->monster_count_2}};
      for (size_t gate = 0; gate < std::size(groups); ++gate) {
        const auto [monster_id, count] = groups[gate];
        for (int k = 0; k < count; ++k) Spawn(place, run, monster_id, kGates[gate]);
      }
    }
    Push(player, run, kChangeReason);
  }

  const ManyTowerTable::Wave* WaveRow(int wave) const {
    for (const ManyTowerTable::Wave& row : Waves().wave_list) {
      if (row.level == 0 && row.wave == wave) return &row;
    }
    return nullptr;
  }

  void Spawn(Place& place, TowerRun& run, int monster_id, TilePos gate) {
    if (monster_id == 0) return;
    WorldObject* monster =
        Use<Inhabitants>().SpawnMonster(place, monster_id, place.FreeTileNear(gate));
    if (monster == nullptr) return;
    monster->wander_range = 0;
    place.Walk(*monster, place.FreeTileNear(kTowerTile));
    run.wave_monsters.push_back(monster->obj_id);
  }

  void CountKills(Player& player, Place& place, TowerRun& run) {
    Combat& combat = Use<Combat>();
    const auto fallen = std::erase_if(run.wave_monsters, [&](int obj_id) {
      WorldObject* monster = place.Find(obj_id);
      return monster == nullptr || !combat.IsAlive(*monster);
    });
    if (fallen == 0 || !run.wave_monsters.empty()) return;
    run.clear_wave = run.wave + 1;
    run.score += kScorePerWave;
    run.exp += kExpPerWave;
    Push(player, run, kChangeReason);
  }

  // The monsters at the tower wear it down; a fallen tower loses the run.
  void Bite(Player& player, TowerRun& run) {
    if (run.wave_monsters.empty()) return;
    run.tower_hp -= kBitePerMonster * static_cast<int64_t>(run.wave_monsters.size());
    if (run.tower_hp <= 0) {
      run.tower_hp = 0;
      return Finish(player, run, false);
    }
    Push(player, run, kChangeReason);
  }

  void ClearWave(Player& player) {
    const auto found = runs_.find(&player);
    if (found == runs_.end()) return;
    if (Place* place = Use<World>().FindPlace(kScene, found->second.key)) {
      Use<Combat>().StrikeDown(*place, &World::ObjectOf(player), found->second.wave_monsters);
    }
  }

  void Finish(Player& player, TowerRun& run, bool passed) {
    run.kick_out = Now() + kKickOutSeconds;
    player.Send(SCTeamTowerDefendResult{.is_passed = passed ? 1 : 0, .clear_wave = run.clear_wave});
    player.Send(SCSceneFbTimeOut{.time_out = run.kick_out});
    Push(player, run, kChangeReason);
  }

  // The members holding each attribute type: the leader's picks, or the player on attack.
  std::array<int64_t, 3> Holders(Player& player) const {
    std::array<int64_t, 3> holders{};
    const auto picks = picks_.find(Use<Society>().TeamIndexOf(player.role.role_id));
    if (picks != picks_.end()) {
      for (const auto& [uid, type] : picks->second) {
        if (type >= 1 && type <= 3) holders[type - 1] = uid;
      }
    }
    if (std::find(holders.begin(), holders.end(), player.role.role_id) == holders.end() &&
        holders[0] == 0) {
      holders[0] = player.role.role_id;
    }
    return holders;
  }

  std::vector<ManyTowerSkill> SkillsOf(int attr_type) const {
    std::vector<ManyTowerSkill> skills;
    for (const ManyTowerTable::SkillCfg& row : Waves().skill_cfg) {
      if (row.attr_type == attr_type) skills.push_back({.skill_id = row.skill_id});
    }
    return skills;
  }

  void Push(Player& player, const TowerRun& run, int reason) {
    const std::array<int64_t, 3> holders = Holders(player);
    const auto own = std::find(holders.begin(), holders.end(), player.role.role_id);
    const int attr_type = own == holders.end() ? 0 : static_cast<int>(own - holders.begin()) + 1;
    player.Send(SCTeamTowerDefendInfo{.reason = reason,
                                      .life_tower_left_hp = run.tower_hp,
                                      .life_tower_left_maxhp = kTowerHp,
                                      .gongji_uid = holders[0],
                                      .fangyu_uid = holders[1],
                                      .assist_uid = holders[2],
                                      .curr_wave = std::max(run.wave, 0),
                                      .next_wave_refresh_time = run.next_wave_at,
                                      .score = run.score,
                                      .exp = run.exp,
                                      .clear_wave = run.clear_wave,
                                      .skill_list = SkillsOf(attr_type)});
  }

  std::map<Player*, TowerRun> runs_;
  std::map<Player*, Arrival> arrivals_;
  std::map<int, int64_t> limits_;
  std::map<int, std::map<int64_t, int>> picks_;
  std::set<int64_t> ready_;
  std::vector<int> standing_;
};

}  // namespace

REGISTER_FEATURE(ManyTower);

}  // namespace corvanth::practice
