#include "practice/features/social/new_team.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/maths.h"
#include "base/text.h"
#include "framework/tables/team_target_table.h"
#include "practice/features/social/society.h"
#include "practice/features/world/world.h"

namespace corvanth::practice {
namespace {

constexpr int64_t kFirstGuestId = 8'100'000;
constexpr const char* kGuestNames[] = {"Wren", "Tamsin", "Oriel", "Brisk", "Halcyon", "Marrow"};
// Where the first stand-in of a matched team plays while the team forms: the open field beside
// the first town, or the town itself for a player who stands in that field.
constexpr int kAwayScene = 102;

// A matched team takes its goal's level range from the finder's table, as a team formed for the
// goal in the finder does.
Society::TeamGoal GoalFor(const TeamTargetTable& goals, int team_type, int teamfb_mode) {
  // Without a matching row the goal keeps its default level limits. The loop does not stop at a
  // match, so of several matching rows the last one counts.
  Society::TeamGoal goal{.team_type = team_type, .teamfb_mode = teamfb_mode};
  for (const TeamTargetRow& row : goals.team_target) {
    if (row.team_type != team_type || row.fb_mode != teamfb_mode) continue;
    goal.limit_level = std::clamp(row.role_min_level, 1, kTeamTopLevel);
    // The lower limit is the floor here, so the range cannot turn over: a row of 80 to 50 becomes
    // 80 to 80 when the top level allows 80.
    goal.max_level = std::clamp(row.role_max_level, goal.limit_level, kTeamTopLevel);
  }
  return goal;
}

}  // namespace

NewTeam::NewTeam(Server& server) : Feature(server) {
  On(&NewTeam::OnAutoHaveTeam);
  On(&NewTeam::OnChangeLimit);
  On<CSGetNearRoleList>([this](Player& player) { OnNearRoles(player); });
  On(&NewTeam::OnTeamList);
  On(&NewTeam::OnReady);
  // The hooks capture this feature, so it has to live as long as Society may call them.
  Society& society = Use<Society>();
  society.team_details.push_back([this](SCTeamInfo& info) { Describe(info); });
  society.member_details.push_back([this](TeamMember& member) { DescribeMember(member); });
}

void NewTeam::OnLeave(Player& player) {
  // The search is dropped without a message, unlike in StopMatching. A check running for the
  // player's team ends too, since it could otherwise wait for an answer that nobody gives.
  matchers_.erase(player.role.role_id);
  const int index = Use<Society>().TeamIndexOf(player.role.role_id);
  if (checks_.contains(index)) Cancel(index, "Somebody left the team.");
}

void NewTeam::OnAutoHaveTeam(Player& player, const CSAutoHaveTeam& request) {
  Society& society = Use<Society>();
  const int index = society.TeamIndexOf(player.role.role_id);
  if (index != 0 && !society.Leads(player, index)) {
    return player.Refuse("Only the leader can do that.");
  }
  // Any value but 0 ends the search. It comes before the check for a full team, so a leader whose
  // team has filled up can still stop.
  if (request.operate_type != 0) return StopMatching(player.role.role_id);
  if (index != 0 && society.IsFull(index)) return player.Refuse("The team is full.");
  matchers_[player.role.role_id] = {
      .team_type = request.team_type, .teamfb_mode = request.teamfb_mode, .since = server_.Now()};
  player.Send(SCTeamMatchInfo{1});
}

void NewTeam::StopMatching(int64_t role_id) {
  matchers_.erase(role_id);
  if (Player* player = server_.FindPlayer(role_id)) player->Send(SCTeamMatchInfo{0});
}

void NewTeam::OnTick(double) {
  // Finished searches are collected first and erased after the loop, because StopMatching changes
  // the map being walked. Players who are no longer found are dropped the same way.
  std::vector<int64_t> done;
  for (const auto& [role_id, matcher] : matchers_) {
    Player* player = server_.FindPlayer(role_id);
    if (!player || Match(*player, matcher)) done.push_back(role_id);
  }
  for (const int64_t role_id : done) StopMatching(role_id);
  LogOffStandIns();
  // Cancel erases from checks_, so the expired teams are gathered before any is cancelled.
  std::vector<int> timed_out;
  for (const auto& [index, check] : checks_) {
    if (server_.Now() >= static_cast<double>(check.ends)) timed_out.push_back(index);
  }
  for (const int index : timed_out) Cancel(index, "Not everybody was ready in time.");
}

bool NewTeam::Match(Player& player, const Matcher& matcher) {
  Society& society = Use<Society>();
  for (auto& [other_id, other] : matchers_) {
    Player* partner = server_.FindPlayer(other_id);
    // A partner must have no team yet, while the searching player may already lead one. This also
    // passes over somebody matched earlier in the same tick whose entry still awaits removal.
    if (other_id == player.role.role_id || !partner || other.team_type != matcher.team_type ||
        other.teamfb_mode != matcher.teamfb_mode || society.TeamIndexOf(other_id) != 0) {
      continue;
    }
    int index = society.TeamIndexOf(player.role.role_id);
    if (index == 0)
      index = society.CreateTeam(
          player, GoalFor(Table<TeamTargetTable>(), matcher.team_type, matcher.teamfb_mode));
    society.JoinTeam(*partner, index);
    // This erases the entry that the loop stands on, so the function must return at once and not
    // touch other again.
    StopMatching(other_id);
    return true;
  }
  if (server_.Now() - matcher.since < kFillSeconds) return false;
  int index = society.TeamIndexOf(player.role.role_id);
  if (index == 0)
    index = society.CreateTeam(
        player, GoalFor(Table<TeamTargetTable>(), matcher.team_type, matcher.teamfb_mode));
  FillWithGuests(player, index);
  return true;
}

void NewTeam::FillWithGuests(Player& player, int team_index) {
  Society& society = Use<Society>();
  while (!society.IsFull(team_index)) {
    const int n = last_guest_++;
    // The stand-in who takes the last place has left its hero fighting on its own: away from the
    // game, yet in the scene and counted for the team's experience.
    const bool hangs = std::ssize(society.MembersOf(team_index)) == Society::kTeamSize - 1;
    // The first stand-in joins from another scene, online: the finder reads it as away.
    const int here = World::PlaceOf(player).SceneId();
    const int scene = hangs ? here : (here == kAwayScene ? World::kFirstScene : kAwayScene);
    // Traced for n = 8: name index 2, Oriel; prof 8 % 4 + 1 = 1; VIP level 8 % 6 + 1 = 3. An odd n
    // has no VIP level.
    society.AddGuest(team_index,
                     {.role_id = kFirstGuestId + n,
                      .name = kGuestNames[n % std::size(kGuestNames)],
                      .level = player.role.level,
                      .prof = n % 4 + 1,
                      .capability = int64_t{player.role.level} * 1000,
                      .scene_id = scene,
                      .is_online = !hangs,
                      .is_hang = hangs,
                      .vip_level = n % 2 == 0 ? std::optional(n % 6 + 1) : std::nullopt});
    if (!hangs) {
      leaving_.push_back({.at = server_.Now() + kAwayStandInLeavesAfter,
                          .team_index = team_index,
                          .guest_id = kFirstGuestId + n});
    }
  }
}

// A stand-in who is still in its team when its time comes goes offline, and the team hears it.
void NewTeam::LogOffStandIns() {
  Society& society = Use<Society>();
  // An entry is dropped once its time has come, whether or not the guest was still there, so each
  // is handled once. The guest is looked up again by id because it may have gone in the meantime.
  std::erase_if(leaving_, [&](const Leaving& leaving) {
    if (server_.Now() < leaving.at) return false;
    TeamMember* guest = society.FindGuest(leaving.guest_id);
    if (guest && Contains(society.MembersOf(leaving.team_index), leaving.guest_id)) {
      guest->is_online = false;
      society.SendTeam(leaving.team_index);
    }
    return true;
  });
}

void NewTeam::OnChangeLimit(Player& player, const CSChangeTeamLimit& request) {
  Society& society = Use<Society>();
  const int index = society.TeamIndexOf(player.role.role_id);
  if (!society.Leads(player, index)) return player.Refuse("Only the leader can do that.");
  Society::TeamGoal& goal = society.GoalOf(index);
  goal.team_type = request.team_type;
  goal.teamfb_mode = request.teamfb_mode;
  // The order matters: the minimum is settled first and then bounds the maximum. A request of 0 to
  // 0 becomes 1 to 1.
  goal.limit_level = std::clamp(request.min_level, 1, kTeamTopLevel);
  goal.max_level = std::clamp(request.max_level, goal.limit_level, kTeamTopLevel);
  society.SendTeam(index);
}

// The players and bots in the player's copy of its scene, the player among them.
void NewTeam::OnNearRoles(Player& player) {
  Society& society = Use<Society>();
  Place& place = World::PlaceOf(player);
  SCNearRoleListRet reply;
  for (Player* other : place.Players()) {
    reply.role_list.push_back({.user_id = other->role.role_id,
                               .gamename = other->role.role_name,
                               .level = other->role.level,
                               .prof = other->role.prof,
                               .team_index = society.TeamIndexOf(other->role.role_id)});
  }
  // The first role here that a bot plays leads a team of its own, once it is listed: the list then
  // offers a team to ask into beside the roles to invite.
  bool led = false;
  for (auto& [obj_id, object] : place.Objects()) {
    const RoleVo* bot = object.As<RoleVo>();
    if (!bot || bot->is_shadow != 0) continue;
    // The team is opened before the bot is added to the reply, so the team index read below is
    // already the new one.
    if (!led && society.TeamIndexOf(bot->role_id) == 0) {
      society.OpenGuestTeam(0, {.role_id = bot->role_id,
                                .name = bot->role_name,
                                .level = bot->level,
                                .prof = bot->prof,
                                .scene_id = place.SceneId(),
                                .is_leader = true});
    }
    // Set even when the first bot already had a team, so one request opens one team at most and
    // asking again does not give every bot its own.
    led = true;
    reply.role_list.push_back({.user_id = bot->role_id,
                               .gamename = bot->role_name,
                               .level = bot->level,
                               .prof = bot->prof,
                               .team_index = society.TeamIndexOf(bot->role_id)});
  }
  player.Send(reply);
}

// A goal without an open team gets one of stand-ins, so that there is always one to join.
void NewTeam::OnTeamList(Player& player, const CSTeamListReq& request) {
  Society& society = Use<Society>();
  SCTeamListAck ack{.team_type = request.team_type, .teamfb_mode = request.teamfb_mode};
  // Runs a second time if the first pass finds nothing. Full teams are skipped, so a goal whose
  // teams are all full also gets a new one.
  const auto collect = [&] {
    for (const int index : society.TeamsOfType(request.team_type)) {
      const Society::TeamGoal& goal = society.GoalOf(index);
      if (goal.teamfb_mode != request.teamfb_mode || society.IsFull(index)) continue;
      const std::vector<int64_t>& members = society.MembersOf(index);
      const std::optional<FriendInfo> leader = society.Describe(members.front());
      ack.team_list.push_back({.team_index = index,
                               .leader_name = leader ? leader->gamename : std::string(),
                               .cur_member_num = static_cast<int>(members.size())});
    }
  };
  collect();
  if (ack.team_list.empty()) {
    const int n = last_guest_++;
    const int index =
        society.OpenGuestTeam(request.team_type, {.role_id = kFirstGuestId + n,
                                                  .name = kGuestNames[n % std::size(kGuestNames)],
                                                  .level = player.role.level,
                                                  .prof = n % 4 + 1,
                                                  .is_leader = true});
    // OpenGuestTeam is given only the team type; the mode must be set before the second pass,
    // which compares it with the request.
    society.GoalOf(index).teamfb_mode = request.teamfb_mode;
    collect();
  }
  ack.count = static_cast<int>(ack.team_list.size());
  player.Send(ack);
}

// Returns true when the entry is held back for a ready check, and false when the caller may let it
// go on. A team being launched gets false, or the entries that Launch delivers would start another
// check.
bool NewTeam::HoldForReady(Player& player, const CSEnterFB& request) {
  Society& society = Use<Society>();
  const int index = society.TeamIndexOf(player.role.role_id);
  if (request.param_1 != 1 || index == 0 || index == launching_) return false;
  if (!society.Leads(player, index)) return false;
  const std::vector<int64_t>& members = society.MembersOf(index);
  const auto players = std::ranges::count_if(
      members, [this](int64_t role_id) { return server_.FindPlayer(role_id) != nullptr; });
  if (players < 2) return false;
  // A repeated request is held as well, but the first entry and its deadline stay.
  if (checks_.contains(index)) return true;
  // The fraction of the clock is cut off: a check begun at 50.9 ends at 50 + kReadySeconds.
  ReadyCheck& check = checks_[index] = {
      .entry = request, .ends = static_cast<int64_t>(server_.Now()) + kReadySeconds};
  for (const int64_t role_id : members) {
    // Members without a Player cannot answer and count as ready from the start. The leader is not
    // among them and has to answer like the others.
    if (!server_.FindPlayer(role_id)) check.ready.insert(role_id);
  }
  society.SendTeam(index);
  return true;
}

void NewTeam::OnReady(Player& player, const CSTeamReadyStateChange& request) {
  Society& society = Use<Society>();
  const int index = society.TeamIndexOf(player.role.role_id);
  const auto found = checks_.find(index);
  // Answers that come after the check has ended, or from a player without a team, find nothing and
  // are ignored.
  if (found == checks_.end()) return;
  if (request.state != 1) {
    return Cancel(index, "A member is not ready.");
  }
  found->second.ready.insert(player.role.role_id);
  if (std::ssize(found->second.ready) < std::ssize(society.MembersOf(index))) {
    return society.SendTeam(index);
  }
  Launch(index);
}

void NewTeam::Launch(int team_index) {
  Society& society = Use<Society>();
  // Copied, because the check that holds it is erased on the next line. Erasing before SendTeam
  // keeps the finished check's deadline out of that message.
  const CSEnterFB entry = checks_[team_index].entry;
  checks_.erase(team_index);
  society.SendTeam(team_index);
  launching_ = team_index;
  // Walks a copy of the member list, so a change to the team while an entry is delivered cannot
  // disturb the loop.
  for (const int64_t role_id : std::vector(society.MembersOf(team_index))) {
    Player* member = server_.FindPlayer(role_id);
    if (!member) continue;
    // The notice that the team goes in comes before each member's own entry.
    member->Send(SCEnterTeamFbNotice{
        .team_index = team_index, .fb_type = entry.fb_type, .layer = entry.param_2});
    server_.Deliver(member->session, entry);
  }
  launching_ = 0;
}

void NewTeam::Cancel(int team_index, std::string_view why) {
  Society& society = Use<Society>();
  // Erased before the team is sent, so that Describe no longer adds a deadline. A team without a
  // check gets neither message nor notice.
  if (checks_.erase(team_index) == 0) return;
  society.SendTeam(team_index);
  for (const int64_t role_id : society.MembersOf(team_index)) {
    if (Player* member = server_.FindPlayer(role_id)) member->Notify(why);
  }
}

void NewTeam::Describe(SCTeamInfo& info) const {
  const auto found = checks_.find(info.team_index);
  if (found == checks_.end()) return;
  info.team_fb_enter_timestamp = found->second.ends;
  info.to_team_type = info.team_type;
  info.to_teamfb_mode = info.teamfb_mode;
}

void NewTeam::DescribeMember(TeamMember& member) const {
  // Finds the check of the member's team, if one runs; otherwise fbroom_read stays as it was
  // given.
  for (const auto& [index, check] : checks_) {
    if (Use<Society>().TeamIndexOf(member.role_id) == index) {
      member.fbroom_read = check.ready.contains(member.role_id) ? 1 : 0;
    }
  }
}

REGISTER_FEATURE(NewTeam);

}  // namespace corvanth::practice
