/*
 * Exercises a guild's life on a practice server: applying, founding, posts, merging, the
 * warehouse, guild war calls, rankings and territory rewards. Bots send client requests, and the
 * tests compare the replies with the guild records, bags and balances, which they also read and
 * alter directly to reach a state quickly. A change caused by another role's request is pushed, so
 * the bot concerned has to wait before its messages are read. References into a guild's record
 * hold only while that guild exists, which matters where one is dismissed or merged.
 */
#include "practice/features/social/guild/guild.h"

#include <gmock/gmock.h>

#include <functional>

#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/world.h"
#include "protocol/fight.h"
#include "protocol/guild.h"
#include "protocol/guild_red_pocket.h"
#include "protocol/guild_storage.h"
#include "protocol/guild_war.h"
#include "protocol/rank.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kApprovalGuild = Guild::kVeteranGuild;  // Lotus: officers approve.
constexpr int kAutoPassGuild = 2;                     // Ember: level 30 and up join at once.
constexpr int kClosedGuild = 5;                       // Aegis: takes no applications.

class PracticeGuildTest : public testing::Test {
 protected:
  Guild& Guilds() { return server_->Use<Guild>(); }
  // Lotus must exist, since the pointer is dereferenced at once; a test that dismisses it has to
  // use Find afterwards.
  GuildRecord& Lotus() { return *Guilds().Find(kApprovalGuild); }
  int64_t Id(const PracticeBot& bot) { return bot.GetRole().role_id; }
  // A role in no guild has the post kNone, which the tests use to tell that it has left or was
  // never taken in.
  int PostOf(const PracticeBot& bot) { return Guilds().PostOf(Id(bot)); }

  Player& Me(const PracticeBot& bot) { return *server_->FindPlayer(Id(bot)); }
  // The grid that holds the founding token a newcomer is given when it first lists the guilds.
  std::optional<int> TokenGrid(PracticeBot& bot) {
    // Has to be sent before the bag is searched, because listing the guilds is what gives the
    // token.
    bot.Send(CSGetGuildInfo{1, 0});
    for (const auto& [index, item] : Me(bot).State<BagState>().grids)
      if (item.item_id == Guilds().FoundingToken()) return index;
    // Also the answer once the token is spent, which the founding test relies on.
    return std::nullopt;
  }

  // A newcomer that applies to the veteran's guild and is accepted by the veteran.
  void JoinLotus(PracticeBot& bot) {
    bot.Send(CSApplyForJoinGuild{kApprovalGuild});
    veteran_.Send(CSApplyForJoinGuildAck{.result = 0, .count = 1, .list = {Id(bot)}});
    // A failure here leaves only this helper; the calling test carries on.
    ASSERT_EQ(PostOf(bot), GuildPost::kMember);
  }

  // The veteran is built on the server, so the server comes first and is destroyed last.
  std::unique_ptr<Server> server_ = StartPracticeServer();
  PracticeBot veteran_{*server_, "veteran"};
};

// Follows one application through its whole course: recorded, told to the officers, listed,
// accepted and taken off the list.
TEST_F(PracticeGuildTest, AnApplicationWaitsForTheOfficersWhoHearOfItAndAcceptingPushesTheJoin) {
  PracticeBot newcomer(*server_, "newcomer");
  veteran_.Clear();
  newcomer.Send(CSApplyForJoinGuild{kApprovalGuild});
  // An answer of 0 means that the application was received, not that the role has joined, as the
  // post shows.
  EXPECT_EQ(newcomer.Last<SCApplyForJoinGuild>()->ret, 0);
  EXPECT_EQ(PostOf(newcomer), GuildPost::kNone);
  veteran_.Wait();
  ASSERT_TRUE(veteran_.Last<SCNotifyGuildSuper>());
  EXPECT_EQ(veteran_.Last<SCNotifyGuildSuper>()->notify_type, 1);

  // The number picks the list asked for: here the applicants, while 1 brings the guilds and 5 the
  // events.
  veteran_.Send(CSGetGuildInfo{2, 0});
  const SCGuildGetApplyForList applicants = veteran_.Last<SCGuildGetApplyForList>().value();
  ASSERT_THAT(applicants.apply_list,
              testing::Contains(testing::Field(&GuildApplyForEntry::uid, Id(newcomer))));

  veteran_.Send(CSApplyForJoinGuildAck{.result = 0, .count = 1, .list = {Id(newcomer)}});
  EXPECT_EQ(PostOf(newcomer), GuildPost::kMember);
  // Both clients stand in the same scene, so both hear of the newcomer's guild.
  newcomer.Wait();
  for (PracticeBot* bot : {&newcomer, &veteran_}) {
    const auto change = bot->Last<SCRoleGuildInfoChange>();
    ASSERT_TRUE(change) << bot->GetRole().role_name;
    EXPECT_EQ(change->guild_id, kApprovalGuild);
    EXPECT_EQ(change->guild_name, "Lotus");
  }
  // The answer lists who is still waiting.
  EXPECT_THAT(
      veteran_.Last<SCGuildGetApplyForList>()->apply_list,
      testing::Not(testing::Contains(testing::Field(&GuildApplyForEntry::uid, Id(newcomer)))));
}

