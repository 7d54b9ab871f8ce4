/*
 * Drives the guild window's siege, war and territory pages, the two reward windows and the
 * end-of-battle ranking, then checks drawn text, node visibility and the requests sent. State
 * comes in through pushed messages, day counters, the activity registry or a ranking handed
 * straight to the war code, and the pages draw from it. The fixture makes the role a member of
 * guild 7 and answers role lookups from a map that tests fill beforehand. Its opening helper also
 * empties the log of sent messages, so later counts cover only what the test itself sets off.
 * Waits give the windows time to redraw before they are read. A few tests skip the windows and
 * call the reward rules directly with their own tables or lists.
 */
#include <map>
#include <string>
#include <vector>

#include "base/count_down_manager.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/social/guild/activity/guild_activities.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/war/guild_battle_end_rank_view.h"
#include "features/social/guild/war/guild_battle_reward_view.h"
#include "features/social/guild/war/guild_wars.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/activity/activity_data.h"
#include "player/day_counter/day_counter_data.h"
#include "player/guild/guild_posts.h"
#include "player/role/role_data.h"
#include "player/society/lookup_seams.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/day_counter.h"
#include "protocol/guild_activity.h"
#include "protocol/guild_war.h"
#include "protocol/rank.h"
#include "support/scene_fixture.h"
#include "ui/text/markup.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

// In the siege and territory lists the rivals have other ids (101 upwards from Holders, 40 to 45
// and 55 by hand), so a match on 7 there means the own guild.
constexpr int kOwnGuild = 7;
// Role ids for the player lookup. They lead to a record only after Person has filed one under
// them.
constexpr int kLord = 880001;
constexpr int kConsort = 880002;

GuildCtrl& Ctrl() { return GuildCtrl::Instance(); }
GuildData& Data() { return Ctrl().Data(); }
GuildWars& Wars() { return Ctrl().Wars(); }

// Path of a node inside one town row: Town(3, "img_reward") gives
// "GuildView/ph_guild_fight_list_3/img_reward". The city is place 1 and has no row, so row 3
// stands for place 4.
std::string Town(int row, std::string_view node) {
  return "GuildView/ph_guild_fight_list_" + std::to_string(row) + "/" + std::string(node);
}

// A member of guild 7, with the guild window's war pages at hand and a player lookup that knows
// the city lord and the lord's consort.
class GuildWarTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    RoleData& role = RoleData::Instance();
    role.SetMainRoleVoValue(&RoleVo::guild_id, kOwnGuild);
    // Well above the limit of 80 that the siege join test meets, so a join is not refused for
    // level unless a test lowers it.
    role.SetMainRoleVoValue(&RoleVo::level, 200);
    SetPost(GUILD_POST::CHENG_YUAN);
    // Membership is held twice, in the role record and in GUILDVO. Both get the same guild so that
    // code reading either one sees the same member.
    Data().GUILDVO.guild_id = kOwnGuild;
    // The lambda reads people_ through this, so the token that holds the override is kept in the
    // fixture beside the map.
    lookup_ = LookupSeams::Instance().brow_role_info.Override(
        [this](int64_t role_id, std::function<void(const RoleVo&)> on_record) {
          // An id without a record gets no callback at all, and a known one is answered within the
          // call itself. A test must therefore file its people before the push that looks them up.
          const auto found = people_.find(role_id);
          if (found != people_.end()) on_record(found->second);
          return Token{};
        });
  }

  // Writes the post to the role record and to GUILDVO alike; changing only one would leave the two
  // disagreeing about the member's rights.
  static void SetPost(int post) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_post, post);
    Data().GUILDVO.guild_post = post;
  }
  static void SetClaimed(int counter_id, int value) {
    DayCounterData::Instance().SetDayCount(counter_id, value);
  }

  // Opens a page, lets it settle and forgets the requests made on the way. Tests that check those
  // opening requests call Ctrl().Open themselves, because the clearing here would lose them.
  void OpenAt(int tab) {
    Ctrl().Open(tab);
    Wait(0.5);
    Sent().Clear();
  }

  // Places in list order from 1; a guild id of 0 holds nothing.
  void Siege(std::vector<GuildSiegeEntry> holders, int64_t lord = 0) {
    // Initialisers in braces run in the order written, so holders[0] is read before the vector is
    // moved into the last field. An empty list means no winner, sent as guild 0.
    Push(SCGongchengzhanInfo{.win_guild_id = holders.empty() ? 0 : holders[0].guild_id,
                             .chengzhu = lord,
                             .guild_info = std::move(holders)});
    Wait(0.2);
  }
  // Entry i holds place i + 1. Holders(4) gives guilds 101, 102, 103, 7, 105 and so on to 109; an
  // own place beyond the last, as in Holders(9, 3), leaves the own guild out altogether.
  static std::vector<GuildSiegeEntry> Holders(int own_place, int places = 9) {
    std::vector<GuildSiegeEntry> holders;
    for (int place = 1; place <= places; ++place) {
      const int id = place == own_place ? kOwnGuild : 100 + place;
      holders.push_back({id, place == own_place ? "Oak" : "Guild " + std::to_string(place), place});
    }
    return holders;
  }

  static GuildBattleRewardView& SiegeReward() { return Wars().SiegeRewardView(); }
  // Dereferences the record without a check, so call it only once the window has been opened with
  // one.
  static const GuildBattleRewardRecord& RecordOf(GuildBattleRewardView& view) {
    return *view.Record();
  }

  // A second call for the same id replaces the record, and the next lookup gives the new one. A
  // lover of 0 means no consort.
  RoleVo Person(int64_t role_id, int64_t lover) {
    RoleVo vo;
    vo.role_id = role_id;
    vo.role_name = "Person " + std::to_string(role_id);
    vo.lover_uid = lover;
    people_[role_id] = vo;
    return vo;
  }

  // Read at the time of each lookup, so people added or changed after SetUp count too.
  std::map<int64_t, RoleVo> people_;
  Token lookup_;
};

