/*
 * Checks the guild model by feeding it through setters, pushed server messages and events, then
 * reading back records, sorted lists, table look-ups, reminder counts and drop owners. The fixture
 * makes sure one model instance exists, made either by the client or by the test. Membership lives
 * in two places, the role's record and the model's GUILDVO, and several answers depend on just one
 * of them. A test therefore joins the role to its guild first and then feeds the own-guild reply,
 * because a reply for a guild other than the role's is dropped.
 */
#include <optional>

#include "base/event_bus.h"
#include "features/hud/combat/combat_hud_seams.h"
#include "features/social/guild/model/guild_data.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "player/activity/activity_data.h"
#include "player/day_counter/day_counter_data.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/day_counter.h"
#include "support/item_fixture.h"
#include "world/fight/fight_data.h"
#include "world/objects/object_services.h"

namespace corvanth {
namespace {

// Two different guild ids, so that a reply or a drop meant for one guild can be told from one
// meant for the other.
constexpr int kOwnGuild = 31;
constexpr int kOtherGuild = 44;
constexpr int kBuildingWrit = 28601;  // The construction token of the shipped rules.
// Given to the role again after a restart; the leader check compares the role's id with
// GUILDVO.tuanzhang_uid.
constexpr int64_t kSelf = 7;

// Fixture for the model tests. It keeps a model alive for each test and offers short ways to join
// a guild, build a member record and start again under other rules.
class GuildModelTest : public ItemTest {
 protected:
  // The base set-up runs first, so the look-up that follows finds a model the client has already
  // made; the fixture builds its own when there is none.
  void SetUp() override {
    ItemTest::SetUp();
    // The controller makes the model in a whole client; this client may not have one yet.
    if (!GuildData::TryInstance()) own_data_.emplace();
  }

  // Goes through the singleton and not through own_data_, which stays empty when the client made
  // the model itself. Tests thus read the same instance in both cases.
  static GuildData& Data() { return GuildData::Instance(); }

  // The model reads the guild's rules when it is made, so rules of a test's own come with a new
  // client.
  void RestartWithRules(std::string_view rules) {
    // The rules must be on disk before the client starts, because a model made during the start
    // reads them at once.
    WriteContent("scripts/config/auto_new/guildconfig_auto.json", rules);
    // The old model has to go before the new client starts. Otherwise TryInstance could still find
    // it, and the test would run on the earlier rules.
    own_data_.reset();
    StartClient();
    Role().role_id = kSelf;
    if (!GuildData::TryInstance()) own_data_.emplace();
  }
  // Hands out the live record, so tests set its fields directly. The model reads them when it is
  // next asked.
  static RoleVo& Role() { return RoleData::Instance().role_vo; }

  // Changes the role's record and leaves GUILDVO alone, so answers that look at GUILDVO still see
  // no guild until SetOwnGuildInfo is called. JoinGuild(0, 0) makes the role guildless again.
  static void JoinGuild(int post, int guild_id = kOwnGuild) {
    Role().guild_id = guild_id;
    Role().guild_post = post;
  }

  // Takes power before the last login, although the record declares them the other way round.
  // Designated initializers must follow the declaration order, so the two can't simply be swapped
  // below.
  static GuildMemberEntry Member(int64_t uid, int post, int online, int64_t power,
                                 int64_t last_login) {
    return {.uid = uid,
            .post = post,
            .is_online = online,
            .last_login_time = last_login,
            .capability = power};
  }