// The members hear a herald's line of the newcomer; the newcomer is welcomed in the guild channel.
TEST_F(PracticeGuildTest, AJoinIsHeraldedToTheMembersAndWelcomedInTheGuildChannel) {
  PracticeBot newcomer(*server_, "newcomer");
  veteran_.Clear();
  JoinLotus(newcomer);
  // The join came from the veteran's request, so the newcomer must wait for its welcome; the
  // veteran has its herald's line without waiting.
  newcomer.Wait();
  const std::optional<SCSystemMsg> herald = veteran_.Last<SCSystemMsg>();
  ASSERT_TRUE(herald);
  EXPECT_EQ(herald->msg_type, SYS_MSG_TYPE::SYS_MSG_ROLE_ADD_GUILD);
  EXPECT_EQ(herald->content, "newcomer has joined the guild. Welcome them!");
  const std::optional<SCSystemMsg> welcome = newcomer.Last<SCSystemMsg>();
  ASSERT_TRUE(welcome);
  EXPECT_EQ(welcome->msg_type, SYS_MSG_TYPE::SYS_MSG_ONLY_CHAT_GUILD);
  EXPECT_EQ(welcome->content, "Welcome to Lotus. Say hello to your guildmates here.");
}

// Level and closed doors both answer 1, and a refused role is not put on the waiting list.
TEST_F(PracticeGuildTest, TheJoinModeDecidesAnApplication) {
  PracticeBot low(*server_, "lowly");  // Level 1: below Ember's level 30.
  low.Send(CSApplyForJoinGuild{kAutoPassGuild});
  EXPECT_EQ(low.Last<SCApplyForJoinGuild>()->ret, 1);
  low.Send(CSApplyForJoinGuild{kClosedGuild});
  EXPECT_EQ(low.Last<SCApplyForJoinGuild>()->ret, 1);
  EXPECT_TRUE(Guilds().Find(kClosedGuild)->applicants.empty());

  // Only the level needed changes, so the same role with the same request now gets in, without an
  // officer's answer.
  Guilds().Find(kAutoPassGuild)->need_level = 0;
  low.Send(CSApplyForJoinGuild{kAutoPassGuild});
  ASSERT_NE(Guilds().GuildOf(Id(low)), nullptr);
  EXPECT_EQ(Guilds().GuildOf(Id(low))->guild_id, kAutoPassGuild);
  EXPECT_EQ(low.Last<SCRoleGuildInfoChange>()->guild_id, kAutoPassGuild);
}

// Sends each request that needs a post from a member who has none, and checks that the guild stays
// as it was.
TEST_F(PracticeGuildTest, APlainMemberIsRefusedEveryPostedAction) {
  PracticeBot plain(*server_, "plain");
  JoinLotus(plain);
  PracticeBot other(*server_, "other");
  JoinLotus(other);
  // A copy, not a reference: the checks below compare the live record with it.
  const GuildRecord before = Lotus();
  const int64_t leader = Id(veteran_);

  struct Case {
    const char* name;
    std::function<void()> send;
  };
  // The requests are sound apart from the sender, so a refusal can be laid to the post.
  const std::vector<Case> cases{
      {"dismiss", [&] { plain.Send(CSDismissGuild{kApprovalGuild}); }},
      {"notice",
       [&] {
         plain.Send(CSGuildChangeNotice{kApprovalGuild, "ours now"});
       }},
      {"kick",
       [&] {
         plain.Send(CSKickoutGuild{kApprovalGuild, 1, {Id(other)}});
       }},
      {"appoint",
       [&] {
         plain.Send(CSAppointGuild{kApprovalGuild, Id(plain), 4});
       }},
      {"approve",
       [&] {
         // Names a role that really waits, so Lotus must have at least one applicant before this
         // test begins.
         plain.Send(CSApplyForJoinGuildAck{kApprovalGuild, 0, 1, {before.applicants[0].uid}});
       }},
      {"settings",
       [&] {
         plain.Send(CSApplyforSetup{kApprovalGuild, 1, 0, 0});
       }},
      {"mail",
       [&] {
         // The length 2 is that of the text, so the mail cannot be refused for a wrong length.
         plain.Send(CSGuildMailAll{kApprovalGuild, "", 2, "hi"});
       }},
      {"recruit",
       [&] {
         plain.Send(CSGuildCallIn{kApprovalGuild, "join us"});
       }},
      {"merge", [&] { plain.Send(CSGuildCombineReq{kAutoPassGuild}); }},
      {"impeach",
       [&] {
         plain.Send(CSGuildDelate{kApprovalGuild, 0});
       }},
  };
  for (const Case& test : cases) {
    // Each case needs a message of its own; one left from the case before would hide a missing
    // refusal.
    plain.Clear();
    test.send();
    SCOPED_TRACE(test.name);
    EXPECT_TRUE(plain.Last<SCSystemMsg>()) << "no refusal";
    // Fetched again for each case. As each must change nothing, the one copy taken at the start
    // serves them all.
    const GuildRecord& now = Lotus();
    EXPECT_EQ(now.notice, before.notice);
    EXPECT_EQ(now.members.size(), before.members.size());
    EXPECT_EQ(now.applicants.size(), before.applicants.size());
    EXPECT_EQ(now.applyfor_setup, before.applyfor_setup);
    EXPECT_EQ(now.callin_times, before.callin_times);
    EXPECT_EQ(Guilds().PostOf(leader), GuildPost::kLeader);
    EXPECT_EQ(PostOf(plain), GuildPost::kMember);
    // A merge request is recorded with the guild it is addressed to, so Ember is where a wrongly
    // accepted one would show.
    EXPECT_TRUE(Guilds().Find(kAutoPassGuild)->merge_requests.empty());
  }
}