// ---- The siege ----------------------------------------------------------------------------------

TEST_F(GuildWarTest, BeforeAnySiegeEveryTownAndTheCityAreUnclaimedWithoutMarks) {
  // Opened directly and not through OpenAt, which would clear the very request checked below.
  Ctrl().Open(GuildViewIndex::SIEGE);
  Wait(0.5);
  ASSERT_TRUE(Sent().Last<CSGongchengzhanOperate>());  // Asked as the page is built.
  EXPECT_EQ(Sent().Last<CSGongchengzhanOperate>()->operate, SIEGE_OPERA_TYPE::REQ_INFO);
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(TextOf(Town(row, "lbl_guild_item_name")), Lang("Guild", "AreaNotBeTaken"));
    EXPECT_FALSE(IsShown(Town(row, "img_reward")));
    EXPECT_FALSE(IsShown(Town(row, "img_is_reward")));
  }
  EXPECT_EQ(TextOf("GuildView/lbl_chengchu"), Lang("Guild", "AreaNotBeTaken"));
  EXPECT_FALSE(IsShown("GuildView/img_is_reward"));
}

// Rows show places 2, 3, 4 ...; the own guild's place reads by today's claim.
TEST_F(GuildWarTest, ATownShowsItsHolderAndTheOwnGuildsRewardByTodaysClaim) {
  // The marks expected on the own row. At a counter of 0 the box and the claimable mark show; at 1
  // both give way to the claimed mark.
  struct Case {
    int claimed;
    bool box, claimable, claimed_mark;
  };
  for (const Case& c : {Case{0, true, true, false}, Case{1, false, false, true}}) {
    // Both rounds run the same checks, so the counter value is traced to tell which round failed.
    SCOPED_TRACE(c.claimed);
    SetClaimed(DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES, c.claimed);
    std::vector<GuildSiegeEntry> holders = Holders(4);
    // The entry keeps a name, so the unclaimed text expected in row 2 shows that the guild id
    // decides and not the name.
    holders[2] = {0, "Ghost", 3};  // Place 3 is held by guild 0: nobody.
    Siege(holders);
    OpenAt(GuildViewIndex::SIEGE);
    EXPECT_EQ(TextOf(Town(3, "lbl_guild_item_name")), "Oak");
    EXPECT_EQ(IsShown(Town(3, "img_reward")), c.box);
    EXPECT_EQ(IsShown(Town(3, "img_is_reward")), c.claimable);
    EXPECT_EQ(IsShown(Town(3, "img_yilingqu")), c.claimed_mark);
    // Another guild's town offers only its box; a town of guild 0 is unclaimed.
    EXPECT_EQ(TextOf(Town(1, "lbl_guild_item_name")), "Guild 2");
    EXPECT_TRUE(IsShown(Town(1, "img_reward")));
    EXPECT_FALSE(IsShown(Town(1, "img_is_reward")));
    EXPECT_EQ(TextOf(Town(2, "lbl_guild_item_name")), Lang("Guild", "AreaNotBeTaken"));
    // Closed so that the next round opens the page afresh under the changed counter.
    Ctrl().Close();
    Wait(0.5);
  }
}

