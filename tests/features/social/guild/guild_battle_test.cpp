/*
 * Covers the guild war from its data to its windows. Pushed messages fill the data object, which
 * answers who holds which area, how the guilds rank and what a revive costs; the scene logic turns
 * that into enemies and name boards, and the info panel and result window draw it. The base
 * fixture puts the main role in guild 7 inside a scene. The panel fixture builds on that and keeps
 * the info panel open around each test.
 */
#include <optional>
#include <string>
#include <vector>

#include "features/hud/hud_api.h"
#include "features/social/guild/war/battle/guild_battle_ctrl.h"
#include "features/social/guild/war/battle/guild_battle_data.h"
#include "features/social/guild/war/battle/guild_battle_finish.h"
#include "features/social/guild/war/battle/guild_battle_info_view.h"
#include "features/social/guild/war/battle/guild_battle_scene_logic.h"
#include "framework/constants/colors.h"
#include "player/role/role_data.h"
#include "protocol/guild_war.h"
#include "protocol/scene_vo.h"
#include "support/scene_fixture.h"
#include "world/actors/role.h"

namespace corvanth {
namespace {

// The content's markers: the centre's, then the three defend areas' in order.
constexpr int kCentre = 42001;
// Gather ids follow the area index: index 0 is 42002, index 1 is 42003 and index 2 is 42004.
constexpr int kEastGate = 42002;
constexpr int kWestGate = 42003;
constexpr int kOwnGuild = 7;

GuildBattleCtrl& Ctrl() { return GuildBattleCtrl::Instance(); }
GuildBattleData& Data() { return Ctrl().Data(); }

// The name defaults to a filled one even for guild 0, so an area that answers nothing must do so
// because of the id, not for want of a name.
XianMengZhanAreaOwner Area(int index, int guild_id, std::string name = "Held") {
  return {.area_index = index, .guild_id = guild_id, .guild_name = std::move(name)};
}

std::vector<int> Ids(const std::vector<XianMengZhanGuildRank>& ranks) {
  std::vector<int> ids;
  for (const XianMengZhanGuildRank& rank : ranks) ids.push_back(rank.guild_id);
  return ids;
}

class GuildBattleTest : public SceneTest {
 protected:
  // The guild is set after entering the scene. The panel fixture calls this first and relies on
  // the role having its guild by then.
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, kOwnGuild);
  }
};

// ---- The model ----------------------------------------------------------------------------------

// Guild 7 holds the centre and two defend areas, guild 8 one; 0 marks an area nobody holds.
TEST_F(GuildBattleTest, AreasAnswerByGatherAndByGuildWithTheCentreFirst) {
  Push(SCXianMengZhanDefendAreaInfo{
      .center_area_guild_id = kOwnGuild,
      .center_area_guild_name = "Jade",
      .center_area_guild_camp = 2,
      .defend_area_list = {Area(0, kOwnGuild), Area(1, 0), Area(2, kOwnGuild), Area(1, 0)}});
  EXPECT_EQ(Data().GetGuildNameByGatherId(kCentre)->guild_name, "Jade");
  EXPECT_EQ(Data().GetGuildNameByGatherId(kCentre)->guild_camp, 2);
  // Area 0 is the East Gate, so its gather id answers with the name that Area() fills in.
  EXPECT_EQ(Data().GetGuildNameByGatherId(kEastGate)->guild_name, "Held");
  EXPECT_EQ(Data().GetGuildNameByGatherId(kWestGate), std::nullopt);  // Area 1 is unheld.
  EXPECT_EQ(Data().GetGuildNameByGatherId(999), std::nullopt);
  EXPECT_EQ(Data().GetGuildNameByGatherId(std::nullopt), std::nullopt);

  const std::optional<GuildWarHeldArea> held = Data().GetAreaByGuildId(kOwnGuild);
  ASSERT_TRUE(held);
  // Only one area is returned although the guild holds three, and the centre comes before the
  // defend areas.
  EXPECT_EQ(held->gather_id, kCentre);
  EXPECT_EQ(held->kind, GuildWarAreaKind::kCenter);
  const std::vector<int> all = Data().GetAllAreaByGuildId(kOwnGuild);
  // The centre and areas 0 and 2, which are 42001, 42002 and 42004; the unheld area 1 adds
  // nothing.
  ASSERT_EQ(all.size(), 3U);
  EXPECT_EQ(all.front(), kCentre);
  EXPECT_EQ(Data().GetAreaByGuildId(8), std::nullopt);
  EXPECT_TRUE(Data().GetAllAreaByGuildId(std::nullopt).empty());

  // A later message replaces both records whole: nobody holds anything now.
  Push(SCXianMengZhanDefendAreaInfo{.defend_area_list = {Area(0, 0), Area(2, 0)}});
  // The message above leaves the centre out, and a centre left out reads as unheld rather than
  // keeping its old owner.
  EXPECT_EQ(Data().GetGuildNameByGatherId(kCentre), std::nullopt);
  EXPECT_TRUE(Data().GetAllAreaByGuildId(kOwnGuild).empty());
  EXPECT_TRUE(Data().GetOtherAreaInfo().empty());
}