 private:
  // Holds a model when the client has none, and is empty otherwise. As a member of this class it
  // is destroyed before the ItemTest part of the fixture.
  std::optional<GuildData> own_data_;
};

// ---- Records ----

TEST_F(GuildModelTest, TheOwnGuildRecordStartsAtItsDefaultsAndTakesOnlyItsOwnGuildsReply) {
  // Held by reference, so the same vo first shows the defaults and later what a reply changed;
  // this also shows that the record is updated in place.
  const GuildVo& vo = Data().GUILDVO;
  EXPECT_EQ(vo.guild_id, 0);
  EXPECT_EQ(vo.guild_level, 0);
  EXPECT_EQ(vo.guild_exp, 10);
  EXPECT_EQ(vo.guild_max_exp, 100);
  EXPECT_EQ(vo.my_lucky_color, 1);
  EXPECT_EQ(vo.hall_level_list, std::vector<int>(4, 0));

  JoinGuild(GUILD_POST::ZHANG_LAO);
  // The post is set by hand so that the later reply, which has no post, can be seen to leave it as
  // it was.
  Data().GUILDVO.guild_post = GUILD_POST::ZHANG_LAO;
  // The role is in guild 31 and this reply is for guild 44, so none of it may land in the
  // own-guild record; the name stays empty.
  Data().SetOwnGuildInfo({.guild_id = kOtherGuild, .guild_name = "Iron Lotus", .guild_level = 9});
  EXPECT_EQ(vo.guild_name, "");

  Data().SetOwnGuildInfo({.guild_id = kOwnGuild,
                          .guild_name = "Jade Court",
                          .guild_level = 3,
                          .hall_level_list = {2, 0, 1, 4}});
  EXPECT_EQ(vo.guild_name, "Jade Court");
  EXPECT_EQ(vo.guild_level, 3);
  EXPECT_EQ(vo.guild_post, GUILD_POST::ZHANG_LAO);  // The reply carries no post.
  // Halls are numbered from 1, one above their place in the list: {2, 0, 1, 4} gives hall 1 level
  // 2 and hall 4 level 4. Numbers outside 1 to 4 answer 0 and do not read past the list.
  EXPECT_EQ(vo.HallLevel(1), 2);
  EXPECT_EQ(vo.HallLevel(4), 4);
  EXPECT_EQ(vo.HallLevel(0), 0);
  EXPECT_EQ(vo.HallLevel(5), 0);
}

// The pop-ups ask about a guild and wait for its reply; an own-guild update that comes first
// must neither fill them nor use up their turn.
TEST_F(GuildModelTest, AnInformationRouteWaitsForTheGuildItAskedAbout) {
  GuildIOpen& routes = Data().GUILD_IOPEN;
  EXPECT_FALSE(routes.Consume(GuildIOpen::InfoView, kOtherGuild));

  // Two routes are raised for different guilds. Each keeps the id it was raised with, so one can
  // be consumed without touching the other.
  routes.Raise(GuildIOpen::InfoView, kOtherGuild);
  routes.Raise(GuildIOpen::FlushGuildListShow, 52);
  EXPECT_FALSE(routes.Consume(GuildIOpen::InfoView, kOwnGuild));
  // Guild 52 belongs to the other route, so it doesn't match here. A failed match leaves the route
  // raised, which is what lets the right reply still use it.
  EXPECT_FALSE(routes.Consume(GuildIOpen::InfoView, 52));
  EXPECT_TRUE(routes.IsRaised(GuildIOpen::InfoView));

  EXPECT_TRUE(routes.Consume(GuildIOpen::InfoView, kOtherGuild));
  EXPECT_FALSE(routes.Consume(GuildIOpen::InfoView, kOtherGuild));  // Once only.
  EXPECT_TRUE(routes.IsRaised(GuildIOpen::FlushGuildListShow));
  EXPECT_TRUE(routes.Consume(GuildIOpen::FlushGuildListShow, 52));
}

TEST_F(GuildModelTest, ListsNeverCountMoreThanTheyHoldAndAreNumberedFromOne) {
  // The second argument is the count the sender claims. Five are claimed and two records come, so
  // the count is cut to 2 and a loop from 1 to count can't pass the end.
  Data().SetGuildInfoList(1, 5, {{.guild_id = 1}, {.guild_id = 2}});
  const GuildInfoList& guilds = Data().GUILD_INFO_LIST;
  EXPECT_TRUE(guilds.is_server_backed);
  EXPECT_EQ(guilds.count, 2);
  EXPECT_EQ(guilds.At(1)->guild_id, 1);
  EXPECT_EQ(guilds.At(2)->guild_id, 2);
  // Numbers run from 1, so 0 and 3 both lie outside a list of two and give a null pointer, not an
  // edge record.
  EXPECT_EQ(guilds.At(0), nullptr);
  EXPECT_EQ(guilds.At(3), nullptr);

  // A negative count becomes 0 and the record that came with it is dropped too. The list still
  // counts as server-backed: an empty answer differs from having had no answer.
  Data().SetGuildInfoList(0, -3, {{.guild_id = 1}});
  EXPECT_EQ(guilds.count, 0);
  EXPECT_TRUE(guilds.list.empty());
  EXPECT_TRUE(guilds.is_server_backed);
}

TEST_F(GuildModelTest, TheLogShowsOnlyShownEventTypesNewestFirst) {
  std::vector<GuildEventEntry> events;
  // Each event's time equals its type, so newest first is the same as highest type first. Of the
  // types 0 to 19, the log leaves out 0, 9, 11 to 16, 18 and 19.
  for (int type = 0; type <= 19; ++type) events.push_back({.event_type = type, .event_time = type});
  Data().SetGuildEventList(static_cast<int>(events.size()), events);
  std::vector<int> shown;
  for (const GuildEventEntry& event : Data().ShownEvents()) shown.push_back(event.event_type);
  EXPECT_EQ(shown, (std::vector<int>{17, 10, 8, 7, 6, 5, 4, 3, 2, 1}));

  // Events of one second: the later entry of the list stands above.
  Data().SetGuildEventList(2, {{.event_type = 2, .event_time = 50, .param0 = 1},
                               {.event_type = 2, .event_time = 50, .param0 = 2}});
  // Time alone can't order these two, so the place in the list decides. A sort that just kept
  // equal entries in their order would put param0 1 on top.
  const std::vector<GuildEventEntry> same_second = Data().ShownEvents();
  ASSERT_EQ(same_second.size(), 2u);
  EXPECT_EQ(same_second[0].param0, 2);
}

TEST_F(GuildModelTest, TheMemberMenuOffersNoMoreThanItsSevenActions) {
  using namespace GUILD_POST;
  // The leader and the deputy get the full seven entries, an elder and an ordinary member six.
  // Post 0 means no post, so the menu is empty.
  EXPECT_EQ(GuildDataConst::MemberMenuLength(TUANGZHANG), 7);
  EXPECT_EQ(GuildDataConst::MemberMenuLength(FU_TUANGZHANG), 7);
  EXPECT_EQ(GuildDataConst::MemberMenuLength(ZHANG_LAO), 6);
  EXPECT_EQ(GuildDataConst::MemberMenuLength(CHENG_YUAN), 6);
  EXPECT_EQ(GuildDataConst::MemberMenuLength(0), 0);
}

TEST_F(GuildModelTest, NamesAreMeasuredInCharacters) {
  // The limit is six characters. Each of these Chinese characters takes three bytes in UTF-8, so a
  // byte count would turn away a name that is allowed; a seventh character fails in either script.
  EXPECT_TRUE(GuildDataConst::FitsMaxLen("翡翠宫阙之门"));  // Six characters, 18 bytes.
  EXPECT_FALSE(GuildDataConst::FitsMaxLen("翡翠宫阙之门人"));
  EXPECT_TRUE(GuildDataConst::FitsMaxLen("Lotus!"));
  EXPECT_FALSE(GuildDataConst::FitsMaxLen("Lotuses"));
}

// ---- Member order ----

TEST_F(GuildModelTest, MembersAreOrderedOnlineByRankAndPowerThenOfflineByLastLogin) {
  using namespace GUILD_POST;
  // The online members come first by rank: 7, then 4, then the two plain members by power, 5 with
  // 1200 before 1 with 900. The offline ones follow by latest login, so 6 at 300 precedes the
  // leader 2 at 100. Member 3 is online and strongest, yet goes last for want of a post.
  Data().GUILD_MEMBER_LIST.Replace(7, {
                                          Member(1, CHENG_YUAN, 1, 900, 0),
                                          Member(2, TUANGZHANG, 0, 9999, 100),
                                          Member(3, 0, 1, 99999, 999),  // No post: last.
                                          Member(4, HUFA, 1, 10, 0),
                                          Member(5, CHENG_YUAN, 1, 1200, 0),
                                          Member(6, JINGYING, 0, 1, 300),
                                          Member(7, FU_TUANGZHANG, 1, 5, 0),
                                      });
  std::vector<int64_t> order;
  for (const GuildMemberEntry& member : Data().SortedMembers()) order.push_back(member.uid);
  EXPECT_EQ(order, (std::vector<int64_t>{7, 4, 5, 1, 6, 2, 3}));
}

// Standard sorting has undefined behaviour when its comparison is not a strict weak order, so the
// rule is checked on the comparison itself and not just on one sorted result.
TEST_F(GuildModelTest, TheMemberOrderIsAStrictWeakOrder) {
  using namespace GUILD_POST;
  // The records nearly tie on purpose: 1 and 5 differ just in last login, 2 and 6 share a login
  // time but not their power, and 3 has no post. A key compared in one direction and skipped in
  // the other would show up here.
  const std::vector<GuildMemberEntry> members{
      Member(1, CHENG_YUAN, 1, 900, 0),
      Member(2, TUANGZHANG, 0, 9, 100),
      Member(3, 0, 1, 5, 0),
      Member(4, 8, 0, 5, 0),
      Member(5, CHENG_YUAN, 1, 900, 7),
      Member(6, TUANGZHANG, 0, 1, 100),
      Member(7, HUFA, 1, 900, 0),
  };
  const auto before = &GuildData::MemberComesBefore;
  // Two members are equivalent when neither comes before the other, which is how a sort sees a
  // tie.
  const auto equivalent = [&](const auto& a, const auto& b) {
    return !before(a, b) && !before(b, a);
  };
  // Goes through all 343 triples of the seven members. It checks that none precedes itself, that
  // no pair precedes each other, and that both order and ties carry over from a to b to c.
  for (const auto& a : members) {
    EXPECT_FALSE(before(a, a)) << a.uid;
    for (const auto& b : members) {
      EXPECT_FALSE(before(a, b) && before(b, a)) << a.uid << " " << b.uid;
      for (const auto& c : members) {
        if (before(a, b) && before(b, c)) EXPECT_TRUE(before(a, c));
        if (equivalent(a, b) && equivalent(b, c)) EXPECT_TRUE(equivalent(a, c));
      }
    }
  }
}

// ---- Texts and counters ----

TEST_F(GuildModelTest, TimeAgoUsesWholeUnitsAndAtLeastAMinute) {
  constexpr int64_t kDay = 86400;
  // Units are cut down to whole ones: 125 seconds is 2 minutes. Less than a minute, or a time in
  // the future such as -5, is lifted to 1 minute. A month is 30 days and a year 360, so day 359
  // still reads as 11 months.
  const std::pair<int64_t, std::string> cases[] = {
      {59, Lang("Common", "BeforeXXMinute", 1)},
      {-5, Lang("Common", "BeforeXXMinute", 1)},
      {125, Lang("Common", "BeforeXXMinute", 2)},
      {3600, Lang("Common", "BeforeXXHour", 1)},
      {kDay, Lang("Common", "BeforeXXDay", 1)},
      {30 * kDay, Lang("Common", "BeforeXXMonth", 1)},
      {359 * kDay, Lang("Common", "BeforeXXMonth", 11)},
      {360 * kDay, Lang("Common", "BeforeXXYear", 1)},
  };
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(GuildData::FormatTime(seconds), text) << seconds;
}

TEST_F(GuildModelTest, TheTerritoryMaskGivesTenFlagsFromBitZero) {
  struct Case {
    int64_t mask;
    std::vector<int> flags;
  };
  // Flag n is bit n - 1, so 0b1000000110 sets flags 2, 3 and 10. The value 1024 has just bit 10,
  // one past the last flag, and gives ten zeros. In -1 every bit is set, which fills all ten.
  const Case cases[] = {
      {1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {1024, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {0b1000000110, {0, 1, 1, 0, 0, 0, 0, 0, 0, 1}},
      {-1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    Data().SetDaycountLingDiReward(c.mask);
    EXPECT_EQ(Data().GetDaycountLingDiReward(), c.flags) << c.mask;
  }
  // The last mask was -1, so these zeros come from the range check on the flag number and not from
  // a clear bit.
  EXPECT_EQ(Data().LingDiFlag(0), 0);
  EXPECT_EQ(Data().LingDiFlag(11), 0);
}

TEST_F(GuildModelTest, TheDayCountersAndTheHuntingGroundsStatusReachTheModel) {
  // Needed for the reminder checks at the end, as a role without a guild gets a count of 0
  // whatever the activity does.
  JoinGuild(GUILD_POST::CHENG_YUAN);
  // Sent as a server message and not through the setter, so the path from the day counter to the
  // model is covered. 0b101 sets bits 0 and 2, which are flags 1 and 3.
  Push(SCDayCounterItemInfo{.day_counter_id = DAYCOUNT_ID_GUILD_LINGDI_REWARD,
                            .day_counter_value = 0b101});
  EXPECT_EQ(Data().LingDiFlag(1), 1);
  EXPECT_EQ(Data().LingDiFlag(2), 0);
  EXPECT_EQ(Data().LingDiFlag(3), 1);
  Push(
      SCDayCounterItemInfo{.day_counter_id = DAYCOUNT_ID_GUILD_DAY_REWARD, .day_counter_value = 1});
  // A day counter of 1 means the daily reward has been taken, so the question whether it is still
  // there answers false.
  EXPECT_FALSE(Data().GetIsDayGuildFuli());
  Push(SCDayCounterItemInfo{.day_counter_id = DAYCOUNT_ID_GUILD_ZHUFU_TIMES,
                            .day_counter_value = 3});
  EXPECT_EQ(Data().GetGuildZhuFuNum(), 3);

  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::KF_LIEKUN, ACTIVITY_STATUS::OPEN);
  EXPECT_EQ(Data().GetRemindNum(RemindId::guild_liekun), 1);
  // Standby is not yet open, so the reminder has to fall back to 0 and not merely stay until the
  // activity closes.
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::KF_LIEKUN, ACTIVITY_STATUS::STANDY);
  EXPECT_EQ(Data().GetRemindNum(RemindId::guild_liekun), 0);
}

// ---- Warehouse ----

TEST_F(GuildModelTest, TheWarehouseKeepsCellsByIndexAndListsTheExchangeItemFirst) {
  // Even an empty warehouse lists one entry, the construction token that can be exchanged; stored
  // items come after it.
  EXPECT_EQ(Data().GetGuildStorgeItemDataList(false).size(), 1u);
  EXPECT_EQ(Data().GetGuildStorgeItemDataList(false)[0].item_id, kBuildingWrit);

  Data().SetGuildStorgeList({{.index = 3, .item_id = 22000, .num = 4},
                             {.index = 8, .item_id = 999999, .num = 1},  // Unknown item.
                             {.index = 9, .item_id = 26900, .num = 2}});
  // Item id 0 empties the cell. Cell 9 held two items and now counts 0, while cell 3 keeps its
  // four.
  Data().SetGuildStorgeCell({.index = 9, .item_id = 0});
  EXPECT_EQ(Data().GetGuildStorgeItemNum(3), 4);
  EXPECT_EQ(Data().GetGuildStorgeItemNum(9), 0);
  const auto listed = Data().GetGuildStorgeItemDataList(false);
  // Of the three cells, 8 has an unknown item and 9 has been emptied, so the token and cell 3
  // remain.
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[1].item_id, 22000);
  // The listed entry keeps its warehouse cell number, which is not its place in the list: cell 3
  // stands at position 1.
  EXPECT_EQ(listed[1].index, 3);
}

TEST_F(GuildModelTest, ExchangeTimesNeverDivideByABadPrice) {
  // Written while the client runs and with no restart, unlike the guild rules, so the shop table
  // must not have been read before this point in the test.
  WriteContent("scripts/config/auto_new/convertshop_auto.json", R"({"convert_shop": [
    {"conver_type": 6, "item_id": 1, "price": 50},
    {"conver_type": 6, "item_id": 2, "price": 0},
    {"conver_type": 6, "item_id": 3, "price": "free"},
    {"conver_type": 6, "item_id": 4, "price": -20}]})");
  EXPECT_EQ(Data().GetMaxExchangeTimes(1, 6), 1);  // No score yet counts as 0.
  Data().SetStorgeScore(120);
  // 120 points at a price of 50 give 2 whole exchanges. The answer doesn't go below 1, which is
  // why a score of 0 gave 1 above and why a price of 0, a text or a negative price also gives 1.
  EXPECT_EQ(Data().GetMaxExchangeTimes(1, 6), 2);
  EXPECT_EQ(Data().GetMaxExchangeTimes(2, 6), 1);
  EXPECT_EQ(Data().GetMaxExchangeTimes(3, 6), 1);
  EXPECT_EQ(Data().GetMaxExchangeTimes(4, 6), 1);
  // Item 1 is sold under type 6 alone. No matching row gives no value, which a caller can tell
  // from the least answer of 1.
  EXPECT_EQ(Data().GetMaxExchangeTimes(1, 5), std::nullopt);
}