TEST_F(PracticeGuildTest, ARequestActsOnTheSendersOwnGuildWhateverIdItNames) {
  const std::string ember_notice = Guilds().Find(kAutoPassGuild)->notice;
  // The veteran leads Lotus but names Ember; the notice must land on Lotus.
  veteran_.Send(CSGuildChangeNotice{kAutoPassGuild, "Lotus rules"});
  EXPECT_EQ(Lotus().notice, "Lotus rules");
  EXPECT_EQ(Guilds().Find(kAutoPassGuild)->notice, ember_notice);

  // Comes last because it removes the veteran's own guild, although Ember is named again.
  veteran_.Send(CSDismissGuild{kAutoPassGuild});
  EXPECT_EQ(Guilds().Find(kAutoPassGuild)->guild_id, kAutoPassGuild);
  EXPECT_EQ(Guilds().Find(kApprovalGuild), nullptr);
  // A guild id of 0 tells the client that the role is in no guild.
  EXPECT_EQ(veteran_.Last<SCRoleGuildInfoChange>()->guild_id, 0);
}

TEST_F(PracticeGuildTest, FoundingTakesTheTokenFromTheGridNamedAndMakesTheFounderLeader) {
  PracticeBot founder(*server_, "founder");
  ASSERT_GT(Guilds().FoundingToken(), 0);
  // This call also lists the guilds for the first time and so brings the token into the bag.
  const std::optional<int> grid = TokenGrid(founder);
  ASSERT_TRUE(grid);
  const int token_index = *grid;

  // The wrong grid, a name too long and a name taken are refused without taking the token.
  founder.Send(CSCreateGuild{"Oakhold", 2, token_index, ""});
  founder.Send(CSCreateGuild{"Lotus", 2, token_index, ""});
  founder.Send(CSCreateGuild{"Oak", 2, token_index + 1, ""});
  // Goes over all the answers so far, which covers the three refused attempts together.
  for (const SCCreateGuild& answer : founder.All<SCCreateGuild>()) EXPECT_NE(answer.ret, 0);
  EXPECT_EQ(Guilds().GuildOf(Id(founder)), nullptr);

  // Only the grid differs from the last refused request, so the name Oak was never the obstacle.
  founder.Send(CSCreateGuild{"Oak", 2, token_index, "Welcome"});
  const SCCreateGuild created = founder.Last<SCCreateGuild>().value();
  ASSERT_EQ(created.ret, 0);
  EXPECT_EQ(created.guild_name, "Oak");
  EXPECT_EQ(PostOf(founder), GuildPost::kLeader);
  // The token is gone, and listing the guilds again does not bring another.
  EXPECT_FALSE(TokenGrid(founder));
  EXPECT_EQ(founder.Last<SCRoleGuildInfoChange>()->guild_post, GuildPost::kLeader);
  founder.Send(CSGetGuildInfo{5, 0});
  // The newest event stands at the back of the list.
  EXPECT_EQ(founder.Last<SCGuildEventList>()->event_list.back().event_type, 1);
}

TEST_F(PracticeGuildTest, AMailIsTakenOnlyWithItsOwnByteLength) {
  // The accented letters take two bytes each in UTF-8, so these 22 characters have a size() of 24,
  // and it is bytes that the request must count.
  const std::string text = "Raid at eight, déjà vu";
  // A length of 0 does not match the text, so the mail is refused.
  veteran_.Send(CSGuildMailAll{0, "", 0, text});
  EXPECT_EQ(veteran_.Last<SCGuildMailAll>()->ret, 1);
  veteran_.Send(CSGuildMailAll{0, "", static_cast<int>(text.size()), text});
  EXPECT_EQ(veteran_.Last<SCGuildMailAll>()->ret, 0);
}

