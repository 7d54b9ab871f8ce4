#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "practice/feature.h"
#include "protocol/common_struct.h"
#include "protocol/guild.h"
#include "protocol/guild_activity.h"
#include "protocol/guild_red_pocket.h"
#include "protocol/guild_storage.h"
#include "protocol/guild_war.h"

namespace corvanth::practice {

struct GuildActivityRecord;
class GuildRealms;
struct GuildFortune;
class Place;
struct MonsterKill;
struct WorldObject;

// The posts the server checks; the client has its own table of their names and ranks.
namespace GuildPost {
inline constexpr int kNone = 0;
inline constexpr int kMember = 1;
inline constexpr int kElder = 2;
inline constexpr int kDeputy = 3;
inline constexpr int kLeader = 4;
inline constexpr int kElite = 5;
inline constexpr int kProtector = 6;
}  // namespace GuildPost

// A member's merit from donations, and today's share of it.
struct GuildMerit {
  static constexpr std::string_view kSaveName = "guild_merit";
  int64_t longhun = 0;
  int64_t day_longhun = 0;
  int64_t day = 0;
  FIELDS(longhun, day_longhun, day)
};

// The guild's warehouse: its cells by index and the score its donations earned.
struct GuildStorage {
  bool seeded = false;
  int64_t score = 0;
  std::vector<GuildStorgeCell> cells;
  // The whole piece that lies in a cell, stars and all, by cell index.
  std::map<int, ItemDataWrapper> pieces;
  FIELDS(seeded, score, cells, pieces)
};

// One guild of the world, with its members, applicants and log.
struct GuildRecord {
  int guild_id = 0;
  std::string name;
  int camp = 0;
  int level = 1;
  int64_t exp = 0;
  int64_t money = 0;
  int64_t create_time = 0;
  std::string notice;
  int applyfor_setup = 0;
  int need_level = 0;
  int64_t need_capability = 0;
  int callin_times = 0;
  int active_degree = 0;
  std::vector<GuildMemberEntry> members;
  std::vector<GuildApplyForEntry> applicants;
  std::vector<GuildEventEntry> events;
  // The guilds that have asked this one to merge, by id.
  std::vector<int> merge_requests;
  GuildStorage storage;
  // The day, from 1, on which the guild's leader last took the territory's leader reward: one a
  // day for the guild, however often the leadership changes hands.
  int64_t leader_reward_day = 0;
  FIELDS(guild_id, name, camp, level, exp, money, create_time, notice, applyfor_setup, need_level,
         need_capability, callin_times, active_degree, members, applicants, events, merge_requests,
         storage, leader_reward_day)

  GuildMemberEntry* FindMember(int64_t uid);
  const GuildMemberEntry* Leader() const;
  int MaxMembers() const;
};

// Every guild of the server, kept with it. A new server is seeded with a dozen.
struct GuildWorld {
  static constexpr std::string_view kSaveName = "guild_world";
  std::vector<GuildRecord> guilds;
  int last_guild_id = 0;
  // The roles already placed in their seeded guild, so that leaving one stays left.
  std::vector<int64_t> placed;
  FIELDS(guilds, last_guild_id, placed)

  void Init(Server& server);
};

// The guild core: who belongs where, the lists that describe guilds, and what a member may do.
// A request always acts on the sender's own guild, whatever guild id it names, and the posted
// actions are checked against the sender's post.
class Guild : public Feature {
 public:
  // The first seeded guild, which `veteran` leads.
  static constexpr int kVeteranGuild = 1;
  // The seeded guild that the leader account's role leads (Database::kLeaderAccount).
  static constexpr int kLeaderGuild = 3;

  explicit Guild(Server& server);
  ~Guild() override;

  void OnEnter(Player& player) override;
  void OnLeave(Player& player) override;
  void OnTick(double elapsed) override;

  GuildWorld& Guilds() { return server_.Shared<GuildWorld>(); }
  GuildRecord* Find(int guild_id);
  // The item that founds a guild. A role without a guild is given one, once, when it first looks
  // at the list of guilds.
  int FoundingToken() const;
  // The guild of a role, or null.
  GuildRecord* GuildOf(int64_t role_id);
  int PostOf(int64_t role_id);
  // The guild that a role leads from its first entry on, or 0.
  static int GuildLedFromTheStart(const Role& role);