TEST_F(GuildWarTest, TheCitysRewardIsClaimedOnceWithItsGlowAndAClaimedTownsIsNot) {
  SetClaimed(DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES, 0);
  // Place 1 is the city itself, so the own guild is also sent as the siege's winner.
  Siege(Holders(1));
  OpenAt(GuildViewIndex::SIEGE);
  EXPECT_TRUE(IsShown("GuildView/img_is_reward"));
  Tap("GuildView/btn_first_reward");
  Wait(0.3);
  ASSERT_TRUE(SiegeReward().IsOpen());
  EXPECT_TRUE(RecordOf(SiegeReward()).is_my_guild);
  // The cast is to a reference: a node of another type ends the test with std::bad_cast instead of
  // a failed expectation.
  EXPECT_TRUE(
      dynamic_cast<PushButton&>(*FindNode("GuildBattleRewardView/btn_get_reward")).IsEnabled());
  EXPECT_TRUE(IsShown("GuildBattleRewardView/img_claim_effect"));
  Tap("GuildBattleRewardView/btn_get_reward");
  Wait(0.3);
  // Exactly one, because OpenAt has already cleared the info request that the page sends through
  // the same message type.
  ASSERT_EQ(Sent().Count<CSGongchengzhanOperate>(), 1);
  EXPECT_EQ(Sent().Last<CSGongchengzhanOperate>()->operate, SIEGE_OPERA_TYPE::FETCH_DAY_REWARD);
  EXPECT_FALSE(SiegeReward().IsOpen());

  // Once taken, the own place reads so, with the button off and no glow.
  SetClaimed(DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES, 1);
  // The claim closed only the reward window, so the city's button on the guild window can still be
  // tapped.
  Tap("GuildView/btn_first_reward");
  Wait(0.3);
  EXPECT_EQ(RecordOf(SiegeReward()).cur_state_str,
            Lang("Guild", "BenMengZhanLing", "Skyreach Citadel"));
  EXPECT_FALSE(
      dynamic_cast<PushButton&>(*FindNode("GuildBattleRewardView/btn_get_reward")).IsEnabled());
  EXPECT_FALSE(IsShown("GuildBattleRewardView/img_claim_effect"));
}

TEST_F(GuildWarTest, TheLeaderAndAMemberSeeTheRewardsOfTheirOwnRows) {
  // The shipped rows give leader and member the same items; these tell the two rows apart.
  GuildSiegeConfigTable table;
  // Puts one item in all three slots, so looking at the first slot is enough to tell which row was
  // chosen.
  const auto row = [](int rank, int is_tuanzhang, int item_id) {
    const ItemDataWrapper item{.item_id = item_id, .num = 1, .is_bind = 1};
    return GuildSiegeDayRewardRow{rank, is_tuanzhang, "Town", item, item, item};
  };
  // Two places crossed with two posts. For place 2 the leader must get 22002 and the member 22003;
  // 22000 or 22001 would mean that the place was ignored.
  table.day_reward = {row(1, 1, 22000), row(1, 0, 22001), row(2, 1, 22002), row(2, 0, 22003)};
  const auto holders = Holders(2);
  // The 2 is the place asked for, and the flag after the own guild picks the leader's or the
  // member's row.
  const auto leader = GuildWarRules::SiegeRewardRecord(table, holders, 2, kOwnGuild, true, 0);
  const auto member = GuildWarRules::SiegeRewardRecord(table, holders, 2, kOwnGuild, false, 0);
  ASSERT_EQ(leader.item_list.size(), 3u);
  ASSERT_EQ(member.item_list.size(), 3u);
  EXPECT_EQ(leader.item_list[0].item_id, 22002);
  EXPECT_EQ(member.item_list[0].item_id, 22003);
  // A place without a row for the post opens empty and closed.
  const auto none = GuildWarRules::SiegeRewardRecord(table, holders, 42, kOwnGuild, true, 0);
  EXPECT_TRUE(none.item_list.empty());
  EXPECT_TRUE(none.cur_state_str.empty());
  EXPECT_FALSE(none.is_can_get);
}