// Walks down and then across the ranks: who may appoint and remove whom, how leadership passes,
// and who may leave.
TEST_F(PracticeGuildTest, PostsFollowTheirRanks) {
  PracticeBot deputy(*server_, "deputy");
  JoinLotus(deputy);
  PracticeBot member(*server_, "member");
  JoinLotus(member);
  veteran_.Send(CSAppointGuild{0, Id(deputy), GuildPost::kDeputy});
  ASSERT_EQ(PostOf(deputy), GuildPost::kDeputy);
  // The veteran made the appointment, so the deputy learns of it as a push.
  deputy.Wait();
  ASSERT_TRUE(deputy.Last<SCRoleGuildInfoChange>());
  EXPECT_EQ(deputy.Last<SCRoleGuildInfoChange>()->guild_post, GuildPost::kDeputy);

  // A deputy may neither raise anyone to its own post nor touch the leader.
  deputy.Send(CSAppointGuild{0, Id(member), GuildPost::kDeputy});
  deputy.Send(CSKickoutGuild{0, 1, {Id(veteran_)}});
  EXPECT_EQ(PostOf(member), GuildPost::kMember);
  EXPECT_EQ(PostOf(veteran_), GuildPost::kLeader);
  // Elder is below the deputy's own post, so the deputy may give it, and may then remove the one
  // who holds it.
  deputy.Send(CSAppointGuild{0, Id(member), GuildPost::kElder});
  EXPECT_EQ(PostOf(member), GuildPost::kElder);
  deputy.Send(CSKickoutGuild{0, 1, {Id(member)}});
  EXPECT_EQ(PostOf(member), GuildPost::kNone);
  member.Wait();
  EXPECT_EQ(member.Last<SCRoleGuildInfoChange>()->guild_id, 0);

  // Handing over the leadership.
  veteran_.Send(CSAppointGuild{0, Id(deputy), GuildPost::kLeader});
  EXPECT_EQ(PostOf(deputy), GuildPost::kLeader);
  // The former leader becomes a plain member, not a deputy.
  EXPECT_EQ(PostOf(veteran_), GuildPost::kMember);
  // A leader with members may not walk out; a member may.
  deputy.Send(CSQuitGuild{});
  EXPECT_EQ(PostOf(deputy), GuildPost::kLeader);
  // The same request the new leader was just refused succeeds for the old one, who holds no post
  // any more.
  veteran_.Send(CSQuitGuild{});
  EXPECT_EQ(PostOf(veteran_), GuildPost::kNone);
}

// The leader account's role leads a seeded guild of its own from its first entry, with the
// guild's members, applicants and packet of the day; its former leader serves on, and entering
// again places nobody twice.
TEST_F(PracticeGuildTest, TheLeaderAccountLeadsItsGuildFromItsFirstEntryOnce) {
  // A reference, so the checks after the loop see what the entries changed.
  const GuildRecord& led = *Guilds().Find(Guild::kLeaderGuild);
  // The member count and the leader are read before the first entry, which alters both.
  const size_t seeded_members = led.members.size();
  const int64_t former = led.Leader()->uid;
  int64_t leader_id = 0;
  // The bot is destroyed at the end of each round, so the second round is a new entry of the same
  // account.
  for (int entry = 0; entry < 2; ++entry) {
    PracticeBot leader(*server_, Database::kLeaderAccount);
    leader_id = Id(leader);
    EXPECT_EQ(PostOf(leader), GuildPost::kLeader);
    EXPECT_EQ(Guilds().GuildOf(leader_id), &led);
  }
  // One more member after two entries, not two.
  EXPECT_EQ(led.members.size(), seeded_members + 1);
  EXPECT_EQ(led.Leader()->uid, leader_id);
  EXPECT_EQ(Guilds().PostOf(former), GuildPost::kMember);
  EXPECT_FALSE(led.applicants.empty());

  PracticeBot leader(*server_, Database::kLeaderAccount);
  leader.Send(CSGuildRedPocketOperate{
      .operate_type = GUILD_RED_POCKET_OPERATE_TYPE::GUILD_RED_POCKET_OPERATE_INFO_LIST});
  EXPECT_THAT(leader.Last<SCGuildRedPocketListInfo>()->red_pocket_list,
              testing::Contains(testing::Field(&GuildRedPocketEntry::owner_role_id, leader_id)));

  // A role from any ordinary account name is put in no guild on entry.
  PracticeBot newcomer(*server_, "newcomer");
  EXPECT_EQ(PostOf(newcomer), GuildPost::kNone);
}

TEST_F(PracticeGuildTest, AMergeRequestReachesTheTargetLeaderAndIsAnsweredOnce) {
  PracticeBot founder(*server_, "founder");
  // The token's grid is looked up before the request is sent. Without a token the index is -1, the
  // founding is refused and the next assertion ends the test.
  founder.Send(CSCreateGuild{"Oak", 2, TokenGrid(founder).value_or(-1), ""});
  ASSERT_NE(Guilds().GuildOf(Id(founder)), nullptr);
  // Kept as a number because the guild itself is gone after the merge.
  const int oak_id = Guilds().GuildOf(Id(founder))->guild_id;
  const size_t lotus_members = Lotus().members.size();

  founder.Send(CSGuildCombineReq{kApprovalGuild});
  veteran_.Wait();
  const auto asked = veteran_.Last<SCGuildCombineReq>();
  ASSERT_TRUE(asked);
  // In the message that reaches the asked leader, this field holds the guild that asks.
  EXPECT_EQ(asked->target_guild_id, oak_id);

  // Answering a guild that never asked does nothing.
  veteran_.Send(CSGuildCombineAck{kAutoPassGuild, 1, 0});
  EXPECT_NE(Guilds().Find(kAutoPassGuild), nullptr);

  // The 1 accepts: the asking guild vanishes and its single member moves over to Lotus.
  veteran_.Send(CSGuildCombineAck{oak_id, 1, 0});
  EXPECT_EQ(Guilds().Find(oak_id), nullptr);
  EXPECT_EQ(Lotus().members.size(), lotus_members + 1);
  founder.Wait();
  EXPECT_EQ(founder.Last<SCRoleGuildInfoChange>()->guild_id, kApprovalGuild);
  // The request was used up by the first answer, so repeating it must not add anybody.
  veteran_.Send(CSGuildCombineAck{oak_id, 1, 0});
  EXPECT_EQ(Lotus().members.size(), lotus_members + 1);
}