  // Adds a line to a guild's log.
  void AddEvent(GuildRecord& guild, int type, std::string_view owner, int owner_post,
                int param0 = 0, std::string_view sparam0 = {});
  // Tells everyone who sees that role what its guild now is; the role itself too.
  void PushMembership(Player& player);
  // Tells the guild's members who are on line.
  void NotifyMembers(GuildRecord& guild, int notify_type);
  // Sends the member list to every member online, as after a change of posts.
  void PushMemberList(const GuildRecord& guild);
  SCGuildBaseInfo InfoOf(const GuildRecord& guild) const;
  // The members as they stand now, each with the team it is in (0 for none).
  SCGuildMemberList MemberListOf(const GuildRecord& guild);
  // Takes a price in warehouse score from the role's guild and tells its members on line; false,
  // with a refusal, for a role without a guild or a guild whose score falls short.
  bool SpendStorageScore(Player& player, int64_t score);
  // A siege won: that guild holds the capital and its leader is the lord, and those on line hear.
  void TakeCapital(int guild_id);

 private:
  // The sender's guild and post when it holds one of the posts, else a refusal and nothing.
  GuildRecord* OfficerGuild(Player& player);
  GuildRecord* MemberGuild(Player& player);
  GuildRecord* LeaderGuild(Player& player);