// ---- Bosses and beasts ----

TEST_F(GuildModelTest, TheNextBossIsTheFirstLivingOneCountedFromOne) {
  // With no boss list yet there is no next boss, and -1 says so; the same answer comes back when
  // all of them are dead.
  EXPECT_EQ(Data().GetNextBossIndex(), -1);
  std::vector<GuildBossEntry> bosses(10);
  // A killer id other than 0 marks a boss as dead. With the first two dead, the living one at
  // position 2 is reported as 3.
  bosses[0].killer_roleid = 5;
  bosses[1].killer_roleid = 6;
  Data().SetBossList(bosses);
  EXPECT_EQ(Data().GetNextBossIndex(), 3);
  for (auto& boss : bosses) boss.killer_roleid = 9;
  Data().SetBossList(bosses);
  EXPECT_EQ(Data().GetNextBossIndex(), -1);
  // This look-up counts from 0, unlike GetNextBossIndex. With ten bosses the last is at 9, so 10
  // and -1 both give a null pointer.
  EXPECT_EQ(Data().GetBossListByIndex(10), nullptr);
  EXPECT_EQ(Data().GetBossListByIndex(-1), nullptr);
}

TEST_F(GuildModelTest, TheLastBeastWithinReachWinsAndTheFirstOpenOneShowsOtherwise) {
  EXPECT_FALSE(Data().GetXiongShouInfo().has_value());  // No activity degree yet.
  // Fixes the world level at 60, so the rows picked below depend on the degree alone.
  const Token world = FightData::Instance().world_level.Override([] { return 60; });
  struct Case {
    int degree;
    int key;
    bool can_call;
  };
  // At 160 several rows may be in reach and the last of them, 17, wins. At 90 none is, so row 1 is
  // shown but can't be called. At 400, the table's highest degree, row 20 wins.
  for (const Case c : {Case{160, 17, true}, Case{90, 1, false}, Case{400, 20, true}}) {
    Data().SetGuildActiveDegree(c.degree);
    const std::optional<XiongShouInfo> info = Data().GetXiongShouInfo();
    ASSERT_TRUE(info) << c.degree;
    EXPECT_EQ(info->degree_config->key, c.key) << c.degree;
    EXPECT_EQ(info->is_can_call, c.can_call) << c.degree;
    ASSERT_NE(info->boss_config, nullptr);
    EXPECT_EQ(info->boss_config->id, info->degree_config->boss_id);
  }
  EXPECT_EQ(GuildData::GetMaxGuildActDegree(), 400);
}