TEST_F(GuildWarTest, AnotherGuildsNameEntersThePlacesWordsEscaped) {
  const std::string name = "{wordcolor;ff0000;Evil}";
  // The own place 9 lies beyond the three entries, so guild 7 holds nothing and the record must
  // use the wording for another guild's town.
  std::vector<GuildSiegeEntry> holders = Holders(9, 3);
  holders[1] = {55, name, 2};
  const auto siege =
      GuildWarRules::SiegeRewardRecord(Data().GetSiegeConfig(), holders, 2, kOwnGuild, false, 0);
  // The name is itself a colour command in the markup. Unescaped, it would colour the word "Evil"
  // instead of showing the name as written.
  EXPECT_EQ(siege.cur_state_str,
            Lang("Guild", "YiBeiZhanLing", "Mulberry Ridge", EscapeMarkup(name)));

  const Table<LingyuShuishouTable> rewards;
  const std::vector<GuildWarRankRow> ranking = {{55, name, 2}};
  // The row's third value is the camp: 2 makes the name appear in CAMP_COLOR3B[2].
  const auto territory = GuildWarRules::TerritoryRewardRecord(*rewards, ranking, 1, kOwnGuild, 0);
  EXPECT_NE(territory.cur_state_str.find(
                Format("{wordcolor;%s;【%s】}", CAMP_COLOR3B[2].Hex(), EscapeMarkup(name))),
            std::string::npos);
  // Complements the check above: the raw text carries the escaped form, yet with the markup taken
  // off, the name must come back whole, braces included.
  EXPECT_NE(PlainTextOf(territory.cur_state_str).find(name), std::string::npos);
}

// A city without a lord, and a lord without a consort, show nobody rather than the former ones.
TEST_F(GuildWarTest, TheLordAndConsortFollowTheSiegeAndClearWhenTheyAreGone) {
  // Filed before the push, since the siege message carries only the lord's id. The consort's own
  // record names nobody, so the pair is found through the lord's lover_uid.
  Person(kLord, kConsort);
  Person(kConsort, 0);
  Siege(Holders(4), kLord);
  OpenAt(GuildViewIndex::SIEGE);
  ASSERT_TRUE(Data().GetChengZhuVo());
  ASSERT_TRUE(Data().GetChengZhuAiRenVo());
  EXPECT_EQ(Data().GetChengZhuAiRenVo()->role_id, kConsort);
  // The img_role_not pictures mark empty seats: 1 for the lord, 2 for the consort.
  EXPECT_FALSE(IsShown("GuildView/img_role_not_2"));

  Person(kLord, 0);  // The lord has parted from the consort.
  // The lord's id has not changed, so this passes only if the push looks the lord up again instead
  // of keeping the earlier record.
  Siege(Holders(4), kLord);
  EXPECT_TRUE(Data().GetChengZhuVo());
  EXPECT_FALSE(Data().GetChengZhuAiRenVo());
  EXPECT_TRUE(IsShown("GuildView/img_role_not_2"));
  EXPECT_FALSE(IsShown("GuildView/img_role_not_1"));

  // The lookup still knows the lord, so it is the id of 0 that must clear the seat.
  Siege(Holders(4), 0);
  EXPECT_FALSE(Data().GetChengZhuVo());
  EXPECT_TRUE(IsShown("GuildView/img_role_not_1"));
}