// Builds two guilds with a deputy each, tries the merge from the wrong posts and with too little
// room, then lets it through and counts what was carried over.
TEST_F(PracticeGuildTest, OnlyLeadersMergeAndTheMergedGuildKeepsAllThatTheOtherHeld) {
  PracticeBot founder(*server_, "founder");
  founder.Send(CSCreateGuild{"Oak", 2, TokenGrid(founder).value_or(-1), ""});
  ASSERT_NE(Guilds().GuildOf(Id(founder)), nullptr);
  const int oak_id = Guilds().GuildOf(Id(founder))->guild_id;
  PracticeBot oak_deputy(*server_, "oakdeputy");
  oak_deputy.Send(CSApplyForJoinGuild{oak_id});
  founder.Send(CSApplyForJoinGuildAck{.result = 0, .count = 1, .list = {Id(oak_deputy)}});
  founder.Send(CSAppointGuild{0, Id(oak_deputy), GuildPost::kDeputy});
  PracticeBot lotus_deputy(*server_, "lotusdeputy");
  JoinLotus(lotus_deputy);
  veteran_.Send(CSAppointGuild{0, Id(lotus_deputy), GuildPost::kDeputy});
  ASSERT_EQ(PostOf(oak_deputy), GuildPost::kDeputy);
  ASSERT_EQ(PostOf(lotus_deputy), GuildPost::kDeputy);

  // A deputy neither asks nor answers.
  oak_deputy.Send(CSGuildCombineReq{kApprovalGuild});
  EXPECT_THAT(Lotus().merge_requests, testing::Not(testing::Contains(oak_id)));
  founder.Send(CSGuildCombineReq{kApprovalGuild});
  // The founder's request is open at this point, so only the post of the one answering can stop
  // the merge.
  lotus_deputy.Send(CSGuildCombineAck{oak_id, 1, 0});
  // Fatal, because the record is dereferenced next.
  ASSERT_NE(Guilds().Find(oak_id), nullptr);

  GuildRecord& oak = *Guilds().Find(oak_id);
  // Known amounts of money, experience and goods, to be found again in Lotus after the merge.
  oak.money = 700;
  oak.exp = 90;
  oak.storage = {.seeded = true, .cells = {{.index = 0, .item_id = 512, .num = 1}}};
  // A guild too full for the other's members refuses, and both stay as they were.
  const std::vector<GuildMemberEntry> lotus_members = Lotus().members;
  // Fills Lotus up to its limit. Each made-up id is 7,000,000 plus the size at that moment, so no
  // two of them are alike.
  while (static_cast<int>(Lotus().members.size()) < Lotus().MaxMembers())
    Lotus().members.push_back({.uid = 7'000'000 + static_cast<int64_t>(Lotus().members.size())});
  veteran_.Send(CSGuildCombineAck{oak_id, 1, 0});
  ASSERT_NE(Guilds().Find(oak_id), nullptr);
  EXPECT_EQ(PostOf(founder), GuildPost::kLeader);

  Lotus().members = lotus_members;
  // Asked again, so that the answer below does not depend on what the refusal did with the first
  // request.
  founder.Send(CSGuildCombineReq{kApprovalGuild});
  // Opening the warehouse before the count keeps any cells laid on opening from being mistaken for
  // merged ones.
  veteran_.Send(CSGuildStorgeOperate{});
  const size_t lotus_cells = Lotus().storage.cells.size();
  const int64_t lotus_money = Lotus().money;
  const int64_t lotus_exp = Lotus().exp;
  // This removes the guild that oak refers to, so nothing below may read it.
  veteran_.Send(CSGuildCombineAck{oak_id, 1, 0});
  ASSERT_EQ(Guilds().Find(oak_id), nullptr);
  // The founder and the deputy of Oak.
  EXPECT_EQ(Lotus().members.size(), lotus_members.size() + 2);
  EXPECT_EQ(Lotus().money, lotus_money + 700);
  EXPECT_EQ(Lotus().exp, lotus_exp + 90);
  // Oak's single cell is added behind those Lotus already had.
  ASSERT_EQ(Lotus().storage.cells.size(), lotus_cells + 1);
  EXPECT_EQ(Lotus().storage.cells.back().item_id, 512);
}