TEST_F(GuildModelTest, ActivityPagesRunAgainstTheMenuOrder) {
  // The page is 8 minus the show order: order 7 lands on page 1 and order 1 on page 7. An unknown
  // id counts as order 0 and gets page 8, where no activity lives.
  EXPECT_EQ(GuildData::GetGuildActIndexById(3), 1);  // Show order 7 of seven rows.
  EXPECT_EQ(GuildData::GetGuildActIndexById(6), 7);  // Show order 1.
  EXPECT_EQ(GuildData::GetGuildActIndexById(99), 8);
  // Both look-ups must undo each other for all seven activities, or a tab would open another
  // activity's page.
  for (int key = 1; key <= 7; ++key) {
    EXPECT_EQ(GuildData::GetGuildActIdByTabIndex(GuildData::GetGuildActIndexById(key)), key);
  }
  EXPECT_EQ(GuildData::GetGuildActIdByTabIndex(8), std::nullopt);
}

// ---- Tables ----

TEST_F(GuildModelTest, TheRulesTableFillsGapsFromItsDefaultRows) {
  const GuildLevelRow* top = Data().GetGuildLevelCfg(10);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->max_member, 48);
  EXPECT_EQ(Data().GetGuildLevelCfg(11), nullptr);
  // Rank 0 stands for a guild without a siege place. Its five rows split into the leader's one,
  // read here, and four for members.
  EXPECT_EQ(Data().GetGuildFuliBangZhu(0)->need_gongxian, 0);
  EXPECT_EQ(Data().GetGuildFuliRewardList(0).size(), 4u);
  // Member rewards are addressed by their place in the rank's own list, counted from 0, so 3 is
  // the last of the four.
  EXPECT_EQ(Data().GetGuildFuliRewardItem(0, 3)->need_gongxian, 500);
  EXPECT_EQ(Data().GetGuildFuliRewardItem(0, 3)->reward_item.item_id, 22000);
  EXPECT_EQ(Data().GetGuildAllFuliRewardList(10), std::nullopt);  // No siege place 10.
  // Every territory reward is of rank 0: a guild that holds a siege place finds none.
  EXPECT_EQ(Data().Config().guild_lingdi_reward.size(), 5u);
  EXPECT_EQ(Data().GetGuildFuliBangZhu(1), nullptr);
  EXPECT_EQ(Data().GetGuildAllFuliRewardList(1), std::nullopt);
  EXPECT_EQ(Data().RedPacketItemIds(), (std::vector<int>{28604, 28605}));
  EXPECT_EQ(Data().GetRedPocketListDesc(1, 0)->name, "First Top-Up of the Day");
  EXPECT_EQ(Data().GetRedPocketListDesc(2, 1)->param, 2);  // Type from the default row.
  EXPECT_EQ(Data().GetRedPocketListDesc(2, 6)->bind_gold, 3750);
  EXPECT_EQ(Data().GetRedPocketListDesc(3, 0), nullptr);
  for (const GuildRedPocketRow& row : Data().Config().red_pocket) {
    EXPECT_TRUE(row.Chanel_descript.ends_with("||red")) << row.name;
  }
  EXPECT_EQ(Data().GetHallCfgByLvAndType(3, 2)->get_buff_cost_gongxian, 300);
  // One row per hall type, so level 3 gives as many rows as GUILDVO has halls.
  EXPECT_EQ(Data().GetHallCfgByLv(3).size(), 4u);
  EXPECT_EQ(Data().GetGuildMaxLv(), 5);
  EXPECT_EQ(Data().GetLuckyCfg(5)->task_factor, 30);
  EXPECT_EQ(Data().GetLuckyCfg(6), nullptr);
  EXPECT_TRUE(Data().IsGatherBonfire(195));
  // Gather id 0 must not pass for a bonfire, or an object without an id would be treated as one.
  EXPECT_FALSE(Data().IsGatherBonfire(0));
}