TEST_F(GuildWarTest, JoiningTellsWhyNotAndEntersOnlyAnOpenActivity) {
  OpenAt(GuildViewIndex::SIEGE);
  ActivityData& registry = ActivityData::Instance();
  // The level is still 200 here, so the refusal comes from the standby state alone.
  registry.SetActivityStatus(ACTIVITY_TYPE::GONGCHENGZHAN, ACTIVITY_STATUS::STANDY);
  Tap("GuildView/btn_join_activity");
  EXPECT_TRUE(Shows(Lang("Activity", "NaiXinDengDai")));
  // Now the activity is open and only the level stands in the way, 10 against a limit of 80.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 10);
  registry.SetActivityStatus(ACTIVITY_TYPE::GONGCHENGZHAN, ACTIVITY_STATUS::OPEN);
  Tap("GuildView/btn_join_activity");
  EXPECT_TRUE(Shows(Lang("Activity", "LevelLimit", 80)));
  // Covers both refused taps, as the log was last cleared on opening.
  EXPECT_EQ(Sent().Count<CSActivityEnterReq>(), 0);

  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 200);
  Tap("GuildView/btn_join_activity");
  ASSERT_EQ(Sent().Count<CSActivityEnterReq>(), 1);
  EXPECT_EQ(Sent().Last<CSActivityEnterReq>()->activity_type, ACTIVITY_TYPE::GONGCHENGZHAN);
  // A refused join leaves the window up, which is why the same button could be tapped three times;
  // the accepted one closes it.
  EXPECT_FALSE(Ctrl().GetGuildView().IsOpen());
}

// The closed text ends a sentence about the activity, so the activity's name leads it; an activity
// the registry does not know, or one that has closed, sends nothing.
TEST_F(GuildWarTest, TheTerritoryJoinNamesTheClosedActivityAndSendsNothing) {
  OpenAt(GuildViewIndex::TERRITORY);
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 200);
  Tap("GuildView/btn_join_activity");
  // No status has been set for this activity yet, and the text stands alone. After the CLOSE
  // below, the name is put in front.
  EXPECT_TRUE(Shows(Lang("Activity", "HuoDongWeiKaiQi")));
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::XIANMENGZHAN, ACTIVITY_STATUS::CLOSE);
  Tap("GuildView/btn_join_activity");
  EXPECT_TRUE(Shows(ActivityData::GetActivityName(ACTIVITY_TYPE::XIANMENGZHAN) +
                    Lang("Activity", "HuoDongYiGuanBi")));
  EXPECT_EQ(Sent().Count<CSActivityEnterReq>(), 0);
  EXPECT_TRUE(Ctrl().GetGuildView().IsOpen());
}

// ---- The guild war tab --------------------------------------------------------------------------

TEST_F(GuildWarTest, TheFinalOrderFillsItsTiersAndLeavesBlanksWhereGuildsAreMissing) {
  // No war state has been pushed, and in that case the tab shows the final order instead of the
  // pairings.
  OpenAt(GuildViewIndex::WAR);
  EXPECT_TRUE(IsShown("GuildView/layout_guild_war_rank"));
  EXPECT_FALSE(IsShown("GuildView/layout_guild_war_progress"));
  Push(SCGuildBattleRankInfo{{{{1, "Ash"}, {2, "Birch"}, {3, "Cedar"}, {4, "Dogwood"}},
                              {{5, "Elm"}, {6, "Fir"}, {7, "Gum"}, {8, "Hazel"}},
                              {{9, "Ivy"}, {10, "Juniper"}, {11, ""}}}});
  Wait(0.3);
  EXPECT_EQ(TextOf("GuildView/ph_ran_item_list_1/lbl_guildname4"), "Dogwood");
  EXPECT_EQ(TextOf("GuildView/ph_ran_item_list_3/lbl_guildname2"), "Juniper");
  // Missing guilds come in three forms, each drawn as a single space: an empty name here, an entry
  // that was not sent (fourth in tier 3), and whole tiers that were not sent (4 and 5).
  EXPECT_EQ(TextOf("GuildView/ph_ran_item_list_3/lbl_guildname3"), " ");
  EXPECT_EQ(TextOf("GuildView/ph_ran_item_list_3/lbl_guildname4"), " ");
  EXPECT_EQ(TextOf("GuildView/ph_ran_item_list_4/lbl_guildname1"), " ");
  EXPECT_EQ(TextOf("GuildView/ph_ran_item_list_5/lbl_guildname4"), " ");
}