TEST_F(GuildBattleTest, TheRankingPutsAreaHoldersAboveHigherScores) {
  // Guild 3 takes the centre and guild 2 a defend area; 1 and 4 hold nothing.
  Push(SCXianMengZhanDefendAreaInfo{.center_area_guild_id = 3, .defend_area_list = {Area(1, 2)}});
  Push(SCXianMengZhanGuildRankInfo{.rank_list = {{1, "None", 900, 0},
                                                 {2, "Defend", 100, 0},
                                                 {4, "None too", 950, 0},
                                                 {3, "Centre", 50, 0}}});
  // Guild 3 leads with only 50 points because it holds the centre, then guild 2 with 100 for its
  // defend area. The others follow by score, 950 before 900.
  EXPECT_EQ(Ids(Data().GetSortRankList()), (std::vector<int>{3, 2, 4, 1}));
  // Without any holder the order is by score alone.
  Push(SCXianMengZhanDefendAreaInfo{});
  EXPECT_EQ(Ids(Data().GetSortRankList()), (std::vector<int>{4, 1, 2, 3}));
}

// The content's bands: 1-2 cost 1, 3-5 cost 2, 6 and more cost 4; the next revive is counted.
TEST_F(GuildBattleTest, TheReviveCostIsThatOfTheNextRevive) {
  EXPECT_EQ(Data().GetReliveCost(), 1);  // Before any figures: the first revive.
  // The count is of revives already made, so the price is looked up for one more: after 2 the
  // third costs 2, and after 5 the sixth costs 4. A negative count costs the same as the first
  // revive.
  for (const auto& [relive_times, cost] : {std::pair{1, 1}, {2, 2}, {4, 2}, {5, 4}, {-7, 1}}) {
    Push(SCXianMengZhanUserInfo{.relive_times = relive_times});
    EXPECT_EQ(Data().GetReliveCost(), cost) << relive_times;
  }
  // This takes an area index from 0 to 2. Numbers on either side of that range give null rather
  // than a neighbouring area.
  ASSERT_NE(Data().GetDefendAreaName(2), nullptr);
  EXPECT_EQ(Data().GetDefendAreaName(2)->area_gather_id, 42004);
  EXPECT_EQ(Data().GetDefendAreaName(3), nullptr);
  EXPECT_EQ(Data().GetDefendAreaName(-1), nullptr);
}

// ---- The controller -----------------------------------------------------------------------------

TEST_F(GuildBattleTest, AGuildCallShowsTheCallerAsWrittenAndFollowsOnOk) {
  // Holds two styles of markup at once; both must reach the dialog as plain characters.
  const std::string caller = "{wordcolor;ff0000;Boss} <b>x</b>";
  Push(SCXianMengZhanGuildCallNotice{.caller_name = caller});
  Wait(0.3);
  EXPECT_NE(TextOf("Alert/rich_dialog").find(caller), std::string::npos)
      << TextOf("Alert/rich_dialog");
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Count<CSXianMengZhanGuildFollow>(), 1);
}

TEST_F(GuildBattleTest, AStreakGoesOnTheRoleItNamesAndOnTheMainRole) {
  // The role must be in the scene before its streak arrives, since the streak is stored on the
  // role found by obj_id.
  Push(PlayerAt(4001, kMeadow));
  Push(SCXianmengzhanLianzhanChange{.obj_id = 4001, .lianzhan = 6});
  Push(SCXianmengzhanLianzhanChange{.obj_id = 4999, .lianzhan = 9});  // Nobody: ignored.
  ASSERT_NE(GetScene().GetRoleByObjId(4001), nullptr);
  EXPECT_EQ(GetScene().GetRoleByObjId(4001)->GetVo().special_param, 6);
  // The main role's own streak comes with the user figures and names no object, but it ends in the
  // same field.
  Push(SCXianMengZhanUserInfo{.lianzhan = 4});
  EXPECT_EQ(RoleData::Vo().special_param, 4);
}

