/*
 * Keeps who is friends with whom, how close each pair is, and which roles play together in teams,
 * and tells the clients whenever this changes. Friend lists are held per role and become mutual
 * through two asks, while intimacy lies in one record shared by the server. A team is a number
 * that maps to a list of role ids whose first entry is the leader; its goal and waiting requests
 * sit in maps under the same number, and 0 means no team. Members who are not players are
 * described in guests_, which must be filled before their id is sent out. Changes to a team edit
 * the list first and then call SendTeam for those who remain and SendNoTeam for those who left,
 * since both work out the fellowship buff from the stored lists.
 */
#include "practice/features/social/society.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>

#include "base/maths.h"
#include "base/text.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/world.h"
#include "practice/notice_name.h"
#include "protocol/copy_fields.h"
#include "protocol/fight.h"
#include "protocol/game_enum.h"
#include "protocol/role.h"
#include "protocol/scene.h"
#include "protocol/system.h"
#include "protocol/team_room.h"

namespace corvanth::practice {
namespace {

// The four friends a new list starts with count towards this, which leaves room for 96 more.
constexpr int kMostFriends = 100;
// Asks waiting for one role. A further ask is still taken, and the oldest one falls out for it.
constexpr int kMostAsks = 100;
constexpr int kLongestCity = 32;
constexpr int64_t kFirstAskerId = 8'200'000;
constexpr const char* kAskerNames[] = {"Marrow", "Sable", "Quill", "Rowan"};
// How many stand-ins ask to join each team the veteran founds.
constexpr int kStandInAskers = 2;
// The buff is put up and taken down under this same key; with two different keys the removal would
// miss it.
constexpr int kFellowshipKey = 4001;
constexpr int64_t kFellowshipAttackPercent = 5;
// Each fellow who is about in the same scene adds this share of experience, as the team window
// reckons it.
constexpr int kTeamExpPerFellow = 15;

// Whether the client was last told of the fellowship buff.
struct FellowshipShown {
  bool on = false;
};

// Each side of a friendship has its own list, so one role can list another that does not list it
// back. Code that makes or tests a mutual friendship has to look at both.
struct SocietyState {
  static constexpr std::string_view kSaveName = "society";
  std::vector<int64_t> friends = {Society::kPenFriendId, Society::kCompanionIds[0],
                                  Society::kCompanionIds[1], Society::kCompanionIds[2]};
  RoleCity city;
  FIELDS(friends, city)
};

// How close each pair of roles is: by the smaller id, then the larger.
struct IntimacyRecord {
  static constexpr std::string_view kSaveName = "intimacy";
  std::map<int64_t, std::map<int64_t, int>> by_pair;
  FIELDS(by_pair)
};

// The key of a pair of roles, the same from either side.
std::pair<int64_t, int64_t> PairOf(int64_t one, int64_t other) {
  // PairOf(9, 4) and PairOf(4, 9) both give {4, 9}, so a pair has one entry whoever asks.
  return {std::min(one, other), std::max(one, other)};
}

constexpr int64_t kPowerALevel = 1000;
// The level is widened before it is multiplied, so the product is reckoned in 64 bits. Level 214
// gives 214,000.
int64_t PowerOfLevel(int level) { return int64_t{level} * kPowerALevel; }

struct Companion {
  std::string_view name;
  int sex = 0;
  int prof = 0;
  int level = 0;
  int vip_level = 0;
  bool is_online = false;
};

// By the ids of kCompanionIds, in order.
constexpr Companion kCompanions[] = {
    {"Corwin", GameEnum::MALE, GameEnum::ROLE_PROF_4, 214, 3, true},
    {"Elowen", GameEnum::FEMALE, GameEnum::ROLE_PROF_3, 187, 2, true},
    {"Perrin", GameEnum::MALE, GameEnum::ROLE_PROF_1, 152, 0, false},
};
// EveryRole pairs the two arrays by position, so a companion without an id, or an id without a
// companion, has to stop the build.
static_assert(std::size(kCompanions) == std::size(Society::kCompanionIds));

// Serves stored roles and the figures in a scene alike, as both name these fields the same way.
// Fields not set here, such as vip_level and intimacy, keep their defaults.
template <typename Source>
FriendInfo InfoOf(const Source& role, bool is_online) {
  return {.user_id = role.role_id,
          .gamename = role.role_name,
          .sex = role.sex,
          .prof = role.prof,
          .level = role.level,
          .is_online = is_online,
          .capability = PowerOfLevel(role.level)};
}

// Reads the finished team message rather than the stored lists, so that guests count by what their
// entry says. The player is left out: with two mates here and a third in another scene the bonus
// is 2 * 15 = 30.
int TeamExpBonus(Player& player, const SCTeamInfo& team) {
  const int here = World::PlaceOf(player).SceneId();
  const auto fellows = std::ranges::count_if(team.team_member_list, [&](const TeamMember& member) {
    return member.role_id != player.role.role_id && member.scene_id == here &&
           (member.is_online || member.is_hang);
  });
  return kTeamExpPerFellow * static_cast<int>(fellows);
}

}  // namespace

Society::Society(Server& server) : Feature(server) {
  Use<Bag>().AddVeteranKit({{26903, 99}, {26905, 3}});
  // A member's scene shows beside its name, and decides the team's bonus: its mates hear of
  // every change.
  scope_ += Use<World>().arrived.Connect([this](Player& player) {
    if (const int index = TeamIndexOf(player.role.role_id); index != 0) SendTeam(index);
  });
  On<CSFriendInfoReq>([this](Player& player) { SendFriends(player); });
  On(&Society::OnAddFriend);
  On(&Society::OnFindRole);
  On<CSExitTeam>([this](Player& player) { LeaveTeam(player); });
  On<CSSetRoleCity>([](Player& player, const CSSetRoleCity& request) {
    RoleCity& city = player.State<SocietyState>().city;
    // A name of 32 characters is taken and one of 33 leaves the old city in place. The answer
    // carries the stored city either way, so the client ends up showing what the server holds.
    if (CharacterCount(request.city.city_name) <= kLongestCity) city = request.city;
    player.Send(SCRoleCity{city});
  });
  On<CSCreateTeam>([this](Player& player, const CSCreateTeam& request) {
    // Both bounds are brought into 1 to kTeamTopLevel, so a request that leaves them at 0 gives 1
    // for each.
    const int index =
        CreateTeam(player, {.team_type = request.team_type,
                            .teamfb_mode = request.teamfb_mode,
                            .limit_level = std::clamp(request.min_level, 1, kTeamTopLevel),
                            .max_level = std::clamp(request.max_level, 1, kTeamTopLevel)});
    // The tower-defence room forms its own teams, with companions of its own. Two stand-ins ask,
    // so that the leader's list of requests has more than one row to answer.
    if (player.role.is_veteran && request.team_type != TEAM_TYPE::DUORENTAFANG) {
      for (int asker = 0; asker < kStandInAskers; ++asker) StandInAsks(player, index);
    }
  });
  On(&Society::OnReqJoin);
  On(&Society::OnReqJoinRet);
  On(&Society::OnChangeLeader);
  On<CSChangeMustCheck>([this](Player& player, const CSChangeMustCheck& request) {
    // LedTeam has already told the player why when it returns 0.
    const int index = LedTeam(player);
    if (index == 0) return;
    // Whatever non-zero value the client sends is stored as 1.
    GoalOf(index).must_check = request.must_check == 0 ? 0 : 1;
    SendTeam(index);
  });
  On(&Society::OnKick);
  On<CSDismissTeam>([this](Player& player) { OnDismiss(player); });
  On<CSReqTeamMemberPos>([this](Player& player) { SendTeamPositions(player); });
  On(&Society::OnInvite);
  // "jointeam:N" asks to join team N as a request to join does, with the same checks: room,
  // level range and, while the team's must-check flag is set, its leader's answer. With nobody in
  // team N the player forms it and leads it, so that two clients can meet in a known team.
  // "befriend:NAME" makes the role of that name a friend on both sides at once, as two asks
  // would; "befriend" alone does so with everybody online, so that two clients meet in each
  // other's friend lists.
  OnGm("befriend", [this](Player& player, const GmArguments& arguments) {
    // The ids are gathered first and handled afterwards. A name that nobody bears leaves the list
    // empty, and nothing happens.
    std::vector<int64_t> role_ids;
    if (const std::string name = arguments.Word(0); !name.empty()) {
      if (const Role* role = server_.Db().FindRoleByName(name)) role_ids.push_back(role->role_id);
    } else {
      for (const auto& [role_id, role] : server_.Db().Roles()) {
        if (server_.FindPlayer(role_id)) role_ids.push_back(role_id);
      }
    }
    for (const int64_t role_id : role_ids) {
      // Looked up afresh for each id, because Befriend adds to this very list. Without the test a
      // friend would be listed twice, as Befriend does not look for duplicates on the player's
      // side.
      const bool known = Contains(player.State<SocietyState>().friends, role_id);
      const std::optional<FriendInfo> other = Describe(role_id);
      if (role_id != player.role.role_id && !known && other) Befriend(player, *other);
    }
  });
  // "intimacy:NAME N" sets how close the player and the friend of that name are, for both.
  OnGm("intimacy", [this](Player& player, const GmArguments& arguments) {
    const Role* role = server_.Db().FindRoleByName(arguments.Word(0));
    // IsFriend looks at the player's own list, so it is enough that the player counts the other as
    // a friend.
    if (!role || !IsFriend(player, role->role_id)) return player.Refuse("No friend of that name.");
    SetIntimacy(player.role.role_id, role->role_id, arguments.Int(1));
  });
  OnGm("jointeam", [this](Player& player, const GmArguments& arguments) {
    const int index = arguments.Int(0, 1);
    if (index <= 0) return player.Refuse("There is no such team.");
    if (!MembersOf(index).empty()) return OnReqJoin(player, CSReqJoinTeam{index});
    // Team N is known to be empty here, so this can only take the player out of some other team.
    // It has to come before the new list is stored, or it would take the player out of that one
    // too.
    LeaveTeam(player);
    // A default goal replaces whatever an earlier team of this number had set.
    goals_[index] = {};
    teams_[index] = {player.role.role_id};
    SendTeam(index);
  });
}

// Asks made while the role was away are told here, and again at each entry until they are
// answered. A role that is still in a team is sent it when it arrives in a scene.
void Society::OnEnter(Player& player) {
  SendFriends(player);
  TellOfAsks(player);
  player.Send(SCRoleCity{player.State<SocietyState>().city});
  SendNoTeam(player);
}

// After a departure, call this once the role is out of the stored list: TellFellowship looks the
// team up again and would otherwise find the old mates and leave the buff on.
void Society::SendNoTeam(Player& player) {
  player.Send(SCTeamInfo{});
  player.Send(SCRoleExpExtraPer{ExpExtraType::kTeam, 0});
  TellFellowship(player);
}

// The buff needs one mate in the team who is on the player's friend list with an intimacy above 0;
// where that mate stands, or whether they are online, does not matter. SendTeam and SendNoTeam
// call this, so it is judged again at each team message.
void Society::TellFellowship(Player& player) {
  const int64_t self = player.role.role_id;
  const std::vector<int64_t> team = TeamOf(player);
  const bool is_close = std::ranges::any_of(team, [&](int64_t mate) {
    return mate != self && IsFriend(player, mate) && IntimacyOf(self, mate) > 0;
  });
  // Stores the new state and compares it with the old one in a single step. The client hears of
  // the buff when it goes on or off, and not with each team message in between.
  if (std::exchange(player.Temporary<FellowshipShown>().on, is_close) == is_close) return;
  if (!is_close) return player.Send(SCEffectRemove{kFellowshipKey});
  // No count-down: it lasts as long as the team.
  const FightEffect fellowship{.effect_type = FIGHT_EFFECT_TYPE::STATE,
                               .param_list = {0, 0, 0, kFellowshipAttackPercent},
                               .unique_key = kFellowshipKey,
                               .client_effect_type = EFFECT_CLIENT_TYPE::ECT_TEAM_INTIMACY_MIN,
                               .merge_layer = 1};
  player.Send(SCEffectInfo{World::ObjectOf(player).obj_id, fellowship});
}

// Builds the whole list anew at each call: the pen friend, the companions, the stored roles, then
// the bots in live places. Guests are not among them, which is why Describe looks in guests_
// first.
std::vector<FriendInfo> Society::EveryRole() const {
  std::vector<FriendInfo> roles = {{.user_id = kPenFriendId,
                                    .gamename = "Linnet",
                                    .sex = GameEnum::FEMALE,
                                    .prof = 2,
                                    .level = 260,
                                    .vip_level = 4,
                                    .is_online = true,
                                    .capability = PowerOfLevel(260)}};
  for (size_t k = 0; k < std::size(kCompanions); ++k) {
    const Companion& companion = kCompanions[k];
    roles.push_back({.user_id = kCompanionIds[k],
                     .gamename = std::string(companion.name),
                     .sex = companion.sex,
                     .prof = companion.prof,
                     .level = companion.level,
                     .vip_level = companion.vip_level,
                     .is_online = companion.is_online,
                     .capability = PowerOfLevel(companion.level)});
  }
  // An online role's power is its live one; the others stand in for theirs by their level.
  for (const auto& [role_id, role] : server_.Db().Roles()) {
    Player* online = server_.FindPlayer(role_id);
    FriendInfo& info = roles.emplace_back(InfoOf(role, online != nullptr));
    info.capability = online ? Use<Roles>().Vo(*online).capability : PowerOfLevel(role.level);
  }
  // A figure that stands for a role listed already (the pen friend walking beside her husband) is
  // that role, not a second one of the same name.
  for (const RoleVo* bot : Bots()) {
    // The search covers bots added earlier in this loop as well, so two figures with one id give a
    // single entry.
    if (!FindBy(roles, &FriendInfo::user_id, bot->role_id)) roles.push_back(InfoOf(*bot, true));
  }
  return roles;
}

// The pointers lead into the objects of live places, so use them at once and do not keep them past
// a change to those places.
std::vector<const RoleVo*> Society::Bots() const {
  std::vector<const RoleVo*> bots;
  for (Place* place : Use<World>().LivePlaces()) {
    for (auto& [obj_id, object] : place->Objects()) {
      // A shadow is a stored fighter, not somebody who is online.
      const RoleVo* bot = object.As<RoleVo>();
      if (bot && bot->is_shadow == 0) bots.push_back(bot);
    }
  }
  return bots;
}

// Finds whoever an id stands for, whether guest, fixed figure, stored role or bot, and gives
// nothing for an unknown id. For a guest, sex and power stay at their defaults.
std::optional<FriendInfo> Society::Describe(int64_t role_id) const {
  if (const auto guest = guests_.find(role_id); guest != guests_.end()) {
    const TeamMember& member = guest->second;
    return FriendInfo{.user_id = role_id,
                      .gamename = member.name,
                      .prof = member.prof,
                      .level = member.level,
                      .is_online = true};
  }
  const std::vector<FriendInfo> roles = EveryRole();
  const FriendInfo* found = FindBy(roles, &FriendInfo::user_id, role_id);
  // Returns a copy, because found points into the local list, which ends with this call.
  return found ? std::optional(*found) : std::nullopt;
}

// One-sided: it tells whether the player lists the role, not whether the role lists the player.
bool Society::IsFriend(Player& player, int64_t role_id) const {
  return Contains(player.State<SocietyState>().friends, role_id);
}

int Society::IntimacyOf(int64_t one, int64_t other) const {
  const auto [low, high] = PairOf(one, other);
  const auto& by_pair = server_.Shared<IntimacyRecord>().by_pair;
  // Looks up with find rather than [], so that asking about two strangers adds no empty rows to
  // the saved record. A pair without an entry counts as 0.
  const auto row = by_pair.find(low);
  if (row == by_pair.end()) return 0;
  const auto found = row->second.find(high);
  return found == row->second.end() ? 0 : found->second;
}

void Society::AddIntimacy(int64_t one, int64_t other, int amount) {
  // Added in 64 bits, so that a large amount cannot overflow an int. A closeness of 3 with an
  // amount of -5 gives -2, which is stored as 0.
  const int64_t sum = int64_t{IntimacyOf(one, other)} + amount;
  SetIntimacy(one, other, ClampToInt(std::max<int64_t>(sum, 0)));
}

// Nobody is close to themselves, so equal ids are ignored, and a negative value is stored as 0.
// Both sides see the figure in their friend lists, so whichever of them is online gets the list
// again.
void Society::SetIntimacy(int64_t one, int64_t other, int value) {
  if (one == other) return;
  const auto [low, high] = PairOf(one, other);
  server_.Shared<IntimacyRecord>().by_pair[low][high] = std::max(value, 0);
  for (const int64_t role_id : {one, other}) {
    if (Player* online = server_.FindPlayer(role_id)) SendFriends(*online);
  }
}

// The reference leads into the player's state, so it shows a later change of city too.
const std::string& Society::CityOf(Player& player) {
  return player.State<SocietyState>().city.city_name;
}

// Starts from all known roles and drops those who are not friends, so that names, levels and
// presence are current. A friend id that EveryRole does not list stays in the saved list but is
// absent from the message.
void Society::SendFriends(Player& player) const {
  SCFriendInfoAck answer{EveryRole()};
  std::erase_if(answer.friend_list, [&](const FriendInfo& role) {
    return !Contains(player.State<SocietyState>().friends, role.user_id);
  });
  for (FriendInfo& role : answer.friend_list) {
    role.intimacy = IntimacyOf(player.role.role_id, role.user_id);
    // Runs after the intimacy is filled in, so a hook can read it or change it.
    for (const auto& detail : friend_details) detail(player, role);
  }
  player.Send(answer);
}

// Role A adds B: B has not asked, so Ask files A under asks_[B]. When B then adds A, that entry is
// found and Befriend joins both. All refusals come before anything is stored.
void Society::OnAddFriend(Player& player, const CSAddFriendReq& request) {
  const std::optional<FriendInfo> other = Describe(request.user_id);
  const std::vector<int64_t>& friends = player.State<SocietyState>().friends;
  if (!other || other->user_id == player.role.role_id) return player.Refuse("Nobody is there.");
  if (Contains(friends, other->user_id)) return player.Refuse("You are friends already.");
  if (std::ssize(friends) >= kMostFriends) return player.Refuse("Your list of friends is full.");
  Role* role = server_.Db().FindRole(other->user_id);
  // There is no stored role behind this figure, so nobody could ever answer an ask; the friendship
  // is made at once.
  if (!role) return Befriend(player, *other);

  // The other side has asked, or once took this role for a friend: this is the answer.
  const std::vector<int64_t>& theirs = StateOf<SocietyState>(*role, server_).friends;
  const bool has_asked = Contains(asks_[player.role.role_id], other->user_id);
  if (!has_asked && !Contains(theirs, player.role.role_id)) return Ask(player, *other);
  // The limit matters if their list has to grow; a role that lists the player already gains no
  // entry, so a full list is no obstacle.
  if (!Contains(theirs, player.role.role_id) && std::ssize(theirs) >= kMostFriends) {
    return player.Refuse("Their list of friends is full.");
  }
  Befriend(player, *other);
}

// Asks are filed under the role who is asked, so that its own entry or answer finds them. A
// repeated ask is refused and takes no second place.
void Society::Ask(Player& player, const FriendInfo& other) {
  std::vector<int64_t>& asks = asks_[other.user_id];
  if (Contains(asks, player.role.role_id)) return player.Refuse("You have asked already.");
  asks.push_back(player.role.role_id);
  // With 100 asks waiting, the 101st pushes out the first. The role who made that one can ask
  // again.
  if (std::ssize(asks) > kMostAsks) asks.erase(asks.begin());
  player.Notify("You have asked. You will be friends once they ask you too.");
  if (Player* online = server_.FindPlayer(other.user_id)) TellOfAsk(*online, player.role);
}

void Society::TellOfAsks(Player& player) {
  for (const int64_t asker_id : asks_[player.role.role_id]) {
    // An asker whose role can no longer be found is passed over.
    if (const Role* asker = server_.Db().FindRole(asker_id)) TellOfAsk(player, *asker);
  }
}

void Society::TellOfAsk(Player& player, const Role& asker) {
  player.Notify(
      Format("%s would be your friend. Add them to accept.", NameForNotice(asker.role_name)));
}

// Both lists gain the other, as far as the other has one.
void Society::Befriend(Player& player, const FriendInfo& other) {
  // Nothing is tested here: callers make sure first that the other is neither the player nor a
  // friend already.
  player.State<SocietyState>().friends.push_back(other.user_id);
  SendFriends(player);
  player.Notify("You have a new friend.");
  Role* role = server_.Db().FindRole(other.user_id);
  if (!role) return;
  // Asks are cleared in both directions, as each may have asked the other. One left behind would
  // be announced again at the next entry.
  std::erase(asks_[player.role.role_id], other.user_id);
  std::erase(asks_[other.user_id], player.role.role_id);
  std::vector<int64_t>& theirs = StateOf<SocietyState>(*role, server_).friends;
  // The other side may have listed the player all along, so this avoids a double entry.
  if (!Contains(theirs, player.role.role_id)) theirs.push_back(player.role.role_id);
  if (Player* online = server_.FindPlayer(other.user_id)) {
    SendFriends(*online);
    online->Notify("You have a new friend.");
  }
}

// An answer goes out even when nobody bears the name; it then has no role but still carries the
// request's id.
void Society::OnFindRole(Player& player, const CSFindRoleByName& request) {
  const std::vector<FriendInfo> roles = EveryRole();
  SCFindRoleByNameRet answer{.request_id = request.request_id};
  if (const FriendInfo* found = FindBy(roles, &FriendInfo::gamename, request.role_name)) {
    answer.role = WithFieldsOf<FoundRole>(*found);
    // The id and the name are called user_id and gamename in the source, so copying by field name
    // does not reach them.
    answer.role->role_id = found->user_id;
    answer.role->role_name = found->gamename;
  }
  player.Send(answer);
}

// Returns a copy, so callers may go on using it while the team changes. It is empty for a player
// without a team.
std::vector<int64_t> Society::TeamOf(const Player& player) const {
  for (const auto& [index, members] : teams_) {
    if (Contains(members, player.role.role_id)) return members;
  }
  return {};
}

std::vector<Player*> Society::TeamPlayers(const Player& player) const {
  const std::vector<int64_t> team = TeamOf(player);
  // A player without a team counts as a party of one, so callers need no case of their own for
  // playing alone. In a team, guests and members who are offline are left out.
  if (team.empty()) return {server_.FindPlayer(player.role.role_id)};
  std::vector<Player*> players;
  for (const int64_t role_id : team) {
    if (Player* member = server_.FindPlayer(role_id)) players.push_back(member);
  }
  return players;
}

int Society::TeamIndexOf(int64_t role_id) const {
  for (const auto& [index, members] : teams_) {
    if (Contains(members, role_id)) return index;
  }
  return 0;
}

int Society::TeamTypeOf(int team_index) const {
  const auto found = goals_.find(team_index);
  return found == goals_.end() ? 0 : found->second.team_type;
}

// Guests and offline members take up places like anybody else.
bool Society::IsFull(int team_index) const {
  return std::ssize(MembersOf(team_index)) >= kTeamSize;
}

std::vector<int> Society::TeamsOfType(int team_type) const {
  std::vector<int> indexes;
  for (const auto& [index, members] : teams_) {
    // A team whose last member has left keeps its entry with an empty list, so empty ones are
    // passed over.
    if (!members.empty() && TeamTypeOf(index) == team_type) indexes.push_back(index);
  }
  return indexes;
}

const std::vector<int64_t>& Society::MembersOf(int team_index) const {
  // Static, so that the reference returned for an unknown team outlives the call. Looking up with
  // find also keeps a mere question from creating a team.
  static const std::vector<int64_t> kNobody;
  const auto found = teams_.find(team_index);
  return found == teams_.end() ? kNobody : found->second;
}

int Society::CreateTeam(Player& player, int team_type) {
  return CreateTeam(player, TeamGoal{.team_type = team_type});
}

int Society::CreateTeam(Player& player, const TeamGoal& goal) {
  // Leaving first keeps a role in one team at a time, which TeamOf and TeamIndexOf rely on when
  // they stop at the first match.
  LeaveTeam(player);
  const int index = ++last_team_index_;
  // The goal is stored before SendTeam, which sends it along with the members.
  goals_[index] = goal;
  teams_[index].push_back(player.role.role_id);
  SendTeam(index);
  return index;
}

void Society::AddGuest(int team_index, const TeamMember& guest) {
  // Must come before SendTeam: an id that is not in guests_ is taken for a stored role there, and
  // a missing role would be dereferenced. Adding the same guest again renews its data without a
  // second place. Room in the team is for the caller to check.
  guests_[guest.role_id] = guest;
  std::vector<int64_t>& members = teams_[team_index];
  if (!Contains(members, guest.role_id)) members.push_back(guest.role_id);
  SendTeam(team_index);
}

// The guest comes first in the list and so leads. As no player stands behind that leader,
// OnReqJoin lets roles in without an answer.
int Society::OpenGuestTeam(int team_type, const TeamMember& leader) {
  const int index = ++last_team_index_;
  goals_[index].team_type = team_type;
  AddGuest(index, leader);
  return index;
}

void Society::RemoveMember(int team_index, int64_t role_id) {
  const auto found = teams_.find(team_index);
  // Ends quietly if the team is unknown or the role is not in it, so nobody is sent a needless
  // update. When the first member goes, the next in the list leads.
  if (found == teams_.end() || std::erase(found->second, role_id) == 0) return;
  if (Player* gone = server_.FindPlayer(role_id)) SendNoTeam(*gone);
  SendTeam(team_index);
}

bool Society::Leads(const Player& player, int team_index) const {
  const std::vector<int64_t>& members = MembersOf(team_index);
  // An empty list has no front, and that is what MembersOf gives for index 0. A player without a
  // team therefore leads nothing.
  return !members.empty() && members.front() == player.role.role_id;
}

// Sends the refusal itself, so callers just stop when they get 0. A player without a team gets the
// same refusal as a plain member.
int Society::LedTeam(Player& player) {
  const int index = TeamIndexOf(player.role.role_id);
  if (Leads(player, index)) return index;
  player.Refuse("Only the leader can do that.");
  return 0;
}

void Society::OnKick(Player& player, const CSKickOutOfTeam& request) {
  const int index = LedTeam(player);
  if (index != 0) RemoveMember(index, request.role_id);
}

// A leader who plays answers each request while the team's must-check flag is set; a stand-in
// leader, or a team without the flag, lets the role in at once.
void Society::OnReqJoin(Player& player, const CSReqJoinTeam& request) {
  const int index = request.team_index;
  const std::vector<int64_t>& members = MembersOf(index);
  if (members.empty()) return player.Refuse("That team is gone.");
  if (Contains(members, player.role.role_id)) return;
  if (IsFull(index)) return player.Refuse("That team is full.");
  const TeamGoal& goal = GoalOf(index);
  // Both bounds are included: with a range of 50 to 100, levels 50 and 100 may join and 49 may
  // not.
  if (player.role.level < goal.limit_level || player.role.level > goal.max_level) {
    return player.Refuse("Your level is outside that team's range.");
  }
  Player* leader = server_.FindPlayer(members.front());
  // The leader pointer is null for a guest and for a leader who is offline; neither could answer,
  // so the request is not left waiting.
  if (!leader || goal.must_check == 0) return JoinTeam(player, index);
  std::vector<int64_t>& waiting = join_reqs_[index];
  // Asking again keeps a single place in the queue, though the leader is told once more.
  if (!Contains(waiting, player.role.role_id)) waiting.push_back(player.role.role_id);
  leader->Send(SCReqJoinTeamTransmit{{.req_role_id = player.role.role_id,
                                      .req_role_name = player.role.role_name,
                                      .req_role_level = player.role.level}});
  // The asker waits in the finder's pop-ups, and the leader may be anywhere: both are told over
  // whatever window is open.
  leader->Tell(Format("%s asks to join your team.", NameForNotice(player.role.role_name)));
  player.Tell("Your request went to the team's leader.");
}

// A stand-in asks to join the team that the veteran has just formed, so that its leader has a
// request to answer.
void Society::StandInAsks(Player& leader, int team_index) {
  // The counter runs on across teams, so ids stay distinct while names and professions come round
  // again every four. With n = 5 the id is 8,200,005, the name is "Sable" (5 % 4 = 1) and the
  // profession is 5 % 4 + 1 = 2.
  const int n = last_asker_++;
  const TeamMember asker{.role_id = kFirstAskerId + n,
                         .name = kAskerNames[n % std::size(kAskerNames)],
                         .level = leader.role.level,
                         .prof = n % 4 + 1,
                         .capability = int64_t{leader.role.level} * 1000};
  // Held apart from guests_ until the leader answers, since a role in guests_ is one that a team
  // may list.
  asking_guests_[asker.role_id] = asker;
  join_reqs_[team_index].push_back(asker.role_id);
  leader.Send(SCReqJoinTeamTransmit{
      {.req_role_id = asker.role_id, .req_role_name = asker.name, .req_role_level = asker.level}});
  leader.Tell(Format("%s asks to join your team.", asker.name));
}

// Each request is answered once: a second answer finds it gone.
void Society::OnReqJoinRet(Player& player, const CSReqJoinTeamRet& answer) {
  const int index = LedTeam(player);
  if (index == 0) return;
  // The request is struck off before its outcome is known, so it is used up even if the team turns
  // out to be full or the asker has gone.
  if (std::erase(join_reqs_[index], answer.req_role_id) == 0) {
    return player.Refuse("That request has been answered.");
  }
  if (const auto guest = asking_guests_.extract(answer.req_role_id)) {
    if (answer.result != 0) return;
    if (IsFull(index)) return player.Refuse("The team is full.");
    return AddGuest(index, guest.mapped());
  }
  Player* asker = server_.FindPlayer(answer.req_role_id);
  if (!asker) return player.Refuse("They have gone.");
  // A result of 0 means yes; other values turn the asker down.
  if (answer.result != 0) return asker->Tell("The leader turned your request down.");
  if (IsFull(index)) return player.Refuse("The team is full.");
  JoinTeam(*asker, index);
}

// The leader may hand over to a guest as well as to a player, since the list holds both alike.
void Society::OnChangeLeader(Player& player, const CSChangeTeamLeader& request) {
  const int index = LedTeam(player);
  if (index == 0) return;
  std::vector<int64_t>& members = teams_[index];
  const auto found = std::ranges::find(members, request.role_id);
  if (found == members.end()) return player.Refuse("They are not in the team.");
  // Moves the chosen member to the front and keeps the others in order: choosing C in A, B, C, D
  // gives C, A, B, D.
  std::rotate(members.begin(), found, found + 1);
  // The waiting requests were shown to the former leader, so they are dropped with the change.
  join_reqs_.erase(index);
  SendTeam(index);
}

// The team-mates who stand in the player's scene, players and bots alike; the others are on no
// map that the player sees.
void Society::SendTeamPositions(Player& player) const {
  const std::vector<int64_t> team = TeamOf(player);
  SCTeamMemberPosList answer;
  for (auto& [obj_id, object] : World::PlaceOf(player).Objects()) {
    const RoleVo* bot = object.As<RoleVo>();
    // An object with a player behind it goes by that player's role, and otherwise by its bot's. 0
    // marks things that are neither, which the next line skips.
    const int64_t role_id = object.player ? object.player->role.role_id : bot ? bot->role_id : 0;
    if (role_id == 0 || role_id == player.role.role_id || !Contains(team, role_id)) continue;
    const TilePos tile = object.Tile();
    // An object without a player has a bot here, because its id would have been 0 otherwise.
    answer.team_member_list.push_back(
        {.role_id = role_id,
         .role_name = object.player ? object.player->role.role_name : bot->role_name,
         .pos_x = tile.x,
         .pos_y = tile.y});
  }
  player.Send(answer);
}

void Society::OnDismiss(Player& player) {
  const int index = LedTeam(player);
  if (index == 0) return;
  // A copy, because erasing the team destroys the list. The team has to go first, so that
  // SendNoTeam finds no mates when it judges the buff.
  const std::vector<int64_t> members = teams_[index];
  teams_.erase(index);
  join_reqs_.erase(index);
  for (const int64_t role_id : members) {
    if (Player* member = server_.FindPlayer(role_id)) SendNoTeam(*member);
  }
}

// The pen friend, the bots and a player without a team come at once: nobody here is asked to
// accept.
void Society::OnInvite(Player& player, const CSInviteUser& request) {
  // Inviting without a team forms one led by the one who invites.
  int index = TeamIndexOf(player.role.role_id);
  // The team formed here stays even if the invitation is refused further down.
  if (index == 0) index = CreateTeam(player, TeamGoal{});
  if (IsFull(index)) return player.Refuse("The team is full.");
  const std::optional<FriendInfo> other = Describe(request.role_id);
  if (!other) return player.Refuse("Nobody is there.");
  if (Player* invited = server_.FindPlayer(request.role_id)) {
    // This also catches players who invite themselves, since by now they are in a team.
    if (TeamIndexOf(invited->role.role_id) != 0) return player.Refuse("They are in a team.");
    JoinTeam(*invited, index);
    return invited->Tell(
        Format("%s took you into the team.", NameForNotice(player.role.role_name)));
  }
  AddGuest(index, {.role_id = other->user_id,
                   .name = other->gamename,
                   .level = other->level,
                   .prof = other->prof,
                   .capability = other->level * 1000});
}

// Callers check room and level range first. A role that is still in another team leaves it here,
// and its old mates are told before the new ones.
void Society::JoinTeam(Player& player, int team_index) {
  LeaveTeam(player);
  teams_[team_index].push_back(player.role.role_id);
  SendTeam(team_index);
  const SCSystemMsg notice{.msg_type = SYS_MSG_TYPE::SYS_MSG_ONLY_CHAT_TEAM,
                           .content = Format("%s has joined the team.", player.role.role_name)};
  // The newcomer is in the list already and has been sent the team, so the notice reaches them
  // too.
  for (const int64_t role_id : teams_[team_index])
    if (Player* member = server_.FindPlayer(role_id)) member->Send(notice);
}

void Society::LeaveTeam(Player& player) {
  for (auto& [index, members] : teams_) {
    // The requests went to this leader; the next one never heard of them.
    if (!members.empty() && members.front() == player.role.role_id) join_reqs_.erase(index);
    // The test for the leader comes before this erase, as afterwards front() would be the next
    // member, or the list would be empty.
    if (std::erase(members, player.role.role_id) == 0) continue;
    SendNoTeam(player);
    // The team's entry exists, even if now empty, so the lookup by number in SendTeam adds nothing
    // to the map that this loop is walking.
    SendTeam(index);
  }
}

// Works in two passes: the message is completed first, because each member's bonus is then counted
// from the whole of it.
void Society::SendTeam(int team_index) {
  const TeamGoal& goal = GoalOf(team_index);
  SCTeamInfo info{.team_index = team_index,
                  .team_type = goal.team_type,
                  .teamfb_mode = goal.teamfb_mode,
                  .limit_level = goal.limit_level,
                  .max_level = goal.max_level,
                  .must_check = goal.must_check};
  for (const int64_t role_id : teams_[team_index]) {
    TeamMember member;
    // What is stored for a guest takes precedence over a role of the same id.
    if (const auto guest = guests_.find(role_id); guest != guests_.end()) {
      member = guest->second;
    } else {
      // Relies on each id in a team being a guest or a stored role; there is no test for null.
      const Role& role = *server_.Db().FindRole(role_id);
      Player* online = server_.FindPlayer(role_id);
      member = {.role_id = role_id,
                .name = role.role_name,
                .level = role.level,
                .prof = role.prof,
                .capability = role.capability,
                .scene_id = online ? World::PlaceOf(*online).SceneId() : 0,
                .is_online = online != nullptr};
    }
    // The list is still empty for the first member alone, which marks that one as the leader.
    member.is_leader = info.team_member_list.empty();
    // Hooks see the leader flag already set, and what they change in scene or presence counts
    // towards the bonus below.
    for (const auto& detail : member_details) detail(member);
    info.team_member_list.push_back(member);
  }
  for (const auto& detail : team_details) detail(info);
  for (const int64_t role_id : teams_[team_index]) {
    if (Player* member = server_.FindPlayer(role_id)) {
      member->Send(info);
      // Sent to each member separately, since the bonus depends on who shares that member's own
      // scene.
      member->Send(SCRoleExpExtraPer{ExpExtraType::kTeam, TeamExpBonus(*member, info)});
      TellFellowship(*member);
    }
  }
}

REGISTER_FEATURE(Society);

}  // namespace corvanth::practice