TEST_F(GuildWarTest, ThePairingsShowWinnersAndTheHalfChangesOnlyWhenTheTabIsShownAgain) {
  // The last value is the winning side counted from 0: 1 means Birch, and -1 in the next match
  // means nobody has won.
  GuildBattleMatch decided{{{1, "Ash"}, {2, "Birch"}}, 1};
  GuildBattleMatch alone{{{3, "Cedar"}, {0, ""}}, -1};
  // Pushed before the tab is opened, because the tab picks its half from the war's state at the
  // moment it is shown.
  Push(SCGuildBattleMatchInfo{GUILD_BATTLE_STATE_TYPE_FIRST_FIGHT_ON, {{decided, alone}}});
  OpenAt(GuildViewIndex::WAR);
  EXPECT_TRUE(IsShown("GuildView/layout_guild_war_progress"));
  const std::string row = "GuildView/ph_guild_war_progress_list_1/";
  EXPECT_EQ(TextOf(row + "lbl_guild_name_1_2"), "Birch");
  // The label's numbers are the match and then the side. Side 2 of match 2 is guild 0, so the text
  // for a missing opponent stands there.
  EXPECT_EQ(TextOf(row + "lbl_guild_name_2_2"), Lang("Guild", "GuideWarProgressWuDuiShou"));
  ASSERT_TRUE(IsShown(row + "img_guild_win_1"));
  EXPECT_FALSE(IsShown(row + "img_guild_win_2"));
  // Beside the second side, which won.
  EXPECT_GT(FindNode(row + "img_guild_win_1")->Position().x,
            FindNode(row + "lbl_guild_name_1_2")->Position().x);

  // The war ends while the tab shows: the final order is asked, the shown half stays.
  Push(SCGuildBattleMatchInfo{GUILD_BATTLE_STATE_TYPE_ACTIVITY_END, {{decided, alone}}});
  Wait(0.3);
  // The log was cleared on opening, so this one request was set off by the push that ended the
  // war.
  ASSERT_EQ(Sent().Count<CSGuildBattleRankInfoReq>(), 1);
  EXPECT_EQ(Sent().Last<CSGuildBattleRankInfoReq>()->req_type, GUILD_BATTLE_INFO_REQ_TYPE_RANK);
  EXPECT_TRUE(IsShown("GuildView/layout_guild_war_progress"));
  // Going to another tab and back counts as showing the war tab again, and only then is the half
  // chosen anew.
  Ctrl().Open(GuildViewIndex::BONFIRE);
  Wait(0.3);
  Ctrl().Open(GuildViewIndex::WAR);
  Wait(0.3);
  EXPECT_TRUE(IsShown("GuildView/layout_guild_war_rank"));
}

TEST_F(GuildWarTest, TheBattlefieldOpensOnlyWhileTheWarRuns) {
  OpenAt(GuildViewIndex::WAR);
  Tap("GuildView/btn_zhanchang");
  EXPECT_TRUE(Shows(Lang("Activity", "HuoDongWeiKaiQi")));
  EXPECT_EQ(Sent().Count<CSActivityEnterReq>(), 0);
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::XIANMENGZHAN, ACTIVITY_STATUS::OPEN);
  // Same button, same page: the registry's status is the only thing that changed since the refused
  // tap.
  Tap("GuildView/btn_zhanchang");
  ASSERT_EQ(Sent().Count<CSActivityEnterReq>(), 1);
  EXPECT_EQ(Sent().Last<CSActivityEnterReq>()->activity_type, ACTIVITY_TYPE::XIANMENGZHAN);
  EXPECT_FALSE(Ctrl().GetGuildView().IsOpen());
}

TEST_F(GuildWarTest, OpeningTheGuildWindowAsksForThePairings) {
  // Opened on a page other than the war tab, and directly, so that the request sent on opening
  // stays in the log.
  Ctrl().Open(GuildViewIndex::XX);
  Wait(0.3);
  ASSERT_TRUE(Sent().Last<CSGuildBattleRankInfoReq>());
  EXPECT_EQ(Sent().Last<CSGuildBattleRankInfoReq>()->req_type, GUILD_BATTLE_INFO_REQ_TYPE_MATCH);
}

// ---- The end ranking ----------------------------------------------------------------------------

SCGuildBattleEndRankInfo EndRanking(bool with_me, int is_win) {
  SCGuildBattleEndRankInfo info{.is_win = is_win};
  for (int place = 1; place <= 4; ++place) {
    // The own role takes place 2 if asked for; otherwise user 7002 does, so the list has four
    // lines either way. Scores fall from 999 to 996.
    const bool me = with_me && place == 2;
    info.rank_list.push_back({.user_id = me ? RoleData::Vo().role_id : 7000 + place,
                              .rank = place,
                              .user_name = me ? "Me" : "Fighter " + std::to_string(place),
                              .total_score = 1000 - place});
  }
  return info;
}

