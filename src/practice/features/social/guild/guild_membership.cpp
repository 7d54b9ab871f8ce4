// Founding a guild, joining and leaving it, and its posts.
#include "practice/features/social/guild/guild.h"

#include <algorithm>

#include "base/maths.h"
#include "base/text.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/guild/guild_realm.h"
#include "practice/features/social/guild/guild_rules.h"
#include "practice/features/world/world.h"
#include "protocol/role.h"

namespace corvanth::practice {

using namespace guild_rules;

// ---- Founding, joining and leaving --------------------------------------------------------------

void Guild::OnCreate(Player& player, const CSCreateGuild& request) {
  // Each refusal sends both the reason and a failed result, so the founding request is answered
  // either way.
  const auto refuse = [&](std::string_view why) {
    player.Refuse(why);
    player.Send(SCCreateGuild{.ret = kRefused});
  };
  if (GuildOf(player.role.role_id)) return refuse("You are already in a guild.");
  // Trimmed before the checks and before storing, so a name that differs only by outer spaces
  // counts as taken.
  const std::string name(Trim(request.guild_name));
  if (name.empty() || !IsValidUtf8(name) || CharacterCount(name) > kMaxNameCharacters)
    return refuse("A guild name has one to six characters.");
  for (const GuildRecord& guild : Guilds().guilds)
    if (guild.name == name) return refuse("That guild name is taken.");
  // Payment comes after the checks on membership and name, so a refusal there costs nothing.
  // Within each branch a failed payment returns before any guild is made.
  if (request.create_guild_type == kCreateWithToken) {
    const int token = FoundingToken();
    const ItemDataWrapper* grid = Bag::Grid(player, request.knapsack_index);
    // The slot number comes from the request, so the slot's content is compared with the
    // configured token. A token id of zero or less closes this way of paying.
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
  // The counter is stored with the guilds and only moves up here: after 7 comes 8, even if guild 7
  // has since been dissolved.
  guild.guild_id = ++world.last_guild_id;
  guild.name = name;
  guild.camp = Use<Roles>().Vo(player).camp;
  guild.create_time = static_cast<int64_t>(server_.Now());
  // An invalid or overlong notice does not stop the founding, which is already paid for; the guild
  // just starts with its default notice.
  if (IsValidUtf8(request.guild_notice) &&
      CharacterCount(request.guild_notice) <= kMaxNoticeCharacters)
    guild.notice = request.guild_notice;
  AddEvent(guild, Event::kCreate, player.role.role_name, GuildPost::kLeader);
  world.guilds.push_back(std::move(guild));
  // The local record has been moved from, so everything after this works on the stored one.
  GuildRecord& created = world.guilds.back();
  player.Send(SCCreateGuild{.ret = 0, .guild_id = created.guild_id, .guild_name = created.name});
  Join(created, player.role.role_id, GuildPost::kLeader);
}

// Returns quietly when the applicant cannot be taken in. OnApplyAck has already removed the
// application by then, so it is dropped and the applicant would have to apply again.
void Guild::AcceptApplicant(GuildRecord& guild, const GuildApplyForEntry& applicant) {
  // The applicant may have joined a guild since applying, so the check made in OnApply is
  // repeated.
  if (GuildOf(applicant.uid)) return;
  // Checked for each applicant because one answer can accept several: with room for one more, the
  // first of two gets in and the second does not.
  if (static_cast<int>(guild.members.size()) >= guild.MaxMembers()) return;
  if (server_.Db().FindRole(applicant.uid)) {
    Join(guild, applicant.uid, GuildPost::kMember);
  } else {
    // An applicant without a role in the database gets a member entry built from the application
    // itself. It is marked as on line though no player stands behind it, which is how the emblem
    // code picks out its fake members.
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
  // The requirements bar entry only where applicants pass automatically. Elsewhere a weaker
  // applicant is still queued, and the officers decide.
  const bool meets = vo.level >= guild->need_level && vo.capability >= guild->need_capability;
  if (guild->applyfor_setup == JoinMode::kAutoPass && !meets)
    return refuse("You do not meet that guild's requirements yet.");
  // Sent before the queue is looked at, so applying twice also gets a success answer, yet adds no
  // second entry and does not alert the officers again.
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
  // Level, capability and the rest are a snapshot from the time of applying and are not refreshed
  // here.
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
  // The count is raised to zero before the cast, since a negative number would turn into a huge
  // unsigned one. A count of 5 with 2 ids handles 2, and a count of -3 handles none.
  const size_t count =
      std::min(request.list.size(), static_cast<size_t>(std::max(0, request.count)));
  for (size_t i = 0; i < count; ++i) {
    const auto found =
        std::ranges::find(guild->applicants, request.list[i], &GuildApplyForEntry::uid);
    // Passes over ids that are no longer waiting, such as one listed twice or one another officer
    // has already answered.
    if (found == guild->applicants.end()) continue;
    // Copied because erasing the entry ends the life of what `found` points to, and the applicant
    // is still needed below.
    const GuildApplyForEntry applicant = *found;
    guild->applicants.erase(found);
    if (request.result == 0) {
      AcceptApplicant(*guild, applicant);
    } else if (Player* refused = server_.FindPlayer(applicant.uid)) {
      refused->Send(SCApplyForJoinGuildAck{.result = kRefused, .guild_name = guild->name});
    }
  }
  // The officer gets the remaining queue even when nothing in it changed.
  player.Send(
      SCGuildGetApplyForList{static_cast<int>(guild->applicants.size()), guild->applicants});
}

void Guild::OnQuit(Player& player, const CSQuitGuild&) {
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return;
  // Read up front, since the post is still needed for the event and for the leader check.
  const int post = guild->FindMember(player.role.role_id)->post;
  if (post == GuildPost::kLeader && guild->members.size() > 1)
    return player.Refuse("Hand the leadership over before you leave.");
  // The last member's leaving ends the guild, whatever the post. This is the only way a leader
  // gets past the check above.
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
  // A smaller rank number means a higher post.
  const int my_rank = RankOf(guild->FindMember(player.role.role_id)->post);
  const size_t count =
      std::min(request.list.size(), static_cast<size_t>(std::max(0, request.bekicker_count)));
  bool kicked = false;
  for (size_t i = 0; i < count; ++i) {
    GuildMemberEntry* member = guild->FindMember(request.list[i]);
    // An equal rank is passed over too, so officers cannot remove their peers, nor themselves by
    // listing their own id.
    if (!member || RankOf(member->post) <= my_rank) continue;
    // Logged before Leave, because the name and post are read through the member's entry.
    AddEvent(*guild, Event::kMemberKick, member->role_name, member->post);
    Leave(*guild, request.list[i]);
    kicked = true;
  }
  // Refused only when nobody was removed. If some of the listed ids were passed over and others
  // removed, the request counts as a success.
  if (!kicked) return player.Refuse("You may only remove members below your post.");
  player.Send(SCKickoutGuild{0});
  NotifyMembers(*guild, Notify::kMemberRemove);
}

void Guild::OnDismiss(Player& player, const CSDismissGuild&) {
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return;
  // Unlike quitting, this works for a leader with any number of members left.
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
  // Excluding oneself keeps a leader from giving up the post without a successor, and from running
  // the handover below on a single entry.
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
  // A deputy never gets here, because the leader's rank fails the check above. Both posts change
  // together, so the guild is not left without a leader or with two.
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
  // The appointed member may be off line, in which case only the stored post changes.
  if (Player* appointed = server_.FindPlayer(member_uid)) PushMembership(*appointed);
  // A handover also changes the sender's own post, so the former leader's client needs the news as
  // well.
  if (request.post == GuildPost::kLeader) PushMembership(player);
}

// The absence is measured from the leader's last login time, and a leader who is on line cannot be
// impeached however old that time is. A guild without a leader gives false.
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
  // Asked again here, because the leader may have come back since the client's own check.
  if (me->post == GuildPost::kLeader || !CanDelate(*guild))
    return player.Refuse("The leader cannot be impeached now.");
  const int writ = Table<GuildConfigTable>().other_config.delate_item_id;
  const ItemDataWrapper* grid = Bag::Grid(player, request.knapsack_index);
  if (writ <= 0 || !grid || grid->item_id != writ || grid->num < 1)
    return player.Refuse("You need an impeachment writ.");
  // The writ is used up only after every check has passed.
  Use<Bag>().TakeFromGrid(player, request.knapsack_index, 1);
  // Demotes before the new leader is set; the other way round, this loop would strip the impeacher
  // of the post just won.
  for (GuildMemberEntry& member : guild->members)
    if (member.post == GuildPost::kLeader) member.post = GuildPost::kMember;
  me->post = GuildPost::kLeader;
  AddEvent(*guild, Event::kDelate, player.role.role_name, GuildPost::kLeader);
  PushMembership(player);
}

}  // namespace corvanth::practice
