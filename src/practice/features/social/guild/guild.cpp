#include "practice/features/social/guild/guild.h"

#include <algorithm>

#include "base/maths.h"
#include "base/text.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/guild/guild_realm.h"
#include "practice/features/world/world.h"
#include "protocol/role.h"

namespace corvanth::practice {
namespace {

// The guild's constants, from the table that the client reads too.
struct GuildOtherConfig {
  int delate_item_id = 0;
  int create_item_id = 0;
  FIELDS(delate_item_id, create_item_id)
};
struct GuildConfigTable {
  static constexpr TableName kTable{.name = "guildconfig_auto", .partial = true};
  GuildOtherConfig other_config;
  FIELDS(other_config)
};

// What a role was given once, kept with it.
struct GuildRoleState {
  static constexpr std::string_view kSaveName = "guild";
  bool token_given = false;
  FIELDS(token_given)
};

namespace InfoType {
constexpr int kAllGuilds = 1;
constexpr int kApplicants = 2;
constexpr int kMembers = 3;
constexpr int kGuild = 4;
constexpr int kEvents = 5;
}  // namespace InfoType

namespace Notify {
constexpr int kApplyFor = 1;
constexpr int kMemberAdd = 7;
constexpr int kMemberRemove = 8;
}  // namespace Notify

namespace Event {
constexpr int kCreate = 1;
constexpr int kMemberAdd = 2;
constexpr int kMemberQuit = 3;
constexpr int kMemberKick = 4;
constexpr int kAppoint = 5;
constexpr int kTransfer = 7;
constexpr int kDelate = 8;
constexpr int kUnion = 13;
}  // namespace Event

namespace JoinMode {
constexpr int kApproval = 0;
constexpr int kForbid = 1;
constexpr int kAutoPass = 2;
}  // namespace JoinMode

constexpr int kCreateWithCoin = 1;
constexpr int kCreateWithToken = 2;
constexpr int64_t kCreateCoinCost = 500'000;
constexpr int kMaxNameCharacters = 6;
constexpr int kMaxNoticeCharacters = 200;
constexpr int kMaxMailBytes = 1000;
constexpr int kMaxCallIns = 5;
constexpr int kMaxEvents = 60;
constexpr int64_t kDelateAwaySeconds = 3 * 24 * 3600;
constexpr int kRefused = 1;
constexpr int64_t kVeteranGongxian = 1'250;

// A post's rank, 1 highest; a number without a post ranks below every real one.
int RankOf(int post) {
  switch (post) {
    case GuildPost::kLeader:
      return 1;
    case GuildPost::kDeputy:
      return 2;
    case GuildPost::kElder:
      return 3;
    case GuildPost::kProtector:
      return 4;
    case GuildPost::kElite:
      return 5;
    case GuildPost::kMember:
      return 6;
    default:
      return 99;
  }
}

bool IsRealPost(int post) { return RankOf(post) < 99; }

}  // namespace

GuildMemberEntry* GuildRecord::FindMember(int64_t uid) {
  const auto found = std::ranges::find(members, uid, &GuildMemberEntry::uid);
  return found == members.end() ? nullptr : &*found;
}

const GuildMemberEntry* GuildRecord::Leader() const {
  const auto found = std::ranges::find(members, GuildPost::kLeader, &GuildMemberEntry::post);
  return found == members.end() ? nullptr : &*found;
}

int GuildRecord::MaxMembers() const { return 20 + 5 * level; }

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

int Guild::FoundingToken() const { return Table<GuildConfigTable>().other_config.create_item_id; }

// ---- Who belongs where --------------------------------------------------------------------------

GuildRecord* Guild::Find(int guild_id) {
  for (GuildRecord& guild : Guilds().guilds)
    if (guild.guild_id == guild_id) return &guild;
  return nullptr;
}

GuildRecord* Guild::GuildOf(int64_t role_id) {
  for (GuildRecord& guild : Guilds().guilds)
    if (guild.FindMember(role_id)) return &guild;
  return nullptr;
}

int Guild::PostOf(int64_t role_id) {
  GuildRecord* guild = GuildOf(role_id);
  return guild ? guild->FindMember(role_id)->post : GuildPost::kNone;
}

bool Guild::IsLeaderOrDeputy(int post) const {
  return post == GuildPost::kLeader || post == GuildPost::kDeputy;
}

GuildRecord* Guild::MemberGuild(Player& player) {
  GuildRecord* guild = GuildOf(player.role.role_id);
  if (!guild) player.Refuse("You are not in a guild.");
  return guild;
}

GuildRecord* Guild::OfficerGuild(Player& player) {
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return nullptr;
  if (IsLeaderOrDeputy(guild->FindMember(player.role.role_id)->post)) return guild;
  player.Refuse("Only the guild leader or the deputy may do that.");
  return nullptr;
}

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
  if (Player* player = server_.FindPlayer(role_id)) {
    const RoleVo& vo = Use<Roles>().Vo(*player);
    member.level = vo.level;
    member.capability = vo.capability;
    member.vip_level = vo.vip_level;
    member.is_online = 1;
  }
  return member;
}

