/*
 * Keeps the guild records and answers the clients' questions about them. The stored records are
 * the source of truth: handlers change a GuildRecord first, then PushMembership copies the result
 * into the player's RoleVo and broadcasts it. Find and GuildOf look records up by guild or by
 * member, and MemberGuild and OfficerGuild add the refusal for players who lack the membership or
 * the post. OnEnter and OnLeave keep the member entry in step with the player's presence, and
 * OnGetInfo serves the lists.
 */
#include "practice/features/social/guild/guild.h"

#include <algorithm>

#include "base/maths.h"
#include "base/text.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/guild/guild_realm.h"
#include "practice/features/social/guild/guild_rules.h"
#include "practice/features/social/society.h"
#include "practice/features/world/world.h"
#include "protocol/role.h"
#include "protocol/system.h"

namespace corvanth::practice {

using namespace guild_rules;

// Null when the uid is not a member. The pointer leads into `members`, so it must not be used
// after an entry is added or removed.
GuildMemberEntry* GuildRecord::FindMember(int64_t uid) {
  const auto found = std::ranges::find(members, uid, &GuildMemberEntry::uid);
  return found == members.end() ? nullptr : &*found;
}

// Gives the first entry that holds the leader's post, or null if none does, which callers must
// test. Code that appoints a leader has to demote the old one, or the order of the list decides
// who counts.
const GuildMemberEntry* GuildRecord::Leader() const {
  const auto found = std::ranges::find(members, GuildPost::kLeader, &GuildMemberEntry::post);
  return found == members.end() ? nullptr : &*found;
}

// A guild of level 1 holds 25 members, one of level 3 holds 35.
int GuildRecord::MaxMembers() const { return 20 + 5 * level; }

// OnEnter and OnLeave use realms_ without a test, so it has to be set before the first player
// enters.
Guild::Guild(Server& server) : Feature(server) {
  On(&Guild::OnGetInfo);
  On(&Guild::OnCreate);
  On(&Guild::OnApply);
  On(&Guild::OnApplyAck);
  On(&Guild::OnQuit);
  On(&Guild::OnKickout);
  On(&Guild::OnDismiss);
  On(&Guild::OnAppoint);
  On(&Guild::OnCheckCanDelate);
  On(&Guild::OnDelate);
  On(&Guild::OnChangeNotice);
  On(&Guild::OnMail);
  On(&Guild::OnSetup);
  On(&Guild::OnCallIn);
  On(&Guild::OnInvite);
  On(&Guild::OnInviteAck);
  On(&Guild::OnCombineReq);
  On(&Guild::OnCombineAck);
  On(&Guild::OnDevelop);
  RegisterStorage();
  RegisterEmblem();
  On(&Guild::OnRedPocket);
  On(&Guild::OnGuildCall);
  AddGmCommands();
  AddRedPocketGmCommands();
  RegisterActivities();
  RegisterLieKun();
  RegisterRealms();
  RegisterWars();
}

// An id of 0 or less means that no token is configured; GiveFoundingToken then gives nothing.
int Guild::FoundingToken() const { return Table<GuildConfigTable>().other_config.create_item_id; }

// ---- Who belongs where --------------------------------------------------------------------------

GuildRecord* Guild::Find(int guild_id) {
  // The pointer leads into the stored guilds, so it must not be kept across a Dissolve of that
  // guild.
  for (GuildRecord& guild : Guilds().guilds)
    if (guild.guild_id == guild_id) return &guild;
  return nullptr;
}

GuildRecord* Guild::GuildOf(int64_t role_id) {
  // Membership is recorded only in the guilds' own lists, so this searches them all. The first
  // guild that lists the role wins, which is why a role must never be in two.
  for (GuildRecord& guild : Guilds().guilds)
    if (guild.FindMember(role_id)) return &guild;
  return nullptr;
}

int Guild::PostOf(int64_t role_id) {
  GuildRecord* guild = GuildOf(role_id);
  // FindMember cannot be null here, as GuildOf found the guild by this same member.
  return guild ? guild->FindMember(role_id)->post : GuildPost::kNone;
}

bool Guild::IsLeaderOrDeputy(int post) const {
  return post == GuildPost::kLeader || post == GuildPost::kDeputy;
}

// Sends the refusal itself, so a caller that gets null has only to return.
GuildRecord* Guild::MemberGuild(Player& player) {
  GuildRecord* guild = GuildOf(player.role.role_id);
  if (!guild) player.Refuse("You are not in a guild.");
  return guild;
}

GuildRecord* Guild::OfficerGuild(Player& player) {
  GuildRecord* guild = MemberGuild(player);
  // MemberGuild has already told the player why, so no second refusal is sent.
  if (!guild) return nullptr;
  if (IsLeaderOrDeputy(guild->FindMember(player.role.role_id)->post)) return guild;
  player.Refuse("Only the guild leader or the deputy may do that.");
  return nullptr;
}

// Builds a fresh entry in two layers: the stored role first, then, if the player is online, the
// live values over it. Contribution is not filled in; a caller that wants some sets it afterwards,
// as OnEnter does.
GuildMemberEntry Guild::MemberFromRole(int64_t role_id, int post) {
  GuildMemberEntry member;
  member.uid = role_id;
  member.post = post;
  member.join_time = static_cast<int64_t>(server_.Now());
  member.last_login_time = member.join_time;
  if (Role* role = server_.Db().FindRole(role_id)) {
    member.role_name = role->role_name;
    member.level = role->level;
    member.sex = role->sex;
    member.prof = role->prof;
    member.capability = role->capability;
  }
  // The live RoleVo overrides the stored level and power. VIP level and the online mark are set
  // only here, so an offline role keeps the entry's defaults.
  if (Player* player = server_.FindPlayer(role_id)) {
    const RoleVo& vo = Use<Roles>().Vo(*player);
    member.level = vo.level;
    member.capability = vo.capability;
    member.vip_level = vo.vip_level;
    member.is_online = 1;
  }
  return member;
}

// Tests neither the room left in the guild nor whether the role already has one, so both must be
// settled before the call.
void Guild::Join(GuildRecord& guild, int64_t role_id, int post) {
  guild.members.push_back(MemberFromRole(role_id, post));
  std::erase_if(guild.applicants, [&](const auto& entry) { return entry.uid == role_id; });
  // Applications to the other guilds are withdrawn too, so that none of them can still accept a
  // role that now has a guild.
  for (GuildRecord& other : Guilds().guilds)
    std::erase_if(other.applicants, [&](const auto& entry) { return entry.uid == role_id; });
  // Comes after the entry is added, because PushMembership looks the guild up again through
  // GuildOf.
  if (Player* player = server_.FindPlayer(role_id)) PushMembership(*player);
  HeraldNewMember(guild, role_id);
}

// The newcomer hears a word of welcome in the guild channel; the others hear who has come.
void Guild::HeraldNewMember(const GuildRecord& guild, int64_t role_id) {
  // Read from the database rather than from a player, so the others hear of a newcomer who is
  // offline too.
  const Role* role = server_.Db().FindRole(role_id);
  if (!role) return;
  for (const GuildMemberEntry& member : guild.members) {
    Player* listener = server_.FindPlayer(member.uid);
    if (!listener) continue;
    if (member.uid == role_id) {
      listener->Send(SCSystemMsg{
          .msg_type = SYS_MSG_TYPE::SYS_MSG_ONLY_CHAT_GUILD,
          .content = Format("Welcome to %s. Say hello to your guildmates here.", guild.name)});
    } else {
      listener->Send(SCSystemMsg{
          .msg_type = SYS_MSG_TYPE::SYS_MSG_ROLE_ADD_GUILD,
          .content = Format("%s has joined the guild. Welcome them!", role->role_name)});
    }
  }
}

// The entry goes first, so that PushMembership finds no guild and clears the player's id, name and
// post. Who leads afterwards is not looked at here.
void Guild::Leave(GuildRecord& guild, int64_t role_id) {
  std::erase_if(guild.members, [&](const auto& member) { return member.uid == role_id; });
  if (Player* player = server_.FindPlayer(role_id)) PushMembership(*player);
}

void Guild::Dissolve(int guild_id) {
  // The uids are copied out because the record, and its member list with it, is gone by the time
  // the players are told.
  std::vector<int64_t> members;
  if (GuildRecord* guild = Find(guild_id))
    for (const GuildMemberEntry& member : guild->members) members.push_back(member.uid);
  std::erase_if(Guilds().guilds, [&](const auto& guild) { return guild.guild_id == guild_id; });
  // Merge requests from the dissolved guild are dropped from the others, so that none can be
  // answered for a guild that no longer exists.
  for (GuildRecord& guild : Guilds().guilds) std::erase(guild.merge_requests, guild_id);
  // Only now does GuildOf find nothing for these players, so the push tells them they have no
  // guild.
  for (const int64_t uid : members)
    if (Player* player = server_.FindPlayer(uid)) PushMembership(*player);
}

// Copies the record into the RoleVo without sending anything; PushMembership is the one that also
// tells the clients. Without a guild the id is 0, the name empty and the post kNone.
void Guild::ApplyToPlayer(Player& player) {
  RoleVo& vo = Use<Roles>().Vo(player);
  GuildRecord* guild = GuildOf(player.role.role_id);
  vo.guild_id = guild ? guild->guild_id : 0;
  vo.guild_name = guild ? guild->name : "";
  vo.guild_post = guild ? guild->FindMember(player.role.role_id)->post : GuildPost::kNone;
  if (guild) {
    const GuildMemberEntry& member = *guild->FindMember(player.role.role_id);
    vo.guild_gongxian = member.gongxian;
    vo.guild_total_gongxian = member.total_gongxian;
  }
}

void Guild::PushMembership(Player& player) {
  // Must come first, since the guild is then looked up by the id just written to the RoleVo.
  ApplyToPlayer(player);
  const RoleVo& vo = Use<Roles>().Vo(player);
  const GuildRecord* guild = Find(vo.guild_id);
  SCRoleGuildInfoChange change{.obj_id = World::ObjectOf(player).obj_id,
                               .guild_id = vo.guild_id,
                               .guild_post = vo.guild_post,
                               .guild_name = vo.guild_name,
                               .guild_gongxian = vo.guild_gongxian,
                               .guild_total_gongxian = vo.guild_total_gongxian};
  if (guild) {
    change.guild_exp = guild->exp;
    change.guild_money = guild->money;
    change.guild_level = guild->level;
  }
  // Goes to everyone in the place, not just to the player, and obj_id tells the clients whose
  // membership changed.
  World::PlaceOf(player).Broadcast(change);
}

void Guild::NotifyMembers(GuildRecord& guild, int notify_type) {
  for (const GuildMemberEntry& member : guild.members)
    if (Player* player = server_.FindPlayer(member.uid))
      player->Send(SCNotifyGuildSuper{notify_type});
}

// Team places are written into the message's own copy of the members, so the stored record does
// not change.
SCGuildMemberList Guild::MemberListOf(const GuildRecord& guild) {
  SCGuildMemberList list{static_cast<int>(guild.members.size()), guild.members};
  const Society& society = Use<Society>();
  for (GuildMemberEntry& member : list.member_list)
    member.team_index = society.TeamIndexOf(member.uid);
  return list;
}

void Guild::PushMemberList(const GuildRecord& guild) {
  // Built once for all receivers, as the list is the same for each member.
  const SCGuildMemberList list = MemberListOf(guild);
  for (const GuildMemberEntry& member : guild.members)
    if (Player* player = server_.FindPlayer(member.uid)) player->Send(list);
}

void Guild::AddEvent(GuildRecord& guild, int type, std::string_view owner, int owner_post,
                     int param0, std::string_view sparam0) {
  GuildEventEntry event;
  event.event_type = type;
  event.event_owner = std::string(owner);
  event.event_owner_post = owner_post;
  event.event_time = static_cast<int64_t>(server_.Now());
  event.param0 = param0;
  event.sparam0 = std::string(sparam0);
  guild.events.push_back(std::move(event));
  // New events go to the end, so the front one is the oldest. One is added per call, so dropping
  // one is enough to keep the limit.
  if (static_cast<int>(guild.events.size()) > kMaxEvents) guild.events.erase(guild.events.begin());
}

// ---- Entering and leaving -----------------------------------------------------------------------

int Guild::GuildLedFromTheStart(const Role& role) {
  // The veteran mark is tested before the account, so a veteran on the leader's account gets the
  // veteran's guild. 0 means that the role leads none.
  if (role.is_veteran) return kVeteranGuild;
  return role.account == Database::kLeaderAccount ? kLeaderGuild : 0;
}

void Guild::OnEnter(Player& player) {
  GuildWorld& world = Guilds();
  const int64_t role_id = player.role.role_id;
  const int led = GuildLedFromTheStart(player.role);
  // The role is marked as placed before anything else is tested, so this happens once: a role that
  // later quits, or that already had a guild, is not put in charge on its next visit.
  if (led != 0 && !Contains(world.placed, role_id)) {
    world.placed.push_back(role_id);
    GuildRecord* guild = Find(led);
    if (guild && !GuildOf(role_id)) {
      // The former leader steps down first, since Leader() expects a single holder of the post.
      for (GuildMemberEntry& member : guild->members)
        if (member.post == GuildPost::kLeader) member.post = GuildPost::kMember;
      GuildMemberEntry leader = MemberFromRole(role_id, GuildPost::kLeader);
      if (player.role.is_veteran) {
        leader.gongxian = kVeteranGongxian;
        leader.total_gongxian = 4 * kVeteranGongxian;
      }
      guild->members.insert(guild->members.begin(), std::move(leader));
    }
  }
  // Looked up again rather than reused from above, so it covers roles placed a moment ago and
  // ordinary members alike.
  if (GuildRecord* guild = GuildOf(role_id)) {
    GuildMemberEntry& member = *guild->FindMember(role_id);
    member.is_online = 1;
    member.role_name = player.role.role_name;
    // Applications may have come in while the officer was away, so the reminder is sent on entry,
    // and only if some are waiting.
    if (IsLeaderOrDeputy(member.post) && !guild->applicants.empty())
      player.Send(SCNotifyGuildSuper{Notify::kApplyFor});
  }
  // Runs after the placement above, so the RoleVo already carries the new guild and post.
  ApplyToPlayer(player);
  PushMerit(player);
  PushActivities(player);
  realms_->OnEnter(player);
  PushWars(player);
}

void Guild::OnLeave(Player& player) {
  realms_->OnLeave(player);
  // Invitations last only as long as the visit; the guild entry below outlives it.
  invitations_.erase(player.role.role_id);
  if (GuildRecord* guild = GuildOf(player.role.role_id)) {
    GuildMemberEntry& member = *guild->FindMember(player.role.role_id);
    member.is_online = 0;
    // From here on the field holds the time the player left, not the time of entry.
    member.last_login_time = static_cast<int64_t>(server_.Now());
  }
}

// ---- Information --------------------------------------------------------------------------------

SCGuildBaseInfo Guild::InfoOf(const GuildRecord& guild) const {
  // A guild without a leader is answered with uid 0 and an empty name.
  const GuildMemberEntry* leader = guild.Leader();
  return {.guild_id = guild.guild_id,
          .guild_name = guild.name,
          .guild_level = guild.level,
          .guild_exp = guild.exp,
          .guild_max_exp = guild_rules::LevelUpExp(Table<GuildConfigTable>(), guild.level),
          .cur_member_count = static_cast<int>(guild.members.size()),
          .max_member_count = guild.MaxMembers(),
          .tuanzhang_uid = leader ? leader->uid : 0,
          .tuanzhang_name = leader ? leader->role_name : "",
          .create_time = guild.create_time,
          .camp = guild.camp,
          .applyfor_setup = guild.applyfor_setup,
          .guild_notice = guild.notice,
          .applyfor_need_capability = guild.need_capability,
          .applyfor_need_level = guild.need_level,
          .callin_times = guild.callin_times,
          .my_lucky_color = 1,
          .guild_money = guild.money,
          .active_degree = guild.active_degree,
          .hall_level_list = {guild.level, std::max(1, guild.level - 1), 1, 1}};
}

void Guild::GiveFoundingToken(Player& player) {
  GuildRoleState& state = player.State<GuildRoleState>();
  const int token = FoundingToken();
  // Asked on every look at the guild list, so the mark in the role's state keeps it to one token.
  // Veterans get none.
  if (state.token_given || token <= 0 || player.role.is_veteran) return;
  // The mark takes the result of Give, so a token that could not be given is tried again at the
  // next look.
  state.token_given = Use<Bag>().Give(player, token, 1);
}

void Guild::OnGetInfo(Player& player, const CSGetGuildInfo& request) {
  GuildRecord* own = GuildOf(player.role.role_id);
  // The first switch answers what a role without a guild may ask; other types fall through to the
  // second, which needs a guild of one's own.
  switch (request.guild_info_type) {
    case InfoType::kAllGuilds: {
      // A role without a guild that first looks at the list finds a founding token in its bag.
      if (!own) GiveFoundingToken(player);
      SCAllGuildBaseInfo all{.is_first = 1};
      for (const GuildRecord& guild : Guilds().guilds) {
        int64_t power = 0;
        // Sums the power kept in the member entries, not the players' live values. Three members
        // of 100, 200 and 300 show as 600.
        for (const GuildMemberEntry& member : guild.members) power += member.capability;
        const GuildMemberEntry* leader = guild.Leader();
        all.info_list.push_back({.guild_id = guild.guild_id,
                                 .guild_name = guild.name,
                                 .tuanzhang_name = leader ? leader->role_name : "",
                                 .guild_level = guild.level,
                                 .cur_member_count = static_cast<int>(guild.members.size()),
                                 .max_member_count = guild.MaxMembers(),
                                 .applyfor_setup = guild.applyfor_setup,
                                 .applyfor_need_level = guild.need_level,
                                 .applyfor_need_capability = guild.need_capability,
                                 .camp = guild.camp,
                                 .guild_all_capability = power});
      }
      all.count = static_cast<int>(all.info_list.size());
      return player.Send(all);
    }
    case InfoType::kGuild:
      // Any guild's information is open to all; the id asked for is the one answered.
      if (const GuildRecord* guild = Find(request.guild_id)) player.Send(InfoOf(*guild));
      return;
    default:
      break;
  }
  // The own guild's lists, whatever guild the request names.
  if (!own) return;
  switch (request.guild_info_type) {
    case InfoType::kApplicants:
      return player.Send(
          SCGuildGetApplyForList{static_cast<int>(own->applicants.size()), own->applicants});
    case InfoType::kMembers:
      // Goes through MemberListOf, unlike the other two lists, because the members' team places
      // must be filled in.
      return player.Send(MemberListOf(*own));
    case InfoType::kEvents:
      return player.Send(SCGuildEventList{static_cast<int>(own->events.size()), own->events});
    default:
      return;
  }
}

REGISTER_FEATURE(Guild);

}  // namespace corvanth::practice