TEST_F(GuildModelTest, TheGuildScenesTablesAnswerWavesBoxesZonesAndThePortal) {
  EXPECT_EQ(Data().GetGuildMiJingWave(), 1);  // Level 0 is below every wave's limit.
  JoinGuild(GUILD_POST::CHENG_YUAN);
  // The reply is taken because the role already joined guild 31. Raising the level from 0 to 1
  // moves the wave limit from its least value, 1, to 10.
  Data().SetOwnGuildInfo({.guild_id = kOwnGuild, .guild_level = 1});
  EXPECT_EQ(Data().GetGuildMiJingWave(), 10);

  EXPECT_EQ(Data().GetJiuSheDaoFBBoxNum(), 3);
  const auto [boxes, boss_drops] = Data().GetJiuSheDaoFBReward();
  EXPECT_EQ(boxes.size(), 2u);
  ASSERT_EQ(boss_drops.size(), 3u);
  EXPECT_EQ(boss_drops[0].item_id, 26979);

  // The second zone row is all defaults.
  const CrossLieKunZoneRow* zone = Data().GetOneBosscfgByZone(1);
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->scene_id, 6170);
  EXPECT_EQ(zone->boss_ids, (std::array<int, 5>{33095, 33105, 33106, 33107, 33108}));
  EXPECT_EQ(zone->boss_pos[4], "221,109");
  // Zones count from 0, and zone 0 has its own first boss where zone 1 takes the default one. Zone
  // 5 has no row and gives a null pointer.
  EXPECT_EQ(Data().GetOneBosscfgByZone(0)->boss_ids[0], 33099);
  EXPECT_EQ(Data().GetOneBosscfgByZone(5), nullptr);
  EXPECT_EQ(Data().GetLieKunBossListCfg().size(), 13u);
  EXPECT_TRUE(Data().IsLieKunPortal(220));
  EXPECT_FALSE(Data().IsLieKunPortal(210));
}