// Puts a marked sword into the warehouse and takes it out again; its parameters must survive both
// moves.
TEST_F(PracticeGuildTest, EquipmentComesBackFromTheWarehouseWithItsStars) {
  constexpr int kSword = 512;
  Player& veteran = Me(veteran_);
  // A reference to the live bag, so later checks see each move without fetching it again.
  const BagState& bag = veteran.State<BagState>();
  int grid = 0;
  while (bag.grids.contains(grid)) ++grid;
  // The first free grid must lie inside the bag, or the sword would be set where the bag has no
  // room.
  ASSERT_LT(grid, bag.bag_size);
  ItemDataWrapper sword{.item_id = kSword, .num = 1};
  sword.param.star_level = 5;
  sword.param.strengthen_level = 7;
  server_->Use<Bag>().SetGrid(veteran, grid, sword);

  veteran_.Send(CSGuildStorgeOperate{});
  veteran_.Send(CSGuildStorgeOperate{
      .operate_type = GUILD_STORGE_OPERATE::GUILD_STORGE_OPERATE_PUTON_ITEM, .param1 = grid});
  ASSERT_FALSE(bag.grids.contains(grid));
  // Copied, because taking the sword changes the cells it stands in.
  const GuildStorgeCell cell = Lotus().storage.cells.back();
  ASSERT_EQ(cell.item_id, kSword);
  // Taking names both the cell and the item expected in it.
  veteran_.Send(
      CSGuildStorgeOperate{.operate_type = GUILD_STORGE_OPERATE::GUILD_STORGE_OPERATE_TAKE_ITEM,
                           .param1 = cell.index,
                           .param2 = kSword});
  // The sword may come back to another grid, so it is sought by its id, and by its stars so that a
  // plain one of the same kind is not mistaken for it.
  const auto back = std::ranges::find_if(bag.grids, [&](const auto& held) {
    return held.second.item_id == kSword && held.second.param.star_level > 0;
  });
  ASSERT_NE(back, bag.grids.end());
  EXPECT_EQ(back->second.param.star_level, 5);
  EXPECT_EQ(back->second.param.strengthen_level, 7);
}

// The warehouse opens more cells as the guild rises, never past the grid's last cell, and a
// warehouse with every open cell filled takes nothing more.
TEST_F(PracticeGuildTest, TheWarehouseOpensCellsByTheGuildsLevel) {
  // From level 1 the numbers fit 40 cells and 20 more for each level: 40 + 4 * 20 is 120 at level
  // 5, while level 10 would come to 220 and stops at 199. Level 0 opens the whole grid as well.
  const struct {
    int guild_level;
    int open_cells;
  } cases[] = {{0, 199}, {1, 40}, {5, 120}, {10, 199}, {40, 199}};
  for (const auto& c : cases) {
    // Set on the record itself, which spares the guild from earning its levels.
    Lotus().level = c.guild_level;
    veteran_.Send(CSGuildStorgeOperate{});
    veteran_.Wait();
    EXPECT_EQ(veteran_.Last<SCGuildStorgeInfo>()->open_grid_count, c.open_cells) << c.guild_level;
  }

  // Level 1 opens 40 cells, few enough to fill by hand.
  Lotus().level = 1;
  GuildStorage& storage = Lotus().storage;
  // Starts from the cells already there, so the total comes to exactly 40.
  for (int index = static_cast<int>(storage.cells.size()); index < 40; ++index) {
    storage.cells.push_back({.index = index, .item_id = 512, .num = 1});
  }
  Player& veteran = Me(veteran_);
  const BagState& bag = veteran.State<BagState>();
  int grid = 0;
  while (bag.grids.contains(grid)) ++grid;
  server_->Use<Bag>().SetGrid(veteran, grid, {.item_id = 512, .num = 1});
  veteran_.Send(CSGuildStorgeOperate{
      .operate_type = GUILD_STORGE_OPERATE::GUILD_STORGE_OPERATE_PUTON_ITEM, .param1 = grid});
  // A refused item stays in the bag, so it is neither lost nor doubled.
  EXPECT_TRUE(bag.grids.contains(grid));
  EXPECT_EQ(storage.cells.size(), 40U);
}

// Inspiring spends the guild's funds and puts the inspiration on every member online; a plain
// member's word does neither.
TEST_F(PracticeGuildTest, InspiringPutsTheBuffOnEveryMemberOnline) {
  constexpr int kInspiration = 3001;
  PracticeBot member(*server_, "member");
  JoinLotus(member);
  // Ample funds, so that the member's refusal cannot come from want of money.
  Lotus().money = 1'000'000;
  // Looks through all the effects the bot has received, since the inspiration need not be the last
  // of them.
  const auto inspired = [](PracticeBot& bot) {
    bot.Wait();
    for (const SCEffectInfo& info : bot.All<SCEffectInfo>())
      if (info.effect.client_effect_type == kInspiration) return true;
    return false;
  };
  const CSGuildDevelopOperate inspire{.operate_type =
                                          GUILD_BUILD_OPERA_TYPE::GUILD_DEVELOP_OPENGUWU};
  // Sent before the leader's request; afterwards the member would carry the effect anyway.
  member.Send(inspire);
  EXPECT_FALSE(inspired(member));
  EXPECT_EQ(Lotus().money, 1'000'000);
  veteran_.Send(inspire);
  EXPECT_TRUE(inspired(veteran_));
  EXPECT_TRUE(inspired(member));
  // The price is left open; it is enough that the funds went down.
  EXPECT_LT(Lotus().money, 1'000'000);
}