// ---- The war's scene ----------------------------------------------------------------------------

// The menu folds away on arrival, so the follow panel opens whichever way the menu stood.
TEST_F(GuildBattleTest, EnteringOpensTheFollowPanelWhicheverWayTheMenuStood) {
  for (const bool menu_up : {false, true}) {
    // The call only flips the menu, so it is made only when the menu stands the other way.
    if (hud::IsMenuOpen() != menu_up) hud::ChangeBottomOnOffBtnState();
    ASSERT_EQ(hud::IsMenuOpen(), menu_up);
    GuildBattleSceneLogic logic;
    logic.Enter(SceneType::Common, SceneType::Common);
    EXPECT_TRUE(Ctrl().InfoView().IsBuilt()) << menu_up;
    // Leaving takes the panel down, which lets the second round show that entering builds it
    // again.
    logic.Out(SceneType::Common, SceneType::Common);
    EXPECT_FALSE(Ctrl().InfoView().IsBuilt());
  }
}

// Another guild's role is an enemy whatever the mode; names show the guild's side and a streak.
TEST_F(GuildBattleTest, TheScenesBoardsAndEnemiesFollowTheGuilds) {
  const GuildBattleSceneLogic logic;
  Push(PlayerAt(4001, kMeadow));
  Push(PlayerAt(4002, kMeadow));
  Role* stranger = GetScene().GetRoleByObjId(4001);
  Role* mate = GetScene().GetRoleByObjId(4002);
  ASSERT_NE(stranger, nullptr);
  ASSERT_NE(mate, nullptr);
  stranger->SetRoleVoValue(&RoleVo::guild_id, 8);
  mate->SetRoleVoValue(&RoleVo::guild_id, kOwnGuild);
  EXPECT_TRUE(logic.IsRoleEnemy(*stranger, Hero()));
  // The verdict works as a yes or no and also carries a reason. A refusal has to fill that reason
  // in.
  const Verdict friendly = logic.IsRoleEnemy(*mate, Hero());
  EXPECT_FALSE(friendly);
  EXPECT_FALSE(friendly.reason.empty());

  // A copy, so the guild name and the streak can be varied without touching the role in the scene.
  RoleVo vo = stranger->GetVo();
  vo.guild_name = "Thorn";
  // A streak of 2 leaves the name alone on the board and 3 adds a second entry. The name stays
  // first, in the enemy's red, either way.
  for (const auto& [streak, entries] : {std::pair{2, 1U}, {3, 2U}}) {
    vo.special_param = streak;
    const NameBoardText text = logic.GetRoleNameBoardText(vo);
    ASSERT_EQ(text.size(), entries) << streak;
    EXPECT_EQ(text.front().color, COLOR3B::RED);
  }
  // A result of 0 means the text begins with the guild's name in its brackets.
  EXPECT_EQ(logic.GetGuildNameBoardText(vo).front().text.find("【Thorn】"), 0U);
  EXPECT_EQ(logic.GetRoleNameBoardText(mate->GetVo()).front().color, COLOR3B::WHITE);

  Push(SCXianMengZhanDefendAreaInfo{
      .center_area_guild_id = 8, .center_area_guild_name = "Thorn", .center_area_guild_camp = 3});
  GatherVo centre;
  centre.gather_id = kCentre;
  ASSERT_EQ(logic.GetGatherSpecialText(centre).size(), 1U);
  EXPECT_EQ(logic.GetGatherSpecialText(centre).front().text, "【Thorn】");
  // The message named only a holder for the centre, so the gate has no text to show.
  centre.gather_id = kEastGate;
  EXPECT_TRUE(logic.GetGatherSpecialText(centre).empty());
}

// ---- The info panel and the result --------------------------------------------------------------

class GuildBattlePanelTest : public GuildBattleTest {
 protected:
  void SetUp() override {
    GuildBattleTest::SetUp();
    Ctrl().Open();
    Wait(0.2);
  }
  // The panel is closed before the base fixture tears down. One test has closed it already, so
  // Close also runs here on a closed panel.
  void TearDown() override {
    Ctrl().Close();
    GuildBattleTest::TearDown();
  }
  GuildBattleInfoView& Panel() { return Ctrl().InfoView(); }
};