TEST_F(GuildWarTest, TheEndRankingShowsMedalsAndTheOwnLineOfThisBattleOnly) {
  Push(EndRanking(true, 1));
  Wait(0.5);
  GuildBattleEndRankView& view = Wars().EndRankView();
  ASSERT_TRUE(view.IsOpen());
  EXPECT_EQ(TextOf("GuildBattleEndRankView/ph_battle_end_bot/lbl_battle_end_2"), "Me");
  EXPECT_TRUE(IsShown("GuildBattleEndRankView/ph_battle_end_bot/img_battle_end_bg"));
  EXPECT_TRUE(IsShown("GuildBattleEndRankView/ph_battle_end_list_1/img_battle_end_1"));
  EXPECT_FALSE(IsShown("GuildBattleEndRankView/ph_battle_end_list_3/lbl_battle_end_1"));
  EXPECT_TRUE(IsShown("GuildBattleEndRankView/ph_battle_end_list_4/lbl_battle_end_1"));
  EXPECT_FALSE(IsShown("GuildBattleEndRankView/ph_battle_end_list_4/img_battle_end_1"));
  // A lambda and not a stored path, since each push may change the picture.
  auto banner = [] {
    return dynamic_cast<Sprite&>(*FindNode("GuildBattleEndRankView/img_top_is_win")).PicturePath();
  };
  // The extension matters: without ".png" this name would also match the other banner, which only
  // adds "_2" to it.
  EXPECT_NE(banner().find("guild_battleend_rank_top.png"), std::string::npos);

  // The next battle's list lacks the role: its own line draws nothing, not the last battle's.
  for (const int is_win : {0, 2}) {
    // Pushed with the window still open from the battle before, so old content must be
    // overwritten. Results 0 and 2 both bring the second banner.
    Push(EndRanking(false, is_win));
    Wait(0.5);
    EXPECT_EQ(TextOf("GuildBattleEndRankView/ph_battle_end_bot/lbl_battle_end_2"), "");
    EXPECT_FALSE(IsShown("GuildBattleEndRankView/ph_battle_end_bot/img_battle_end_bg"));
    EXPECT_FALSE(IsShown("GuildBattleEndRankView/ph_battle_end_bot/img_battle_end_1"));
    EXPECT_NE(banner().find("guild_battleend_rank_top_2"), std::string::npos);
  }
}

TEST_F(GuildWarTest, TheEndRankingClosesAfterThirtySecondsAndAnEarlyCloseStopsItsCount) {
  Push(EndRanking(true, 1));
  Wait(0.5);
  GuildBattleEndRankView& view = Wars().EndRankView();
  // Half a second has passed and the label still reads 30. After 10 more, 19.5 seconds are left
  // and it reads 20.
  EXPECT_EQ(TextOf("GuildBattleEndRankView/lbl_exit_time"), Lang("Guild", "GuideWarExitTime", 30));
  Wait(10);
  EXPECT_EQ(TextOf("GuildBattleEndRankView/lbl_exit_time"), Lang("Guild", "GuideWarExitTime", 20));
  // Brings the total to 31.5 seconds, past the 30 at which the window closes itself.
  Wait(21);
  EXPECT_FALSE(view.IsOpen());

  Push(EndRanking(true, 1));
  Wait(0.5);
  // The count is filed under a fixed name. If closing did not remove it, it would go on running
  // for a window that is no longer open.
  ASSERT_TRUE(CountDownManager::HasCountDown("guild_battle_end_rank"));
  view.Close();
  Wait(0.2);
  EXPECT_FALSE(CountDownManager::HasCountDown("guild_battle_end_rank"));
}

// ---- The territories ----------------------------------------------------------------------------