void Guild::Join(GuildRecord& guild, int64_t role_id, int post) {
  guild.members.push_back(MemberFromRole(role_id, post));
  std::erase_if(guild.applicants, [&](const auto& entry) { return entry.uid == role_id; });
  for (GuildRecord& other : Guilds().guilds)
    std::erase_if(other.applicants, [&](const auto& entry) { return entry.uid == role_id; });
  if (Player* player = server_.FindPlayer(role_id)) PushMembership(*player);
}

void Guild::Leave(GuildRecord& guild, int64_t role_id) {
  std::erase_if(guild.members, [&](const auto& member) { return member.uid == role_id; });
  if (Player* player = server_.FindPlayer(role_id)) PushMembership(*player);
}

void Guild::Dissolve(int guild_id) {
  std::vector<int64_t> members;
  if (GuildRecord* guild = Find(guild_id))
    for (const GuildMemberEntry& member : guild->members) members.push_back(member.uid);
  std::erase_if(Guilds().guilds, [&](const auto& guild) { return guild.guild_id == guild_id; });
  for (GuildRecord& guild : Guilds().guilds) std::erase(guild.merge_requests, guild_id);
  for (const int64_t uid : members)
    if (Player* player = server_.FindPlayer(uid)) PushMembership(*player);
}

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
  World::PlaceOf(player).Broadcast(change);
}

void Guild::NotifyMembers(GuildRecord& guild, int notify_type) {
  for (const GuildMemberEntry& member : guild.members)
    if (Player* player = server_.FindPlayer(member.uid))
      player->Send(SCNotifyGuildSuper{notify_type});
}

void Guild::PushMemberList(const GuildRecord& guild) {
  const SCGuildMemberList list{static_cast<int>(guild.members.size()), guild.members};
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
  if (static_cast<int>(guild.events.size()) > kMaxEvents) guild.events.erase(guild.events.begin());
}

// ---- Entering and leaving -----------------------------------------------------------------------

int Guild::GuildLedFromTheStart(const Role& role) {
  if (role.is_veteran) return kVeteranGuild;
  return role.account == Database::kLeaderAccount ? kLeaderGuild : 0;
}