TEST_F(GuildBattlePanelTest, TheHeldAreasAreListedOnePerLineOrTheNoAreaText) {
  ASSERT_TRUE(Panel().IsBuilt());
  // The area text belongs to this page, so the page is chosen before the text is read.
  Panel().OnClickTab(GuildBattleInfoView::kInfoPage);
  Push(SCXianMengZhanDefendAreaInfo{.defend_area_list = {Area(0, kOwnGuild), Area(1, kOwnGuild)}});
  const std::string held = TextOf("rich_has_area");
  EXPECT_NE(held.find("East Gate"), std::string::npos) << held;
  EXPECT_NE(held.find("West Gate"), std::string::npos) << held;
  EXPECT_NE(held.find('\n'), std::string::npos) << held;
  // Area 0 passes to guild 8 and area 1 is no longer listed; the panel must drop both lines and
  // fall back to the text for no area.
  Push(SCXianMengZhanDefendAreaInfo{.defend_area_list = {Area(0, 8)}});
  EXPECT_EQ(TextOf("rich_has_area"), "Your guild holds no area yet.");
}

// The content allows three free calls.
TEST_F(GuildBattlePanelTest, CallsAreFreeUpToTheLimitThenAskForGold) {
  Panel().OnCallGuildFriend();
  EXPECT_EQ(Sent().Count<CSXianMengZhanGuildCall>(), 0);  // No figures yet.
  // Two calls used of three, so this one is free and goes out at once with use_gold 0.
  Push(SCXianMengZhanUserInfo{.call_count = 2});
  Panel().OnClickTab(GuildBattleInfoView::kInfoPage);
  Tap("btn_call_guildfriend");
  ASSERT_EQ(Sent().Count<CSXianMengZhanGuildCall>(), 1);
  EXPECT_EQ(Sent().Last<CSXianMengZhanGuildCall>()->use_gold, 0);

  // With all three used, the same button asks first. Cancel sends nothing and the count stays at
  // 1; OK sends the call with use_gold 1.
  Push(SCXianMengZhanUserInfo{.call_count = 3});
  Tap("btn_call_guildfriend");
  Wait(0.3);
  EXPECT_NE(TextOf("Alert/rich_dialog").find("20 gold"), std::string::npos);
  Tap("Alert/btn_cancel");
  EXPECT_EQ(Sent().Count<CSXianMengZhanGuildCall>(), 1);
  Tap("btn_call_guildfriend");
  Wait(0.3);
  Tap("Alert/btn_ok");
  ASSERT_EQ(Sent().Count<CSXianMengZhanGuildCall>(), 2);
  EXPECT_EQ(Sent().Last<CSXianMengZhanGuildCall>()->use_gold, 1);
}

TEST_F(GuildBattlePanelTest, TheExpandButtonWaitsForTheSlideAndAClosedPanelStopsTheTimer) {
  Panel().OnClickCollapse();
  // Still sliding at 0.2 seconds: the panel is visible and the button to bring it back is not. By
  // 0.4 seconds the two have changed places.
  Wait(0.2);
  EXPECT_FALSE(Panel().ExpandButton()->IsVisible());
  EXPECT_TRUE(Panel().GetVisible());
  Wait(0.2);
  EXPECT_TRUE(Panel().ExpandButton()->IsVisible());
  EXPECT_FALSE(Panel().GetVisible());
  Panel().OnClickExpand();
  EXPECT_TRUE(Panel().GetVisible());

  // Closed mid-slide: the timer must not reach into the gone panel, and refreshes do nothing.
  Panel().OnClickCollapse();
  Ctrl().Close();
  // Outlasts the slide, so a timer still running would fire within this wait.
  Wait(0.5);
  Push(SCXianMengZhanGuildRankInfo{.rank_list = {{1, "A", 1, 0}}});
  EXPECT_FALSE(Panel().IsBuilt());
}

TEST_F(GuildBattleTest, TheResultShowsPlaceAndScoresButNotTheKillScore) {
  // 1200 and 777 add up to 1977. The digits 777 occur in neither shown figure, so finding them on
  // screen could only come from the kill score.
  Push(SCXianMengZhanResult{
      .guild_rank = 3, .guild_score = 1200, .kill_score = 777, .total_score = 1977});
  Wait(0.5);
  ASSERT_TRUE(Ctrl().FinishView().IsOpen());
  EXPECT_EQ(TextOf("label_txt1_cont"), "Rank 3");
  EXPECT_EQ(TextOf("label_txt2_cont"), "1200");
  EXPECT_EQ(TextOf("label_txt3_cont"), "1977");
  EXPECT_FALSE(Shows("777"));
  Tap("GuildBattleFinish/btn_close_window");
  Wait(0.5);
  EXPECT_FALSE(Ctrl().FinishView().IsOpen());
}

}  // namespace
}  // namespace corvanth