TEST_F(GuildModelTest, TheSceneAndTheHudHearTheBonfireThePortalAndTheLootHolder) {
  ObjectServices& objects = ObjectServices::Instance();
  // The scene asks through this seam and doesn't need to know the guild model. A gather that is no
  // bonfire gives no value, which differs from a range of 0.
  EXPECT_EQ(objects.bonfire_reward_range(195), 15);
  EXPECT_EQ(objects.bonfire_reward_range(196), std::nullopt);
  EXPECT_EQ(objects.bonfire_reward_range(0), std::nullopt);

  // Tapping the portal's gather makes the model remember it. Tapping some other gather clears the
  // memory, so an old portal can't be used later by mistake.
  objects.gather_tapped.Emit(220);
  EXPECT_EQ(Data().GetLieKunObjId(), 220);
  objects.gather_tapped.Emit(195);
  EXPECT_EQ(Data().GetLieKunObjId(), COMMON_CONSTS::INVALID_OBJID);

  // The hunting-ground push carries guild ids without names, so the name comes from the guild list
  // and that list has to be filled first. A boss missing from the push gives an empty name.
  Data().SetGuildInfoList(0, 1, {{.guild_id = kOtherGuild, .guild_name = "Iron Lotus"}});
  Data().SetCrossLieKunFBSceneInfo({.boss_id = {33099}, .guild_id = {kOtherGuild}});
  EXPECT_EQ(CombatHudSeams::Instance().loot_guild(33099), "Iron Lotus");
  EXPECT_EQ(CombatHudSeams::Instance().loot_guild(33095), "");
}

TEST_F(GuildModelTest, WithoutItsPortalIdTheHuntingGroundUsesTheStandingOne) {
  // The row is there but has no portal id, so 210 takes over. The id 220 of the shipped table then
  // stops being a portal.
  WriteContent("scripts/config/auto_new/cross_liekun_auto.json", R"({"other": [{}]})");
  EXPECT_TRUE(Data().IsLieKunPortal(210));
  EXPECT_FALSE(Data().IsLieKunPortal(220));
}

// ---- Reminders ----

TEST_F(GuildModelTest, WithoutAGuildNoGuildReminderCounts) {
  // Sets up reasons to remind at once: a token in the bag, an applicant, a hunting-ground mark and
  // the leader's post. The role's guild id stays 0, and that alone must silence them all.
  Put(0, {.item_id = kBuildingWrit, .num = 1});
  Data().GUILD_APPLYFOR_LIST.Replace(1, {{.uid = 3}});
  Data().SetLieKunRemind(1);
  Role().guild_post = GUILD_POST::TUANGZHANG;
  for (const std::string_view id : GuildData::RemindIds()) {
    EXPECT_EQ(Data().GetRemindNum(id), 0) << id;
  }
  // Nothing else changes here, so the two counts of 1 show that the zeros above came from the lack
  // of a guild and not from an empty set-up.
  JoinGuild(GUILD_POST::TUANGZHANG);
  EXPECT_EQ(Data().GetRemindNum(RemindId::guild_juanxian), 1);
  EXPECT_EQ(Data().GetRemindNum(RemindId::guild_liekun), 1);
}

TEST_F(GuildModelTest, TheDonationDotFollowsTheTokenInAndOutOfTheBag) {
  JoinGuild(GUILD_POST::CHENG_YUAN);
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);  // Bag changes count from now.
  Put(4, {.item_id = kBuildingWrit, .num = 2});
  // Asks the reminder service and not the model, so the test also covers the bag change setting
  // off a new count. A number of 0 then empties slot 4.
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::guild_juanxian), 1);
  Put(4, {.item_id = kBuildingWrit, .num = 0});
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::guild_juanxian), 0);
}

