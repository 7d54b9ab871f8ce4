// The guild's notice, mail and join rules, invitations, merging, and its GM commands.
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

// ---- Administration -----------------------------------------------------------------------------

void Guild::OnChangeNotice(Player& player, const CSGuildChangeNotice& request) {
  GuildRecord* guild = OfficerGuild(player);
  if (!guild) return;
  // The limit counts characters, not bytes, so a notice in multi-byte text gets as much room as a
  // plain one. UTF-8 validity is tested first, so the count is only taken on well-formed text. A
  // refusal leaves the old notice in place.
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
  // The sender gets an answer in both cases, before any member is told. As an example, a stated
  // length of 5 with "hello" passes, while 6 with the same text is refused.
  player.Send(SCGuildMailAll{sound ? 0 : kRefused});
  if (!sound) return;
  // Only members who are on line get the notification, and the sender is skipped.
  for (const GuildMemberEntry& member : guild->members)
    if (Player* reader = server_.FindPlayer(member.uid); reader && reader != &player)
      reader->Notify("A mail from your guild has arrived.");
}

void Guild::OnSetup(Player& player, const CSApplyforSetup& request) {
  GuildRecord* guild = OfficerGuild(player);
  if (!guild) return;
  // A range test on the mode, made before anything is written, so an unknown mode leaves all three
  // join settings unchanged.
  if (request.applyfor_setup < JoinMode::kApproval || request.applyfor_setup > JoinMode::kAutoPass)
    return player.Refuse("Unknown join mode.");
  guild->applyfor_setup = request.applyfor_setup;
  // Negative minimums are raised to 0 instead of refused: -5 is stored as 0, 30 stays 30.
  guild->need_level = std::max(0, request.need_level);
  // The explicit int64_t gives std::max two arguments of one type; a bare 0 would be an int and
  // the call would not compile against a 64-bit value.
  guild->need_capability = std::max<int64_t>(0, request.need_capability);
  player.Send(SCGuildOperaSucc{1});
}

void Guild::OnCallIn(Player& player, const CSGuildCallIn& request) {
  GuildRecord* guild = OfficerGuild(player);
  if (!guild) return;
  // Tested before the count goes up, so exactly kMaxCallIns calls pass. A call refused for its
  // text returns before the increment and uses none of them.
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
  // Only the invitee's lack of a guild is checked here. Room in the guild is checked in
  // OnInviteAck, since it can change before the answer comes.
  if (GuildOf(request.beinvite_uid)) return player.Refuse("That player is already in a guild.");
  // Keyed by invitee, then by inviter. A player can hold invitations from several people at once,
  // while a second one from the same inviter overwrites the first.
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
  // Copied out because both erase calls below destroy the entry that found points to.
  const int guild_id = found->second;
  // Any result other than 0 declines, and drops this one invitation while those from other
  // inviters stay open.
  if (request.result != 0) {
    mine.erase(found);
    return;
  }
  // Accepting uses up every invitation the player holds, even if a check below then stops the
  // join. From here on, mine and found no longer refer to anything.
  invitations_.erase(player.role.role_id);
  GuildRecord* guild = Find(guild_id);
  // Either side may have changed since the invitation: the guild may be gone, or the player may
  // have joined another one. Both end quietly.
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
  // Returns the guild only when the player holds the leader's post. On nullptr the caller just
  // returns, because a member without that post has already been refused here.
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
  // Asking twice keeps a single entry, so the one erase in OnCombineAck settles it. The target's
  // leader is still told again each time.
  if (!Contains(target->merge_requests, guild->guild_id))
    target->merge_requests.push_back(guild->guild_id);
  player.Notify("Your merge request has been sent.");
  // A leader who is off line gets no message now, but the request stays in merge_requests and can
  // still be answered later.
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
  // The request is used up whatever the answer. A merge refused below for members or storage
  // therefore needs a new request from the other guild.
  std::erase(guild->merge_requests, request.target_guild_id);
  GuildRecord* asker = Find(request.target_guild_id);
  if (!asker || request.is_agree != 1) return;
  // A sum equal to the limit is accepted: with room for 50, guilds of 30 and 20 merge, while 30
  // and 21 are refused.
  if (guild->members.size() + asker->members.size() > static_cast<size_t>(guild->MaxMembers()))
    return player.Refuse("The merged guild would have more members than it can hold.");
  // Comes before money, experience and members are touched, so a refusal here leaves those as they
  // were in both guilds.
  if (!MoveStorage(*asker, *guild))
    return player.Refuse("The warehouse cannot hold the other guild's items.");
  guild->money += asker->money;
  guild->exp += asker->exp;
  // Everything still needed is copied out before Dissolve ends the asking guild, and this guild is
  // found again by id afterwards. Nothing below relies on a record pointer taken before the call.
  const int guild_id = guild->guild_id;
  const std::vector<GuildMemberEntry> joining = asker->members;
  const std::string asker_name = asker->name;
  Dissolve(asker->guild_id);
  GuildRecord* merged = Find(guild_id);
  // Taken by value so the post can be rewritten. Everyone who comes in, the former leader
  // included, becomes a plain member, which leaves the merged guild with the leader it had.
  for (GuildMemberEntry member : joining) {
    member.post = GuildPost::kMember;
    merged->members.push_back(member);
    // Runs after the push_back, so the player is already on the merged guild's list when their
    // membership is sent.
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
    // The list size is added to the clock so that two applicants made within one second differ.
    // With an empty list at clock 1000 the first gets 7,900,001,000 and the next 7,900,001,001.
    const int64_t uid = 7'900'000'000 + static_cast<int64_t>(guild->applicants.size()) +
                        static_cast<int64_t>(server_.Now());
    const std::string name = words.Word(0).empty() ? "Quill Marsh" : words.Word(0);
    // Goes straight onto the list; the guild's join mode and its level and capability minimums are
    // not consulted.
    guild->applicants.push_back({.uid = uid,
                                 .role_name = name,
                                 .level = 40,
                                 .prof = 2,
                                 .capability = 30'000,
                                 .applyfor_time = static_cast<int64_t>(server_.Now())});
    // Tells the leader and deputies who are on line, which can include the player who gave the
    // command.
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
    // The same bookkeeping as OnCombineReq with the roles turned round. The message goes to the
    // player whatever their post, but answering it through OnCombineAck still takes the leader.
    if (!Contains(guild->merge_requests, asker->guild_id))
      guild->merge_requests.push_back(asker->guild_id);
    player.Send(
        SCGuildCombineReq{.target_guild_id = asker->guild_id, .target_guild_name = asker->name});
  });
}

}  // namespace corvanth::practice