TEST_F(PracticeGuildTest, AGuildCallPastTheFreeOnesCostsItsGoldAndWaitsAfterTheLast) {
  constexpr int kFreeCalls = 3;
  constexpr int64_t kCallGold = 20;
  constexpr double kBetweenCalls = 10;
  PracticeBot member(*server_, "member");
  JoinLotus(member);
  const auto gold = [&] { return Roles::Balance(Me(veteran_), Money::kGold); };
  // Counts the calls heard since the member entered. Nothing is cleared, so the expected numbers
  // add up.
  const auto heard = [&] {
    member.Wait();
    return member.All<SCXianMengZhanGuildCallNotice>().size();
  };
  const int64_t before = gold();
  for (int call = 0; call < kFreeCalls; ++call) {
    veteran_.Send(CSXianMengZhanGuildCall{});
    // The offer of gold does not shorten the wait, and since the call is refused, its gold is not
    // taken either.
    veteran_.Send(CSXianMengZhanGuildCall{.use_gold = 1});  // Too soon after the last.
    // Lets the wait pass, so that the next round's free call is not too soon.
    server_->Advance(kBetweenCalls);
  }
  EXPECT_EQ(heard(), kFreeCalls);
  EXPECT_EQ(gold(), before);
  // The wait is over here, so only the lack of a free call can refuse this one.
  veteran_.Send(CSXianMengZhanGuildCall{});
  EXPECT_EQ(heard(), kFreeCalls) << "no free call is left";
  veteran_.Send(CSXianMengZhanGuildCall{.use_gold = 1});
  EXPECT_EQ(heard(), kFreeCalls + 1);
  // One paid call costs 20 gold; the three offers refused earlier cost nothing.
  EXPECT_EQ(gold(), before - kCallGold);
}

// The fallen member is told who struck; a role with no guild has nobody to tell.
TEST_F(PracticeGuildTest, AMemberStruckDownHearsWhoDidIt) {
  constexpr int64_t kDeathBlow = 1'000'000'000'000;
  PracticeBot stranger(*server_, "stranger");
  // Strikes in the victim's own place with the stranger's object as the attacker, so neither role
  // has to walk or fight. The victim then waits for the news of its fall.
  const auto strike_down = [&](PracticeBot& victim) {
    server_->Use<Combat>().Hurt(World::PlaceOf(Me(victim)), &World::ObjectOf(Me(stranger)),
                                World::ObjectOf(Me(victim)), kDeathBlow);
    victim.Wait();
  };
  strike_down(veteran_);
  ASSERT_EQ(veteran_.All<SCGuildTuanZhangBeenKilled>().size(), 1u);
  EXPECT_EQ(veteran_.All<SCGuildTuanZhangBeenKilled>()[0].killer_name,
            stranger.GetRole().role_name);
  PracticeBot loner(*server_, "loner");
  strike_down(loner);
  EXPECT_TRUE(loner.All<SCGuildTuanZhangBeenKilled>().empty());
}

// Passes the leadership on after the reward is taken, to show that the day's claim is kept for the
// guild and not for the role.
TEST_F(PracticeGuildTest, TheLeadersTerritoryRewardIsTheGuildsOnceADay) {
  constexpr int kLeaderReward = 22000;
  PracticeBot deputy(*server_, "deputy");
  JoinLotus(deputy);
  const int64_t veterans = Bag::Count(Me(veteran_), kLeaderReward);
  veteran_.Send(CSGuildLingdiReward{.seq = 0});
  ASSERT_EQ(Bag::Count(Me(veteran_), kLeaderReward), veterans + 1);
  // The deputy now holds the post that the reward asks for, so the refusal below can only come
  // from the guild's earlier claim.
  veteran_.Send(CSAppointGuild{0, Id(deputy), GuildPost::kLeader});
  ASSERT_EQ(PostOf(deputy), GuildPost::kLeader);
  // Counted after the first claim, so that just the second could change it.
  const int64_t held = Bag::Count(Me(deputy), kLeaderReward);
  deputy.Send(CSGuildLingdiReward{.seq = 0});
  EXPECT_EQ(Bag::Count(Me(deputy), kLeaderReward), held) << "taken for the guild today";
}

// The guild ranking tells of the veteran's guild what the guild list and window tell: its level,
// its members, its leader and its power, on each kind of ranking.
TEST_F(PracticeGuildTest, TheGuildRankingShowsTheOwnGuildAsItsRecordHasIt) {
  veteran_.Send(CSGetGuildInfo{1, 0});
  // The guild list serves as the measure for both rankings.
  const SCAllGuildBaseInfo all = veteran_.Last<SCAllGuildBaseInfo>().value();
  const auto listed = std::ranges::find(all.info_list, kApprovalGuild, &GuildListEntry::guild_id);
  ASSERT_NE(listed, all.info_list.end());
  // With a single member, a ranking that merely showed 1 would pass unnoticed.
  ASSERT_GT(listed->cur_member_count, 1);
  for (const int type : {0, 1}) {
    veteran_.Send(CSGetGuildRankListReq{.rank_type = type});
    const std::vector<GuildRankItem> lines = veteran_.Last<SCGetGuildRankListAck>()->rank_list;
    // Exactly one line for the guild, which also makes the iterator on the next line sound to
    // dereference.
    ASSERT_EQ(std::ranges::count(lines, kApprovalGuild, &GuildRankItem::guild_id), 1) << type;
    const GuildRankItem& line = *std::ranges::find(lines, kApprovalGuild, &GuildRankItem::guild_id);
    EXPECT_EQ(line.guild_level, listed->guild_level) << type;
    EXPECT_EQ(line.member_count, listed->cur_member_count) << type;
    EXPECT_EQ(line.tuan_zhang_name, listed->tuanzhang_name) << type;
    // The level field carries what the ranking sorts by: the guild's level for type 0, its total
    // power for type 1.
    EXPECT_EQ(line.level, type == 0 ? listed->guild_level : listed->guild_all_capability) << type;
  }
}