void Guild::OnEnter(Player& player) {
  GuildWorld& world = Guilds();
  const int64_t role_id = player.role.role_id;
  const int led = GuildLedFromTheStart(player.role);
  if (led != 0 && !Contains(world.placed, role_id)) {
    world.placed.push_back(role_id);
    GuildRecord* guild = Find(led);
    if (guild && !GuildOf(role_id)) {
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
  if (GuildRecord* guild = GuildOf(role_id)) {
    GuildMemberEntry& member = *guild->FindMember(role_id);
    member.is_online = 1;
    member.role_name = player.role.role_name;
    if (IsLeaderOrDeputy(member.post) && !guild->applicants.empty())
      player.Send(SCNotifyGuildSuper{Notify::kApplyFor});
  }
  ApplyToPlayer(player);
  PushMerit(player);
  PushActivities(player);
  realms_->OnEnter(player);
  PushWars(player);
}

void Guild::OnLeave(Player& player) {
  realms_->OnLeave(player);
  invitations_.erase(player.role.role_id);
  if (GuildRecord* guild = GuildOf(player.role.role_id)) {
    GuildMemberEntry& member = *guild->FindMember(player.role.role_id);
    member.is_online = 0;
    member.last_login_time = static_cast<int64_t>(server_.Now());
  }
}

// ---- Information --------------------------------------------------------------------------------

SCGuildBaseInfo Guild::InfoOf(const GuildRecord& guild) const {
  const GuildMemberEntry* leader = guild.Leader();
  return {.guild_id = guild.guild_id,
          .guild_name = guild.name,
          .guild_level = guild.level,
          .guild_exp = guild.exp,
          .guild_max_exp = 100 + 80 * static_cast<int64_t>(guild.level),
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
  if (state.token_given || token <= 0 || player.role.is_veteran) return;
  state.token_given = Use<Bag>().Give(player, token, 1);
}

void Guild::OnGetInfo(Player& player, const CSGetGuildInfo& request) {
  GuildRecord* own = GuildOf(player.role.role_id);
  switch (request.guild_info_type) {
    case InfoType::kAllGuilds: {
      // A role without a guild that first looks at the list finds a founding token in its bag.
      if (!own) GiveFoundingToken(player);
      SCAllGuildBaseInfo all{.is_first = 1};
      for (const GuildRecord& guild : Guilds().guilds) {
        int64_t power = 0;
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
      return player.Send(SCGuildMemberList{static_cast<int>(own->members.size()), own->members});
    case InfoType::kEvents:
      return player.Send(SCGuildEventList{static_cast<int>(own->events.size()), own->events});
    default:
      return;
  }
}

// ---- Founding, joining and leaving --------------------------------------------------------------

void Guild::OnCreate(Player& player, const CSCreateGuild& request) {
  const auto refuse = [&](std::string_view why) {
    player.Refuse(why);
    player.Send(SCCreateGuild{.ret = kRefused});
  };
  if (GuildOf(player.role.role_id)) return refuse("You are already in a guild.");
  const std::string name(Trim(request.guild_name));
  if (name.empty() || !IsValidUtf8(name) || CharacterCount(name) > kMaxNameCharacters)
    return refuse("A guild name has one to six characters.");
  for (const GuildRecord& guild : Guilds().guilds)
    if (guild.name == name) return refuse("That guild name is taken.");
  if (request.create_guild_type == kCreateWithToken) {
    const int token = FoundingToken();
    const ItemDataWrapper* grid = Bag::Grid(player, request.knapsack_index);
    if (token <= 0 || !grid || grid->item_id != token || grid->num < 1)
      return refuse("You need a guild founding token.");
    Use<Bag>().TakeFromGrid(player, request.knapsack_index, 1);
  } else if (request.create_guild_type == kCreateWithCoin) {
    if (!Use<Roles>().Spend(player, Money::kCoin, kCreateCoinCost))
      return refuse("Not enough coin to found a guild.");
  } else {
    return refuse("Choose how to pay for the guild.");
  }
  GuildWorld& world = Guilds();
  GuildRecord guild;
  guild.guild_id = ++world.last_guild_id;
  guild.name = name;
  guild.camp = Use<Roles>().Vo(player).camp;
  guild.create_time = static_cast<int64_t>(server_.Now());
  if (IsValidUtf8(request.guild_notice) &&
      CharacterCount(request.guild_notice) <= kMaxNoticeCharacters)
    guild.notice = request.guild_notice;
  AddEvent(guild, Event::kCreate, player.role.role_name, GuildPost::kLeader);
  world.guilds.push_back(std::move(guild));
  GuildRecord& created = world.guilds.back();
  player.Send(SCCreateGuild{.ret = 0, .guild_id = created.guild_id, .guild_name = created.name});
  Join(created, player.role.role_id, GuildPost::kLeader);
}

void Guild::AcceptApplicant(GuildRecord& guild, const GuildApplyForEntry& applicant) {
  if (GuildOf(applicant.uid)) return;
  if (static_cast<int>(guild.members.size()) >= guild.MaxMembers()) return;
  if (server_.Db().FindRole(applicant.uid)) {
    Join(guild, applicant.uid, GuildPost::kMember);
  } else {
    GuildMemberEntry member;
    member.uid = applicant.uid;
    member.role_name = applicant.role_name;
    member.level = applicant.level;
    member.sex = applicant.sex;
    member.prof = applicant.prof;
    member.post = GuildPost::kMember;
    member.capability = applicant.capability;
    member.is_online = 1;
    member.join_time = static_cast<int64_t>(server_.Now());
    member.last_login_time = member.join_time;
    guild.members.push_back(member);
  }
  AddEvent(guild, Event::kMemberAdd, applicant.role_name, GuildPost::kMember);
  NotifyMembers(guild, Notify::kMemberAdd);
}

void Guild::OnApply(Player& player, const CSApplyForJoinGuild& request) {
  GuildRecord* guild = Find(request.guild_id);
  const int64_t role_id = player.role.role_id;
  const auto refuse = [&](std::string_view why) {
    player.Refuse(why);
    player.Send(SCApplyForJoinGuild{kRefused});
  };
  if (!guild) return refuse("That guild no longer exists.");
  if (GuildOf(role_id)) return refuse("You are already in a guild.");
  if (guild->applyfor_setup == JoinMode::kForbid)
    return refuse("That guild takes no applications.");
  if (static_cast<int>(guild->members.size()) >= guild->MaxMembers())
    return refuse("That guild is full.");
  const RoleVo& vo = Use<Roles>().Vo(player);
  const bool meets = vo.level >= guild->need_level && vo.capability >= guild->need_capability;
  if (guild->applyfor_setup == JoinMode::kAutoPass && !meets)
    return refuse("You do not meet that guild's requirements yet.");
  player.Send(SCApplyForJoinGuild{0});
  if (guild->applyfor_setup == JoinMode::kAutoPass) {
    Join(*guild, role_id, GuildPost::kMember);
    AddEvent(*guild, Event::kMemberAdd, player.role.role_name, GuildPost::kMember);
    NotifyMembers(*guild, Notify::kMemberAdd);
    return;
  }
  if (std::ranges::any_of(guild->applicants,
                          [&](const auto& entry) { return entry.uid == role_id; }))
    return;
  guild->applicants.push_back({.uid = role_id,
                               .role_name = player.role.role_name,
                               .level = vo.level,
                               .sex = vo.sex,
                               .prof = vo.prof,
                               .vip_level = vo.vip_level,
                               .capability = vo.capability,
                               .applyfor_time = static_cast<int64_t>(server_.Now())});
  for (const GuildMemberEntry& member : guild->members)
    if (IsLeaderOrDeputy(member.post))
      if (Player* officer = server_.FindPlayer(member.uid))
        officer->Send(SCNotifyGuildSuper{Notify::kApplyFor});
}

void Guild::OnApplyAck(Player& player, const CSApplyForJoinGuildAck& request) {
  GuildRecord* guild = OfficerGuild(player);
  if (!guild) return;
  const size_t count =
      std::min(request.list.size(), static_cast<size_t>(std::max(0, request.count)));
  for (size_t i = 0; i < count; ++i) {
    const auto found =
        std::ranges::find(guild->applicants, request.list[i], &GuildApplyForEntry::uid);
    if (found == guild->applicants.end()) continue;
    const GuildApplyForEntry applicant = *found;
    guild->applicants.erase(found);
    if (request.result == 0) {
      AcceptApplicant(*guild, applicant);
    } else if (Player* refused = server_.FindPlayer(applicant.uid)) {
      refused->Send(SCApplyForJoinGuildAck{.result = kRefused, .guild_name = guild->name});
    }
  }
  player.Send(
      SCGuildGetApplyForList{static_cast<int>(guild->applicants.size()), guild->applicants});
}

void Guild::OnQuit(Player& player, const CSQuitGuild&) {
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return;
  const int post = guild->FindMember(player.role.role_id)->post;
  if (post == GuildPost::kLeader && guild->members.size() > 1)
    return player.Refuse("Hand the leadership over before you leave.");
  if (guild->members.size() == 1) {
    player.Send(SCQuitGuild{});
    return Dissolve(guild->guild_id);
  }
  AddEvent(*guild, Event::kMemberQuit, player.role.role_name, post);
  Leave(*guild, player.role.role_id);
  player.Send(SCQuitGuild{});
  NotifyMembers(*guild, Notify::kMemberRemove);
}

void Guild::OnKickout(Player& player, const CSKickoutGuild& request) {
  GuildRecord* guild = OfficerGuild(player);
  if (!guild) return;
  const int my_rank = RankOf(guild->FindMember(player.role.role_id)->post);
  const size_t count =
      std::min(request.list.size(), static_cast<size_t>(std::max(0, request.bekicker_count)));
  bool kicked = false;
  for (size_t i = 0; i < count; ++i) {
    GuildMemberEntry* member = guild->FindMember(request.list[i]);
    if (!member || RankOf(member->post) <= my_rank) continue;
    AddEvent(*guild, Event::kMemberKick, member->role_name, member->post);
    Leave(*guild, request.list[i]);
    kicked = true;
  }
  if (!kicked) return player.Refuse("You may only remove members below your post.");
  player.Send(SCKickoutGuild{0});
  NotifyMembers(*guild, Notify::kMemberRemove);
}

void Guild::OnDismiss(Player& player, const CSDismissGuild&) {
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return;
  if (guild->FindMember(player.role.role_id)->post != GuildPost::kLeader)
    return player.Refuse("Only the guild leader may dismiss the guild.");
  Dissolve(guild->guild_id);
}

// ---- Posts --------------------------------------------------------------------------------------

void Guild::OnAppoint(Player& player, const CSAppointGuild& request) {
  GuildRecord* guild = OfficerGuild(player);
  if (!guild) return;
  GuildMemberEntry* me = guild->FindMember(player.role.role_id);
  GuildMemberEntry* member = guild->FindMember(request.beappoint_uid);
  const bool leader = me->post == GuildPost::kLeader;
  if (!member || member == me || !IsRealPost(request.post))
    return player.Send(SCAppointGuild{.ret = kRefused});
  // A deputy appoints only below its own post, and only members who stand below it.
  if (!leader &&
      (RankOf(request.post) <= RankOf(me->post) || RankOf(member->post) <= RankOf(me->post))) {
    player.Refuse("You may only appoint below your own post.");
    return player.Send(SCAppointGuild{.ret = kRefused});
  }
  const int64_t member_uid = member->uid;
  const std::string member_name = member->role_name;
  if (request.post == GuildPost::kLeader) {
    me->post = GuildPost::kMember;
    member->post = GuildPost::kLeader;
    AddEvent(*guild, Event::kTransfer, member_name, GuildPost::kLeader);
  } else {
    member->post = request.post;
    AddEvent(*guild, Event::kAppoint, member_name, request.post, request.post);
  }
  player.Send(SCAppointGuild{.ret = 0, .post = request.post});
  PushMemberList(*guild);
  if (Player* appointed = server_.FindPlayer(member_uid)) PushMembership(*appointed);
  if (request.post == GuildPost::kLeader) PushMembership(player);
}

bool Guild::CanDelate(const GuildRecord& guild) const {
  const GuildMemberEntry* leader = guild.Leader();
  if (!leader || leader->is_online) return false;
  return server_.Now() - static_cast<double>(leader->last_login_time) >= kDelateAwaySeconds;
}

void Guild::OnCheckCanDelate(Player& player, const CSGuildCheckCanDelate&) {
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return;
  player.Send(SCGuildCheckCanDelateAck{CanDelate(*guild) ? 1 : 0});
}

void Guild::OnDelate(Player& player, const CSGuildDelate& request) {
  GuildRecord* guild = OfficerGuild(player);
  if (!guild) return;
  GuildMemberEntry* me = guild->FindMember(player.role.role_id);
  if (me->post == GuildPost::kLeader || !CanDelate(*guild))
    return player.Refuse("The leader cannot be impeached now.");
  const int writ = Table<GuildConfigTable>().other_config.delate_item_id;
  const ItemDataWrapper* grid = Bag::Grid(player, request.knapsack_index);
  if (writ <= 0 || !grid || grid->item_id != writ || grid->num < 1)
    return player.Refuse("You need an impeachment writ.");
  Use<Bag>().TakeFromGrid(player, request.knapsack_index, 1);
  for (GuildMemberEntry& member : guild->members)
    if (member.post == GuildPost::kLeader) member.post = GuildPost::kMember;
  me->post = GuildPost::kLeader;
  AddEvent(*guild, Event::kDelate, player.role.role_name, GuildPost::kLeader);
  PushMembership(player);
}

// ---- Administration -----------------------------------------------------------------------------

void Guild::OnChangeNotice(Player& player, const CSGuildChangeNotice& request) {
  GuildRecord* guild = OfficerGuild(player);
  if (!guild) return;
  if (!IsValidUtf8(request.notice) || CharacterCount(request.notice) > kMaxNoticeCharacters)
    return player.Send(SCChangeNotice{.ret = kRefused, .guild_id = guild->guild_id});
  guild->notice = request.notice;
  player.Send(SCChangeNotice{.ret = 0, .guild_id = guild->guild_id});
}

void Guild::OnMail(Player& player, const CSGuildMailAll& request) {
  GuildRecord* guild = OfficerGuild(player);
  if (!guild) return;
  // A mail whose stated length is not its own is refused, never stored short.
  const bool sound = request.contenttxt_len == static_cast<int>(request.contenttxt.size()) &&
                     !request.contenttxt.empty() &&
                     request.contenttxt.size() <= static_cast<size_t>(kMaxMailBytes) &&
                     IsValidUtf8(request.contenttxt);
  player.Send(SCGuildMailAll{sound ? 0 : kRefused});
  if (!sound) return;
  for (const GuildMemberEntry& member : guild->members)
    if (Player* reader = server_.FindPlayer(member.uid); reader && reader != &player)
      reader->Notify("A mail from your guild has arrived.");
}

void Guild::OnSetup(Player& player, const CSApplyforSetup& request) {
  GuildRecord* guild = OfficerGuild(player);
  if (!guild) return;
  if (request.applyfor_setup < JoinMode::kApproval || request.applyfor_setup > JoinMode::kAutoPass)
    return player.Refuse("Unknown join mode.");
  guild->applyfor_setup = request.applyfor_setup;
  guild->need_level = std::max(0, request.need_level);
  guild->need_capability = std::max<int64_t>(0, request.need_capability);
  player.Send(SCGuildOperaSucc{1});
}

void Guild::OnCallIn(Player& player, const CSGuildCallIn& request) {
  GuildRecord* guild = OfficerGuild(player);
  if (!guild) return;
  if (guild->callin_times >= kMaxCallIns) return player.Refuse("No recruit calls left today.");
  if (!IsValidUtf8(request.content) || CharacterCount(request.content) > kMaxNoticeCharacters)
    return player.Refuse("That call is too long.");
  ++guild->callin_times;
  player.Send(SCGuildOperaSucc{2});
}

// ---- Invitations --------------------------------------------------------------------------------

void Guild::OnInvite(Player& player, const CSInviteGuild& request) {
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return;
  Player* invitee = server_.FindPlayer(request.beinvite_uid);
  if (!invitee || invitee == &player) return player.Refuse("That player is not on line.");
  if (GuildOf(request.beinvite_uid)) return player.Refuse("That player is already in a guild.");
  invitations_[request.beinvite_uid][player.role.role_id] = guild->guild_id;
  invitee->Send(SCInviteNotify{.guild_id = guild->guild_id,
                               .invite_uid = player.role.role_id,
                               .invite_name = player.role.role_name,
                               .guild_name = guild->name});
}

void Guild::OnInviteAck(Player& player, const CSInviteGuildAck& request) {
  auto& mine = invitations_[player.role.role_id];
  const auto found = mine.find(request.invite_uid);
  // Only an invitation that was made counts, for the guild it was made for.
  if (found == mine.end()) return;
  const int guild_id = found->second;
  if (request.result != 0) {
    mine.erase(found);
    return;
  }
  invitations_.erase(player.role.role_id);
  GuildRecord* guild = Find(guild_id);
  if (!guild || GuildOf(player.role.role_id)) return;
  if (static_cast<int>(guild->members.size()) >= guild->MaxMembers())
    return player.Refuse("That guild is full.");
  Join(*guild, player.role.role_id, GuildPost::kMember);
  AddEvent(*guild, Event::kMemberAdd, player.role.role_name, GuildPost::kMember);
  NotifyMembers(*guild, Notify::kMemberAdd);
}

// ---- Merging ------------------------------------------------------------------------------------

// Merging ends a guild, so only leaders ask and answer, as only a leader dismisses.
GuildRecord* Guild::LeaderGuild(Player& player) {
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return nullptr;
  if (guild->FindMember(player.role.role_id)->post == GuildPost::kLeader) return guild;
  player.Refuse("Only the guild leader may merge the guild.");
  return nullptr;
}

void Guild::OnCombineReq(Player& player, const CSGuildCombineReq& request) {
  GuildRecord* guild = LeaderGuild(player);
  if (!guild) return;
  GuildRecord* target = Find(request.target_guild_id);
  if (!target || target == guild) return player.Refuse("Choose another guild to merge with.");
  if (!Contains(target->merge_requests, guild->guild_id))
    target->merge_requests.push_back(guild->guild_id);
  player.Notify("Your merge request has been sent.");
  if (const GuildMemberEntry* leader = target->Leader())
    if (Player* target_leader = server_.FindPlayer(leader->uid))
      target_leader->Send(
          SCGuildCombineReq{.target_guild_id = guild->guild_id, .target_guild_name = guild->name});
}

// The guild that asked comes in whole: its members, its warehouse, its funds and experience.
void Guild::OnCombineAck(Player& player, const CSGuildCombineAck& request) {
  GuildRecord* guild = LeaderGuild(player);
  if (!guild) return;
  // Only a guild that asked this one may be answered.
  if (!Contains(guild->merge_requests, request.target_guild_id)) return;
  std::erase(guild->merge_requests, request.target_guild_id);
  GuildRecord* asker = Find(request.target_guild_id);
  if (!asker || request.is_agree != 1) return;
  if (guild->members.size() + asker->members.size() > static_cast<size_t>(guild->MaxMembers()))
    return player.Refuse("The merged guild would have more members than it can hold.");
  if (!MoveStorage(*asker, *guild))
    return player.Refuse("The warehouse cannot hold the other guild's items.");
  guild->money += asker->money;
  guild->exp += asker->exp;
  const int guild_id = guild->guild_id;
  const std::vector<GuildMemberEntry> joining = asker->members;
  const std::string asker_name = asker->name;
  Dissolve(asker->guild_id);
  GuildRecord* merged = Find(guild_id);
  for (GuildMemberEntry member : joining) {
    member.post = GuildPost::kMember;
    merged->members.push_back(member);
    if (Player* moved = server_.FindPlayer(member.uid)) PushMembership(*moved);
  }
  AddEvent(*merged, Event::kUnion, player.role.role_name, GuildPost::kLeader, 0, asker_name);
  NotifyMembers(*merged, Notify::kMemberAdd);
}

// ---- GM -----------------------------------------------------------------------------------------

void Guild::AddGmCommands() {
  // A stranger applies to the player's guild.
  OnGm("guildapply", [this](Player& player, const GmArguments& words) {
    GuildRecord* guild = GuildOf(player.role.role_id);
    if (!guild) return;
    const int64_t uid = 7'900'000'000 + static_cast<int64_t>(guild->applicants.size()) +
                        static_cast<int64_t>(server_.Now());
    const std::string name = words.Word(0).empty() ? "Quill Marsh" : words.Word(0);
    guild->applicants.push_back({.uid = uid,
                                 .role_name = name,
                                 .level = 40,
                                 .prof = 2,
                                 .capability = 30'000,
                                 .applyfor_time = static_cast<int64_t>(server_.Now())});
    for (const GuildMemberEntry& member : guild->members)
      if (IsLeaderOrDeputy(member.post))
        if (Player* officer = server_.FindPlayer(member.uid))
          officer->Send(SCNotifyGuildSuper{Notify::kApplyFor});
  });
  // Another guild, by id, asks the player's guild to merge.
  OnGm("guildmerge", [this](Player& player, const GmArguments& words) {
    GuildRecord* guild = GuildOf(player.role.role_id);
    GuildRecord* asker = Find(words.Int(0, 2));
    if (!guild || !asker || asker == guild) return;
    if (!Contains(guild->merge_requests, asker->guild_id))
      guild->merge_requests.push_back(asker->guild_id);
    player.Send(
        SCGuildCombineReq{.target_guild_id = asker->guild_id, .target_guild_name = asker->name});
  });
}

REGISTER_FEATURE(Guild);

}  // namespace corvanth::practice