TEST_F(GuildModelTest, WelfareRemindsOfTheDayRewardTokenTerritoryOrApplicants) {
  JoinGuild(GUILD_POST::ZHANG_LAO);
  // 0 means today's reward is still to be taken. Setting it to 1 removes that reason, so each
  // later count of 1 has a single cause.
  Data().SetDaycountIsDayReward(0);
  EXPECT_EQ(Data().GetFuLiRemindNum(), 1);
  Data().SetDaycountIsDayReward(1);
  EXPECT_EQ(Data().GetFuLiRemindNum(), 0);

  // An elder is not asked about applicants; the deputy is.
  Data().GUILD_APPLYFOR_LIST.Replace(1, {{.uid = 3}});
  EXPECT_EQ(Data().GetFuLiRemindNum(), 0);
  Role().guild_post = GUILD_POST::FU_TUANGZHANG;
  EXPECT_EQ(Data().GetFuLiRemindNum(), 1);
  Data().GUILD_APPLYFOR_LIST.Replace(0, {});
  EXPECT_EQ(Data().GetFuLiRemindNum(), 0);

  // The welfare count sees the token as soon as the role has a guild. GetGuildJxRemind also wants
  // a guild in GUILDVO, so it stays 0 until the own-guild reply comes.
  Put(0, {.item_id = kBuildingWrit, .num = 1});
  EXPECT_EQ(Data().GetFuLiRemindNum(), 1);
  EXPECT_EQ(Data().GetGuildJxRemind(), 0);  // GUILDVO has no guild yet.
  Data().SetOwnGuildInfo({.guild_id = kOwnGuild});
  EXPECT_EQ(Data().GetGuildJxRemind(), 1);
}

// Territory rows need a ranked guild; the rules of the test table are of rank 2.
TEST_F(GuildModelTest, TerritoryRewardsNeedARankAndTheLeadersRowIsTheLeadersAlone) {
  RestartWithRules(R"({
    "guild_lingdi_reward": [{"need_rank": 2, "seq": 0, "need_gongxian": 0},
                            {"need_rank": 2, "seq": 1, "need_gongxian": 300}]})");
  // Joining has to follow the restart, since the role set up before it belonged to the previous
  // client.
  JoinGuild(GUILD_POST::CHENG_YUAN);
  Data().SetDaycountLingDiReward(0);
  // The last argument is the siege ranking. Guild 31 is not in it, so it has no rank and no reward
  // row can match.
  Data().OnGongChengZhanOwnerInfo(kOtherGuild, 0, {{.guild_id = kOtherGuild, .rank = 1}});
  EXPECT_FALSE(Data().GetIsCanLingDiFuli());  // Not ranked.

  Data().OnGongChengZhanOwnerInfo(
      kOtherGuild, 0, {{.guild_id = kOtherGuild, .rank = 1}, {.guild_id = kOwnGuild, .rank = 2}});
  EXPECT_EQ(Data().MyGuildLingDiRankLevel(), 2);
  // The member row, seq 1, costs 300, so 299 is one short. Seq 0 is free and would answer true if
  // it were open to members.
  Role().day_longhun = 299;
  EXPECT_FALSE(Data().GetIsCanLingDiFuli());  // The leader's row is not a member's.
  Role().day_longhun = 300;
  EXPECT_TRUE(Data().GetIsCanLingDiFuli());
  // Bit 1 stands for seq 1, now taken. Seq 0 is still untaken, but that helps the leader alone.
  Data().SetDaycountLingDiReward(0b10);
  EXPECT_FALSE(Data().GetIsCanLingDiFuli());

  // Leadership is read from GUILDVO's leader id and not from the role's post, which is still a
  // plain member's here. The free row seq 0 then opens.
  Data().GUILDVO.tuanzhang_uid = Role().role_id;
  EXPECT_TRUE(Data().GetIsCanLingDiFuli());
  Data().SetDaycountLingDiReward(0b1111111111);
  EXPECT_FALSE(Data().GetIsCanLingDiFuli());
}

TEST_F(GuildModelTest, TheEmblemRemindsOnlyBelowItsTopLevelWithMeritAndGuildLevel) {
  JoinGuild(GUILD_POST::CHENG_YUAN);
  Data().SetOwnGuildInfo({.guild_id = kOwnGuild, .guild_level = 3});
  Role().longhun = 100000;
  Data().SetXianshuLv(2);  // Costs 900 merit and guild level 2.
  EXPECT_TRUE(Data().GetIsCanLongHun());
  // One short of the 900 that level 2 costs, while the guild level still suffices, so merit alone
  // decides.
  Role().longhun = 899;
  EXPECT_FALSE(Data().GetIsCanLongHun());
  Role().longhun = 100000;
  Data().SetXianshuLv(4);  // Needs guild level 4.
  EXPECT_FALSE(Data().GetIsCanLongHun());
  Data().SetXianshuLv(30);  // The top.
  // Merit and guild level are both ample here, so the refusal can come just from the emblem being
  // at its top. A level of 99, past the table, is refused as well.
  Data().SetOwnGuildInfo({.guild_id = kOwnGuild, .guild_level = 10});
  EXPECT_FALSE(Data().GetIsCanLongHun());
  Data().SetXianshuLv(99);
  EXPECT_FALSE(Data().GetIsCanLongHun());
}

TEST_F(GuildModelTest, FortuneRemindsBelowTheTopColourWhileAnotherMemberIsOnline) {
  JoinGuild(GUILD_POST::CHENG_YUAN);
  const int64_t self = Role().role_id;
  // Sends a full fortune list with the role and one other member, and returns the new reminder
  // count. The arguments are the role's colour and whether the other member is online.
  const auto fortune = [&](int own_colour, int other_online) {
    Data().SetGuildLuckyInfo(0, 2,
                             {{.uid = self, .lucky_color = own_colour, .is_online = 1},
                              {.uid = self + 1, .lucky_color = 1, .is_online = other_online}});
    return Data().GetYunShiRemindNum();
  };
  // Colour 5 is the top, so 4 still reminds and 5 does not. With colour 2 and the other member
  // offline there is nobody to ask, and the count is 0.
  EXPECT_EQ(fortune(4, 1), 1);
  EXPECT_EQ(fortune(5, 1), 0);
  EXPECT_EQ(fortune(2, 0), 0);
  // The own entry is found by role id in the list sent last, so it has the colour 2 of the third
  // call.
  EXPECT_EQ(Data().GetMyYunShiInfo()->lucky_color, 2);
}