// The console thins the guild war's order, so that territories stand empty, or leaves the
// veteran's guild out of the five that hold one.
TEST_F(PracticeGuildTest, TheConsoleShapesTheGuildWarsOrder) {
  constexpr int kGuildWarOrder = 1;
  // Asks again on each call, so each result shows the order as the console last left it.
  const auto order = [this] {
    veteran_.Send(CSGetGuildRankListReq{.rank_type = kGuildWarOrder});
    return veteran_.Last<SCGetGuildRankListAck>()->rank_list;
  };
  const std::vector<GuildRankItem> whole = order();
  // More than six are needed for the cuts to three and to six to show.
  ASSERT_GT(whole.size(), 6U);
  ASSERT_EQ(whole.front().guild_id, kApprovalGuild) << "the veteran's guild leads the war";
  veteran_.Send(CSGMCommand{"territories", "3"});
  EXPECT_EQ(order().size(), 3U);
  // Five guilds stay in front and the veteran's is put behind them, so six lines come back.
  veteran_.Send(CSGMCommand{"territories", "5 last"});
  const std::vector<GuildRankItem> sixth = order();
  ASSERT_EQ(sixth.size(), 6U);
  EXPECT_EQ(sixth.back().guild_id, kApprovalGuild);
  // An empty argument brings the whole order back.
  veteran_.Send(CSGMCommand{"territories", ""});
  EXPECT_EQ(order().size(), whole.size());
}

// The territory reward is paid by the place that the guild war's order gives the guild, the order
// the territory page lights its boxes from, however the console shaped it: a member of the third
// guild is paid the third territory's coin, one of the sixth nothing, and a new guild, which heads
// its founder's order, the first. Each is paid once.
TEST_F(PracticeGuildTest, TheTerritoryRewardPaysThePlaceTheGuildWarsOrderShows) {
  constexpr int kGuildWarOrder = 1;
  struct Case {
    const char* name;
    const char* console;
    bool founds;
    // Counted from 0, so 2 is the third place.
    std::ptrdiff_t place;
    int64_t coin;
  };
  // With "2 last" two guilds stand before Lotus, which puts it at index 2 and pays 200,000. With
  // "5 last" it is at index 5, beyond the five territories, and is paid nothing.
  const Case cases[] = {{"third", "2 last", false, 2, 200'000},
                        {"sixth", "5 last", false, 5, 0},
                        {"whole", "", false, 0, 300'000},
                        {"founder", "", true, 0, 300'000}};
  // The rounds share one server, so each sets the order anew, and each uses a role that has not
  // been paid yet.
  for (const Case& c : cases) {
    PracticeBot member(*server_, c.name);
    if (c.founds) {
      const std::optional<int> grid = TokenGrid(member);
      ASSERT_TRUE(grid);
      member.Send(CSCreateGuild{"Oak", 2, *grid, ""});
      ASSERT_EQ(PostOf(member), GuildPost::kLeader);
    } else {
      JoinLotus(member);
    }
    veteran_.Send(CSGMCommand{"territories", c.console});
    // The member asks for itself, because a founder's own new guild heads the order it is shown.
    member.Send(CSGetGuildRankListReq{.rank_type = kGuildWarOrder});
    const std::vector<GuildRankItem> order = member.Last<SCGetGuildRankListAck>()->rank_list;
    const int own = Guilds().GuildOf(Id(member))->guild_id;
    const auto at = std::ranges::find(order, own, &GuildRankItem::guild_id);
    // The reward is checked only once the order shows the guild where the case expects it.
    ASSERT_EQ(at - order.begin(), c.place) << c.name;
    const int64_t coin = Roles::Balance(Me(member), Money::kCoin);
    // Asks twice while the expected sum holds one payment, so a second payment would show.
    for (int asked = 0; asked < 2; ++asked) {
      member.Send(
          CSLingyuShuishouOperaReq{.opera_type = LINGYUSHUISHOU_OPERA_TYPE::FETCH_XMZ_REWARD});
    }
    member.Wait();
    EXPECT_EQ(Roles::Balance(Me(member), Money::kCoin), coin + c.coin) << c.name;
  }
}

// The guild war's scene raises the veteran's streak, and those who see him hear of it too.
TEST_F(PracticeGuildTest, AStreakInTheGuildWarIsToldToThoseWhoSeeTheRole) {
  veteran_.Clear();
  // Takes the veteran to the war's scene without a war having to be fought.
  veteran_.Send(CSGMCommand{"xianmengzhan", "scene"});
  const std::optional<SCXianMengZhanUserInfo> user = veteran_.Last<SCXianMengZhanUserInfo>();
  const std::optional<SCXianmengzhanLianzhanChange> change =
      veteran_.Last<SCXianmengzhanLianzhanChange>();
  // Both messages must have come before either is read.
  ASSERT_TRUE(user && change);
  EXPECT_EQ(change->lianzhan, user->lianzhan);
  // The streak is told by the object in the scene, so that id is compared and not the role's.
  EXPECT_EQ(change->obj_id, World::ObjectOf(Me(veteran_)).obj_id);
}

}  // namespace
}  // namespace corvanth::practice