TEST_F(GuildWarTest, TheTerritoriesShowTheirHoldersAndGlowOnlyWhereTheGuildHasARewardToday) {
  SetClaimed(DAYCOUNT_ID_XIANMENGZHAN_RANK_REWARD_TIMES, 0);
  OpenAt(GuildViewIndex::TERRITORY);
  // The position in the list decides the territory and the third value the name's colour: the own
  // guild comes second, so it holds territory 2 in colour 3.
  Wars().AckGuildWarRanking({{40, "Ash", 1}, {kOwnGuild, "Oak", 3}});
  Wait(0.2);
  const auto* second = dynamic_cast<Label*>(FindNode("GuildView/label_guild_name2"));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Text(), "Oak");
  EXPECT_EQ(second->Style().color, CAMP_COLOR3B[3]);
  // The ranking has two entries, so territory 5 has no holder and falls back to white.
  const auto* fifth = dynamic_cast<Label*>(FindNode("GuildView/label_guild_name5"));
  ASSERT_NE(fifth, nullptr);
  EXPECT_EQ(fifth->Text(), Lang("Guild", "AreaNotBeTaken"));
  EXPECT_EQ(fifth->Style().color, COLOR3B::WHITE);
  EXPECT_TRUE(IsShown("GuildView/img_reward_glow2"));

  // Ranked sixth, the guild holds nothing.
  Wars().AckGuildWarRanking({{41, "A", 0},
                             {42, "B", 0},
                             {43, "C", 0},
                             {44, "D", 0},
                             {45, "E", 0},
                             {kOwnGuild, "Oak", 3}});
  Wait(0.2);
  // This glow was lit by the ranking before, so the new one must also switch it off.
  EXPECT_FALSE(IsShown("GuildView/img_reward_glow2"));
  EXPECT_EQ(TextOf("GuildView/label_guild_name5"), "E");

  // Once today's reward is taken, the holder sees neither glow nor an open button.
  SetClaimed(DAYCOUNT_ID_XIANMENGZHAN_RANK_REWARD_TIMES, 1);
  // First in the list now, so the own guild holds territory 1.
  Wars().AckGuildWarRanking({{kOwnGuild, "Oak", 3}});
  Wait(0.2);
  EXPECT_FALSE(IsShown("GuildView/img_reward_glow1"));
  // The reward window opens even with nothing to claim. Holding the place and being able to claim
  // are separate flags in its record.
  Tap("GuildView/layout_town_1");
  Wait(0.3);
  GuildBattleRewardView& reward = Wars().TerritoryRewardView();
  ASSERT_TRUE(reward.IsOpen());
  EXPECT_TRUE(RecordOf(reward).is_my_guild);
  EXPECT_FALSE(RecordOf(reward).is_can_get);
  ASSERT_EQ(RecordOf(reward).item_list.size(), 3u);
  EXPECT_EQ(RecordOf(reward).item_list[1].item_id, GuildWarRules::kCoinItem);
}

// The holder's claim asks for the territory's reward, has the page asked again, and closes.
TEST_F(GuildWarTest, AHeldTerritorysClaimAsksForItsRewardAndCloses) {
  SetClaimed(DAYCOUNT_ID_XIANMENGZHAN_RANK_REWARD_TIMES, 0);
  OpenAt(GuildViewIndex::TERRITORY);
  Wars().AckGuildWarRanking({{40, "Ash", 1}, {kOwnGuild, "Oak", 3}});
  Wait(0.2);
  Tap("GuildView/layout_town_2");
  Wait(0.3);
  GuildBattleRewardView& reward = Wars().TerritoryRewardView();
  ASSERT_TRUE(reward.IsOpen());
  EXPECT_TRUE(RecordOf(reward).is_can_get);
  // One class serves the siege and the territories, so the node path is built from the window's
  // own name.
  EXPECT_TRUE(IsShown(reward.Name() + "/img_claim_effect"));
  // Opening and drawing the page ask for rankings too. Clearing here leaves only the requests that
  // follow the claim.
  Sent().Clear();
  Tap(reward.Name() + "/btn_get_reward");
  Wait(0.3);
  ASSERT_EQ(Sent().Count<CSLingyuShuishouOperaReq>(), 1);
  EXPECT_EQ(Sent().Last<CSLingyuShuishouOperaReq>()->opera_type,
            LINGYUSHUISHOU_OPERA_TYPE::FETCH_XMZ_REWARD);
  // Territory 2 was tapped, yet the parameter is 0: it does not carry the territory's number.
  EXPECT_EQ(Sent().Last<CSLingyuShuishouOperaReq>()->param, 0);
  EXPECT_FALSE(reward.IsOpen());
  // The page redraws, and so asks for the guild war's ranking again.
  EXPECT_GE(Sent().Count<CSGetGuildRankListReq>(), 1);
}

}  // namespace
}  // namespace corvanth