TEST_F(GuildModelTest, BossRemindersFollowKillsRewardsAndLevel) {
  JoinGuild(GUILD_POST::CHENG_YUAN);
  std::vector<GuildBossEntry> bosses(3);
  Data().SetBossList(bosses);
  EXPECT_FALSE(Data().GetIsHasBossReward());
  // The reminder to kill a living boss starts at level 160, so 159 and 160 test both sides of the
  // limit.
  Role().level = 159;
  EXPECT_EQ(Data().GetKillGuildBossRemind(), 0);
  Role().level = 160;
  EXPECT_EQ(Data().GetKillGuildBossRemind(), 1);

  bosses[1].killer_roleid = 77;
  Data().SetBossList(bosses);
  // No reward record yet: the red dot waits for it; the unused count takes none as 0.
  EXPECT_FALSE(Data().GetIsHasBossReward());
  EXPECT_EQ(Data().GetGuildBossRewardRemind(), 1);
  // The record runs parallel to the boss list, and 0 means not taken. Boss 1 is dead and its entry
  // is 0, so a reward waits. In {0, 1, 0} it is taken, and the zeros of the two living bosses
  // don't count.
  Data().SetBossRewardList({1, 0, 1});
  EXPECT_TRUE(Data().GetIsHasBossReward());
  EXPECT_EQ(Data().GetGuildBossRewardRemind(), 1);
  Data().SetBossRewardList({0, 1, 0});
  EXPECT_FALSE(Data().GetIsHasBossReward());
  EXPECT_EQ(Data().GetGuildBossRewardRemind(), 0);
}

TEST_F(GuildModelTest, TheSiegeRemindsARankedGuildUntilTheDailyRewardIsTaken) {
  JoinGuild(GUILD_POST::CHENG_YUAN);
  EXPECT_FALSE(Data().GetIsHasGuildBattle());
  // The ranking holds the own guild, so the siege reminder shows. The 9 is kept as the siege id
  // that is read back below.
  Data().OnGongChengZhanOwnerInfo(kOwnGuild, 9, {{.guild_id = kOwnGuild, .rank = 1}});
  EXPECT_TRUE(Data().GetIsHasGuildBattle());
  EXPECT_EQ(Data().GetGuildGongChengId(), 9);
  // One reward taken today is enough to end the reminder, although the guild keeps its rank.
  DayCounterData::Instance().SetDayCount(DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES, 1);
  EXPECT_FALSE(Data().GetIsHasGuildBattle());
}

TEST_F(GuildModelTest, AGuildInTheBattleRankingCannotBeDismissed) {
  EXPECT_FALSE(Data().GetGuildDissolution(kOwnGuild));
  // The ranking comes in groups. The own guild is second in the second group, so a search that
  // stopped at the first group or the first entry would miss it.
  Data().OnGuildBattleRanklist({{{.guild_id = 3}}, {{.guild_id = 4}, {.guild_id = kOwnGuild}}});
  EXPECT_TRUE(Data().GetGuildDissolution(kOwnGuild));
  EXPECT_FALSE(Data().GetGuildDissolution(kOtherGuild));
}

// The lists of the hunting-ground push come in whatever sizes the server sends.
TEST_F(GuildModelTest, ABossDropBelongsToTheGuildAtItsPositionAndNobodyPastTheList) {
  JoinGuild(GUILD_POST::CHENG_YUAN);
  Data().SetGuildInfoList(0, 2,
                          {{.guild_id = kOwnGuild, .guild_name = "Jade Court"},
                           {.guild_id = kOtherGuild, .guild_name = "Iron Lotus"}});
  // Bosses and guilds are paired by position. Boss 501 stands at 0 and 2, and the later pair wins,
  // so it belongs to the own guild. Boss 503 is fourth, but just three guilds came, so it has no
  // holder.
  Data().SetCrossLieKunFBSceneInfo(
      {.boss_id = {501, 502, 501, 503}, .guild_id = {kOtherGuild, kOtherGuild, kOwnGuild}});
  const LieKunDropOwner last_match = Data().GetLieKunFbHasOwnFallItem(501);
  EXPECT_TRUE(last_match.is_own);
  EXPECT_EQ(last_match.guild_name, "Jade Court");
  EXPECT_FALSE(Data().GetLieKunFbHasOwnFallItem(502).is_own);
  EXPECT_EQ(Data().GetLieKunFbHasOwnFallItem(502).guild_name, "Iron Lotus");
  const LieKunDropOwner past_the_list = Data().GetLieKunFbHasOwnFallItem(503);
  EXPECT_FALSE(past_the_list.is_own);
  EXPECT_EQ(past_the_list.guild_name, "");
  EXPECT_FALSE(Data().GetLieKunFbHasOwnFallItem(999).is_own);

  // Held by nobody (guild 0) reads as the guildless role's own; a boss past the guild list has
  // no holder at all, so it is nobody's.
  Data().SetCrossLieKunFBSceneInfo({.boss_id = {504, 503}, .guild_id = {0}});
  EXPECT_FALSE(Data().GetLieKunFbHasOwnFallItem(504).is_own);
  JoinGuild(0, 0);
  // The role's guild is now 0 and equals the holder's 0. Boss 503 has no entry to compare, so it
  // must stay nobody's and not fall back to 0.
  EXPECT_TRUE(Data().GetLieKunFbHasOwnFallItem(504).is_own);
  EXPECT_FALSE(Data().GetLieKunFbHasOwnFallItem(503).is_own);
  EXPECT_FALSE(Data().GetLieKunFbHasOwnFallItem(999).is_own);
}

}  // namespace
}  // namespace corvanth