  void OnGetInfo(Player& player, const CSGetGuildInfo& request);
  void OnCreate(Player& player, const CSCreateGuild& request);
  void OnApply(Player& player, const CSApplyForJoinGuild& request);
  void OnApplyAck(Player& player, const CSApplyForJoinGuildAck& request);
  void OnQuit(Player& player, const CSQuitGuild& request);
  void OnKickout(Player& player, const CSKickoutGuild& request);
  void OnDismiss(Player& player, const CSDismissGuild& request);
  void OnAppoint(Player& player, const CSAppointGuild& request);
  void OnCheckCanDelate(Player& player, const CSGuildCheckCanDelate& request);
  void OnDelate(Player& player, const CSGuildDelate& request);
  void OnChangeNotice(Player& player, const CSGuildChangeNotice& request);
  void OnMail(Player& player, const CSGuildMailAll& request);
  void OnSetup(Player& player, const CSApplyforSetup& request);
  // Donations and the inspire buff (guild_develop.cpp).
  void OnDevelop(Player& player, const CSGuildDevelopOperate& request);
  void Donate(Player& player, GuildRecord& guild, int kind, int64_t amount);
  void OpenInspire(Player& player, GuildRecord& guild);
  void PushMerit(Player& player);
  // Today's share starts again each day.
  GuildMerit& MeritToday(Player& player);
  // The warehouse, the exchange and the territory welfare (guild_storage.cpp).
  void RegisterStorage();
  void OnStorgeOperate(Player& player, const CSGuildStorgeOperate& request);
  void OnStorgeDiscard(Player& player, const CSGuildStorgeDiscardItem& request);
  void OnGuildExchange(Player& player, const CSGuildExchange& request);
  void OnLingdiReward(Player& player, const CSGuildLingdiReward& request);
  void OnLingyu(Player& player, const CSLingyuOperate& request);
  void PutIn(Player& player, GuildRecord& guild, int bag_index);
  void TakeOut(Player& player, GuildRecord& guild, int cell, int item_id);
  void SendStorage(Player& player, GuildRecord& guild);
  // Tells the members on line of one cell.
  void PushStorageCell(GuildRecord& guild, const GuildStorgeCell& cell);
  // Moves every piece of one warehouse into free cells of another, or nothing when too few are
  // free.
  bool MoveStorage(GuildRecord& from, GuildRecord& into);
  // The emblem and the members' fortunes (guild_emblem.cpp).
  void RegisterEmblem();
  void OnXianshu(Player& player, const CSXianshuOperate& request);
  void OnLuckyInfo(Player& player, const CSGetAllGuildMemberLuckyInfo& request);
  void OnBless(Player& player, const CSGuildZhuLuckyReq& request);
  void OnAskForBlessing(Player& player, const CSInviteLuckyZhufu& request);
  bool Bless(Player& player, const GuildMemberEntry& member);
  void BlessBack(Player& player, GuildRecord& guild, int64_t invite_uid);
  void AskVeteranForBlessing(Player& veteran, GuildRecord& guild);
  GuildLuckyEntry FortuneEntry(const GuildMemberEntry& member);
  GuildFortune& FortuneOf(int64_t role_id);
  int BlessingsGiven(int64_t role_id);
  // Red packets and the rally (guild_red_pocket.cpp).
  void OnRedPocket(Player& player, const CSGuildRedPocketOperate& request);
  void OnGuildCall(Player& player, const CSGuildCallOperate& request);
  void AddRedPocketGmCommands();
  void CallVeteranForHelp(Player& veteran);
  void OnCallIn(Player& player, const CSGuildCallIn& request);
  void OnInvite(Player& player, const CSInviteGuild& request);
  void OnInviteAck(Player& player, const CSInviteGuildAck& request);
  void OnCombineReq(Player& player, const CSGuildCombineReq& request);
  void OnCombineAck(Player& player, const CSGuildCombineAck& request);
  void AddGmCommands();
  // The guild's bosses and its bonfire (guild_activity.cpp).
  void RegisterActivities();
  void PushActivities(Player& player);
  // Today's record of the guild's activities, begun afresh each day.
  GuildActivityRecord& ActivitiesOf(GuildRecord& guild);
  void StartActivityDay(GuildRecord& guild, GuildActivityRecord& record, int64_t today);
  int64_t Now() const;
  void PushBosses(Player& player, GuildRecord& guild);
  void OnBossOperate(Player& player, const CSGuildBossOperate& request);
  void CallBoss(Player& player, GuildRecord& guild, int key);
  bool EnterBossHall(Player& player, GuildActivityRecord& record);
  void OnGuildBossKilled(Player& killer, const MonsterKill& kill);
  void FetchBossReward(Player& player, GuildRecord& guild, int key);
  void OnBonfireStart(Player& player, const CSGuildBonfireStartReq& request);
  void OnBonfireGoto(Player& player, const CSGuildBonfireGotoReq& request);
  void OnBonfireAddWood(Player& player, const CSGuildBonfireAddMucaiReq& request);
  // That many tiles to the right of the player.
  void LightBonfire(Player& player, GuildRecord& guild, GuildActivityRecord& record, int distance);
  void Kindle(Place& place, GuildRecord& guild, GuildActivityRecord& record);
  void OnBonfireGathered(Player& player);
  WorldObject* BonfireOf(const GuildActivityRecord& record);
  void PutOutBonfire(GuildActivityRecord& record);
  void PushBonfireToMembers(GuildRecord& guild);
  // The fierce beast's day, with the guild's activity degree; and the role's guild party.
  SCGuildActiveDegreeInfo BeastStatus(const GuildRecord& guild,
                                      const GuildActivityRecord& record) const;
  void PushBeastToMembers(GuildRecord& guild);
  void PushParty(Player& player);
  // The cross-server hunting ground's zones, their bosses and head counts (guild_liekun.cpp).
  void RegisterLieKun();
  std::optional<int> LieKunZoneOf(int scene_id) const;
  void EnterLieKun(Player& player, int zone);
  bool SettleLieKunReturns(int scene_id);
  void PushLieKunScene(Place& place);
  void OnLieKunBossKilled(Player& killer, const MonsterKill& kill);
  // As if the player's guild had felled the boss of that slot, from 1.
  void FellLieKunBoss(Player& player, int slot);
  void OnLieKunReq(Player& player, const CSCrossLieKunFBReq& request);
  // The siege, the guild war and a battle's end (guild_war.cpp).
  void RegisterWars();
  void PushWars(Player& player);
  std::vector<GuildSiegeEntry> SiegeHolders();
  void SendSiegeInfo(Player& player);
  void OnGongchengzhanOperate(Player& player, const CSGongchengzhanOperate& request);
  void OnGuildBattleRankInfoReq(Player& player, const CSGuildBattleRankInfoReq& request);
  std::vector<std::vector<GuildBattleRankEntry>> GuildWarTiers();
  void SendGuildWarMatches(Player& player);
  void SendBattleEndRanking(Player& player, bool won, bool with_player);
  // The guild war's scene: who holds its areas, the ranking, the player's and the guild's figures,
  // guild calls and the result.
  std::vector<XianMengZhanGuildRank> XianMengZhanRanking();
  void SendXianMengZhanScene(Player& player);
  void SendXianMengZhanUser(Player& player);
  void SendXianMengZhanResult(Player& player);
  void OnXianMengZhanGuildCall(Player& player, const CSXianMengZhanGuildCall& request);
  void OnXianMengZhanGuildFollow(Player& player, const CSXianMengZhanGuildFollow& request);

  // Puts a role into a guild at a post; the caller has checked that it belongs to none.
  void Join(GuildRecord& guild, int64_t role_id, int post);
  void HeraldNewMember(const GuildRecord& guild, int64_t role_id);
  // Takes a role out of its guild and tells whoever sees it.
  void Leave(GuildRecord& guild, int64_t role_id);
  void Dissolve(int guild_id);
  void ApplyToPlayer(Player& player);
  void GiveFoundingToken(Player& player);
  bool CanDelate(const GuildRecord& guild) const;
  bool IsLeaderOrDeputy(int post) const;
  void AcceptApplicant(GuildRecord& guild, const GuildApplyForEntry& applicant);
  GuildMemberEntry MemberFromRole(int64_t role_id, int post);

  // The secret realm and the forbidden ground (guild_realm.cpp).
  void RegisterRealms();

  // Invitations waiting for an answer: invitee to inviter to guild.
  std::map<int64_t, std::map<int64_t, int>> invitations_;
  // By role id, the packets it handed out whose line its client has yet to post to the channel.
  std::map<int64_t, int> packet_lines_owed_;
  std::unique_ptr<GuildRealms> realms_;
};

}  // namespace corvanth::practice
