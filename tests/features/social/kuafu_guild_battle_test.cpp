/*
 * Checks the cross-server guild battle from its data up to its windows. Tests push server
 * messages, let the client step so that they are handled, then read the model, the nodes on screen
 * or the requests sent back. City ownership and reward bits come from the battle info message,
 * pillars, head counts and the ranking from the scene info message, and the personal score from
 * the notify message. Ownership is judged against the guild and platform that SetUp writes into
 * the role, so those values are the yardstick for the tests of cities and pillars alike.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/nodes/progress_sprite.h"
#include "features/social/kuafu_guild_battle/kuafu_guild_battle_ctrl.h"
#include "features/social/kuafu_guild_battle/kuafu_guild_battle_scene_panle.h"
#include "features/social/kuafu_guild_battle/kuafu_guild_battle_view.h"
#include "features/social/kuafu_guild_battle/kuafu_task_follow_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/cross_server.h"
#include "protocol/kuafu_guild_battle.h"
#include "protocol/scene.h"
#include "protocol/server_time.h"
#include "support/node_looks.h"
#include "support/scene_fixture.h"
#include "ui/widgets/theme.h"
#include "world/actors/monster.h"
#include "world/scene/move_to_pos_cache.h"

namespace corvanth {
namespace {

using namespace CROSS_GUILDBATTLE_OPERATE;

// The shipped table: the Holy City (770) and five element cities (771-775); score steps 50, 200,
// 400 and 600 paying chests 28690-28693; each city's first holder reward is chest 28067.
class KuafuGuildBattleTest : public SceneTest {
 protected:
  static constexpr int kOwnGuild = 7;
  static constexpr int kOwnPlatform = 2;
  static constexpr int kOwnServer = 11;
  static constexpr const char* kOwnName = "Jade Lotus";
  static constexpr int kHolyCity = 770;
  static constexpr TilePos kHolyCourt{20, 105};

  // The role is written after the scene is entered, so these values are the last ones set before a
  // test body begins. The helpers below use the same constants, which is what makes a city or
  // pillar count as the player's own.
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    RoleData& role = RoleData::Instance();
    role.SetMainRoleVoValue(&RoleVo::guild_id, kOwnGuild);
    role.SetMainRoleVoValue(&RoleVo::guild_name, std::string(kOwnName));
    role.SetMainRoleVoValue(&RoleVo::plat_type, kOwnPlatform);
    role.SetMainRoleVoValue(&RoleVo::server_id, kOwnServer);
  }

  static KuafuGuildBattleCtrl& Ctrl() { return KuafuGuildBattleCtrl::Instance(); }
  static KuafuGuildBattleData& Data() { return Ctrl().Data(); }

  // The index doubles as the sort key, so cities made here come out in index order. A test that
  // wants another order or holder overwrites the field on its copy.
  static CrossGuildBattleCityInfo OwnCity(int index) {
    return {.index = index,
            .sort = index,
            .guild_id = kOwnGuild,
            .guild_name = kOwnName,
            .server_id = kOwnServer,
            .plat_type = kOwnPlatform};
  }

  // The platform is the player's own by default, so a foreign guild name is enough to make the
  // pillar foreign; for the opposite case a test changes plat_type and keeps the name.
  static CrossGuildBattleFlagInfo Pillar(int monster_id, std::string guild, int64_t cur,
                                         int64_t max) {
    return {.monster_id = monster_id,
            .guild_name = std::move(guild),
            .plat_type = kOwnPlatform,
            .server_id = kOwnServer,
            .cur_hp = cur,
            .max_hp = max};
  }

  // A set bit in the word means the reward is already fetched, with city n at bit n - 1. The two
  // steps give the client time to handle the message before a test reads the result.
  void PushInfo(uint32_t word, std::vector<CrossGuildBattleCityInfo> cities) {
    Push(SCCrossGuildBattleInfo{.guild_reward_flag = word, .kf_battle_list = std::move(cities)});
    Step(2);
  }

  // The counts are listed by city starting from 0. Leaving them out sends an empty list, which the
  // client treats as having no count rather than a count of zero.
  void PushScene(std::vector<CrossGuildBattleFlagInfo> pillars, std::vector<int> counts = {}) {
    Push(SCCrossGuildBattleSceneInfo{.flag_list = std::move(pillars),
                                     .guild_join_num_list = std::move(counts)});
    Step(2);
  }
};

// Rows of a list count from 1, cells of a grid from 0.

// ---- The model --------------------------------------------------------------------------------

TEST_F(KuafuGuildBattleTest, RewardBitsAreReadByCityAndOutsideTheWordCountAsUnfetched) {
  EXPECT_TRUE(Data().GetGuildRewardFlag(1)) << "before any info";
  // Bits 0, 2 and 31 mark cities 1, 3 and 32 as fetched. Indexes 0, 33, -7 and 1000000 have no bit
  // in a 32-bit word, so the lookup must check its range before it reads.
  PushInfo((1U << 0) | (1U << 2) | (1U << 31), {});
  const struct {
    int index;
    bool unfetched;
  } cases[] = {{1, false}, {2, true},  {3, false}, {4, true},      {32, false},
               {0, true},  {33, true}, {-7, true}, {1000000, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(Data().GetGuildRewardFlag(c.index), c.unfetched) << c.index;
  }
  ASSERT_TRUE(Data().GetGuildBattleInfo().has_value());
  // Bit n lies at position 32 - n, counting from 1.
  EXPECT_EQ(Data().GetGuildBattleInfo()->guild_reward_flag[31], 1);
  EXPECT_EQ(Data().GetGuildBattleInfo()->guild_reward_flag[30], 0);
  // City 32 owns the highest bit and so leads the list: 32 - 32 = 0. City 2, whose bit was left
  // clear, sits at 30.
  EXPECT_EQ(Data().GetGuildBattleInfo()->guild_reward_flag[0], 1);
}

TEST_F(KuafuGuildBattleTest, CitiesAreKeptInTheirOrderAndHeldOnlyByTheSameGuildAndPlatform) {
  CrossGuildBattleCityInfo other_platform = OwnCity(2);
  other_platform.plat_type = kOwnPlatform + 1;
  CrossGuildBattleCityInfo own = OwnCity(3);
  // Sort and index are set against each other: city 3 sorts first, city 2 second and city 1 last,
  // while they are pushed as 1, 3, 2. A list kept by index or by arrival would fail, yet the
  // ownership lookups below still go by index.
  own.sort = 1;
  other_platform.sort = 2;
  PushInfo(0, {{.index = 1, .sort = 3}, own, other_platform});
  std::vector<int> order;
  for (const auto& city : Data().Cities()) order.push_back(city.sort);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(Data().GetIsGuildOwn(3));
  EXPECT_FALSE(Data().GetIsGuildOwn(2)) << "same guild id, another platform";
  EXPECT_FALSE(Data().GetIsGuildOwn(1));
  EXPECT_TRUE(Data().GetCurItemIsthisServer(3));
  // City 2 carries the player's server number but platform 3 instead of 2. The same server number
  // can occur on two platforms, so both have to match.
  EXPECT_FALSE(Data().GetCurItemIsthisServer(2));
}

TEST_F(KuafuGuildBattleTest, TheRedDotWaitsForAnOwnCityWithItsRewardUnfetched) {
  const auto count = [] { return Remind::Instance().GetRemidNum(RemindId::ku_guild_battle); };
  EXPECT_EQ(Ctrl().CheckKfGuildRemind(), 0);
  // Another guild on the player's own platform: a matching platform does not make the city count.
  PushInfo(0, {{.index = 1, .sort = 1, .guild_id = 99, .plat_type = kOwnPlatform}});
  EXPECT_EQ(count(), 0);
  PushInfo(0, {OwnCity(2)});
  EXPECT_EQ(count(), 1);
  // Bit 1 belongs to city 2, so the same city that lit the dot a moment ago is now fetched and the
  // dot goes out.
  PushInfo(1U << 1, {OwnCity(2)});
  EXPECT_EQ(count(), 0);
  // A player without a guild holds none of the cities that nobody holds.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 0);
  // The platform matches on purpose, leaving the missing guild as the one reason to refuse the
  // city.
  PushInfo(0, {{.index = 3, .sort = 3, .plat_type = kOwnPlatform}});
  EXPECT_FALSE(Data().GetIsGuildOwn(3));
  EXPECT_EQ(count(), 0);
}

TEST_F(KuafuGuildBattleTest, ThePersonalScoreStepIsTheNextThresholdAndTheLastStaysLast) {
  const struct {
    int score;
    int step;
    // The step is the first threshold above the score, so reaching one moves on at once: 49 still
    // aims at 50, while 50 aims at 200. From 600 on nothing lies above, so the last row is
    // returned and the top flag turns true. A negative score falls to the first step.
    bool top;
  } cases[] = {{0, 50, false},    {49, 50, false},   {50, 200, false},  {199, 200, false},
               {200, 400, false}, {450, 600, false}, {599, 600, false}, {600, 600, true},
               {5000, 600, true}, {-3, 50, false}};
  for (const auto& c : cases) {
    const KfGuildBattleScoreRewardRow* row = Data().GetScoreReward(c.score);
    // Asserted, not expected, because the next line reads through the pointer.
    ASSERT_NE(row, nullptr) << c.score;
    EXPECT_EQ(row->score, c.step) << c.score;
    EXPECT_EQ(Data().GetMaxScoreReward(c.score), c.top) << c.score;
  }
}

TEST_F(KuafuGuildBattleTest, GuildCountsAreReadByCityAndAMissingCountIsAbsent) {
  EXPECT_EQ(Data().GetCurGuildNum(0), std::nullopt) << "before any scene info";
  // Two counts are sent, so cities 0 and 1 have 5 and 3. City 2 is the first past the end and must
  // read as absent, which keeps an unknown count apart from a real zero.
  PushScene({}, {5, 3});
  const struct {
    int city;
    std::optional<int> count;
  } cases[] = {
      {0, 5}, {1, 3}, {2, std::nullopt}, {5, std::nullopt}, {-1, std::nullopt}, {40, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(Data().GetCurGuildNum(c.city), c.count) << c.city;
}

TEST_F(KuafuGuildBattleTest, TableLookups) {
  EXPECT_EQ(Data().GetSceneIdByIndex(4), kHolyCity);
  ASSERT_NE(Data().GetMapInfo(3), nullptr);
  EXPECT_EQ(Data().GetMapInfo(3)->scene_id, 773);
  EXPECT_EQ(Data().GetMapInfo(0)->relive_pos_x, 18);
  // There are six cities, so map rows run from 0 to 5 and 6 is the first index without one.
  EXPECT_EQ(Data().GetMapInfo(6), nullptr);
  ASSERT_NE(Data().GetOwnReward(0), nullptr);
  EXPECT_EQ(Data().GetOwnReward(0)->guild_reward_item.num, 2) << "the first tier";
  EXPECT_EQ(Data().GetOwnReward(0)->tuanzhang_reward_item.item_id, 28097);
  EXPECT_EQ(Data().GetOwnReward(9), nullptr);
  ASSERT_NE(Data().GetSceneFlagCfg(773, 1204), nullptr);
  EXPECT_EQ(Data().GetSceneFlagCfg(773, 1204)->flag_type, 1);
  // Pillar 1204 stands in scene 773 and not in 770. The lookup needs both keys to match, so a
  // known monster id in the wrong city finds nothing.
  EXPECT_EQ(Data().GetSceneFlagCfg(770, 1204), nullptr);
}

// A pillar is the player's own only by both platform and guild name.
TEST_F(KuafuGuildBattleTest, APillarsHolderIsOwnByPlatformAndGuildName) {
  EXPECT_FALSE(Data().GetOwnGuildName(1201).has_value()) << "before any scene info";
  CrossGuildBattleFlagInfo other_platform = Pillar(1202, kOwnName, 1, 1);
  other_platform.plat_type = kOwnPlatform + 1;
  PushScene({Pillar(1201, kOwnName, 1, 1), other_platform, Pillar(1203, "Iron Wolves", 1, 1)});
  const struct {
    int monster_id;
    // Green marks the player's own guild. Pillar 1202 has the right name on platform 3 and pillar
    // 1203 the right platform with another name, and either difference is enough for yellow.
    Color color;
  } cases[] = {{1201, COLOR3B::GREEN}, {1202, COLOR3B::YELLOW}, {1203, COLOR3B::YELLOW}};
  for (const auto& c : cases) {
    const std::optional<KfPillarHolder> holder = Data().GetOwnGuildName(c.monster_id);
    ASSERT_TRUE(holder.has_value()) << c.monster_id;
    EXPECT_EQ(holder->color, c.color) << c.monster_id;
  }
  EXPECT_EQ(Data().GetOwnGuildName(1203)->guild_name, "Iron Wolves");
  EXPECT_FALSE(Data().GetOwnGuildName(1204).has_value()) << "no pillar of that id";
}

TEST_F(KuafuGuildBattleTest, EveryWorldReadyAsksForTheBattleAndTheIconWaitsForDay31) {
  // The second round shows that the request follows each event and is not sent just once per
  // session. Clearing first lets the count be exactly 1 in both rounds.
  for (int ready = 1; ready <= 2; ++ready) {
    Sent().Clear();
    GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
    ASSERT_EQ(Sent().Count<CSCrossGuildBattleOperate>(), 1) << ready;
    EXPECT_EQ(Sent().Last<CSCrossGuildBattleOperate>()->req_type,
              CROSS_GUILDBATTLE_OPERATE::CROSS_GUILDBATTLE_OPERATE_REQ_INFO);
  }
  for (const auto& [day, open] : {std::pair{30, false}, std::pair{31, true}}) {
    // The server time is sent back unchanged, so the opening day is all that differs between the
    // two rounds.
    Push(SCTimeAck{.server_time = TimeCtrl::GetServerTime(), .open_days = day});
    Step();
    EXPECT_EQ(KuafuGuildBattleCtrl::IconIsOpen(), open) << day;
  }
}

TEST_F(KuafuGuildBattleTest, APillarBarWithoutAMaximumReadsEmpty) {
  const struct {
    int64_t cur, max;
    double percent;
  } cases[] = {{50, 200, 25}, {200, 200, 100}, {7, 0, 0}, {7, -5, 0}, {0, 100, 0}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(PillarHpPercent(Pillar(1201, "", c.cur, c.max)), c.percent)
        << c.cur << "/" << c.max;
  }
}

// ---- The entry window ------------------------------------------------------------------------

TEST_F(KuafuGuildBattleTest, TheEntryWindowAsksForInfoAndFillsOnlyTheCitiesItHas) {
  // Requests from entering the scene are dropped first, so the one found below must come from
  // opening the window.
  Sent().Clear();
  Ctrl().Open();
  Step(3);
  ASSERT_TRUE(Sent().Last<CSCrossGuildBattleOperate>().has_value());
  EXPECT_EQ(Sent().Last<CSCrossGuildBattleOperate>()->req_type, CROSS_GUILDBATTLE_OPERATE_REQ_INFO);
  // Two cities fill cells 0 and 1, and cell 2 stays hidden for want of data. With no reward bit
  // set, the player's own city 1 also wears the reminder, while city 2, held by nobody, does not.
  PushInfo(0, {OwnCity(1), {.index = 2, .sort = 2}});
  EXPECT_TRUE(TextOf("KuafuGuildBattleView/kf_city_0").find(kOwnName) != std::string::npos);
  EXPECT_TRUE(
      TextOf("KuafuGuildBattleView/kf_city_1").find(Lang("KuafuGuildBattle", "KfNoOccupy")) !=
      std::string::npos);
  EXPECT_FALSE(IsShown("KuafuGuildBattleView/kf_city_2"));
  EXPECT_TRUE(IsShown("KuafuGuildBattleView/kf_city_0/img_kf_occupy"));
  EXPECT_FALSE(IsShown("KuafuGuildBattleView/kf_city_1/img_kf_occupy"));
  EXPECT_TRUE(IsShown("KuafuGuildBattleView/kf_city_0/img_kf_remind"));
  EXPECT_FALSE(IsShown("KuafuGuildBattleView/kf_city_1/img_kf_remind"));
}

TEST_F(KuafuGuildBattleTest, AListLongerThanTheSixCitiesIsCutAtTheGrid) {
  Ctrl().Open();
  Step(3);
  std::vector<CrossGuildBattleCityInfo> cities;
  // Nine cities meet cells 0 to 5, so the last three must be dropped without a seventh cell being
  // made.
  for (int index = 1; index <= 9; ++index) cities.push_back({.index = index, .sort = index});
  PushInfo(0, cities);
  EXPECT_TRUE(IsShown("KuafuGuildBattleView/kf_city_5"));
  EXPECT_FALSE(IsShown("KuafuGuildBattleView/kf_city_6"));
}

TEST_F(KuafuGuildBattleTest, TheBoxFetchesOnlyAnOwnUnfetchedCityAndOtherwiseShowsTheChest) {
  Ctrl().Open();
  Step(3);
  // Bit 3 belongs to index 4. Cell 0 is therefore index 3, own and unfetched; cell 1 is index 4,
  // own but fetched; cell 2 is index 5 with no holder.
  PushInfo(1U << 3, {OwnCity(3), OwnCity(4), {.index = 5, .sort = 5}});
  Sent().Clear();
  Tap("KuafuGuildBattleView/kf_city_0/layout_img_box");
  ASSERT_EQ(Sent().Count<CSCrossGuildBattleOperate>(), 1);
  EXPECT_EQ(Sent().Last<CSCrossGuildBattleOperate>()->req_type,
            CROSS_GUILDBATTLE_OPERATE_FETCH_REWARD);
  // The request counts cities from 0, so index 3 goes out as 2.
  EXPECT_EQ(Sent().Last<CSCrossGuildBattleOperate>()->param1, 2) << "the city index";
  Step(10);
  Sent().Clear();
  // City 3's reward is fetched, city 4 is nobody's: both only show what the chest holds.
  for (const char* cell : {"kf_city_1", "kf_city_2"}) {
    Tap(std::string("KuafuGuildBattleView/") + cell + "/layout_img_box");
    Step(10);
    EXPECT_EQ(Sent().Count<CSCrossGuildBattleOperate>(), 0) << cell;
    EXPECT_TRUE(IsShown("ItemTip")) << cell;
    // The tip is closed before the next round, otherwise the check there could be met by the tip
    // of the cell before it.
    Play("key back");
    Step(10);
  }
}

TEST_F(KuafuGuildBattleTest, EnteringAlwaysAsksForTheMainCity) {
  Ctrl().Open();
  Step(3);
  Sent().Clear();
  // No city info has been pushed here, so the scene asked for cannot depend on the list.
  Tap("KuafuGuildBattleView/btn_day_show");
  ASSERT_TRUE(Sent().Last<CSCrossStartReq>().has_value());
  EXPECT_EQ(Sent().Last<CSCrossStartReq>()->cross_activity_type, ACTIVITY_TYPE::KF_GUILDBATTLE);
  EXPECT_EQ(Sent().Last<CSCrossStartReq>()->param, kHolyCity);
}

// ---- In a city --------------------------------------------------------------------------------

TEST_F(KuafuGuildBattleTest, ACityOpensTheListAndTheFollowViewAndLeavingClosesThem) {
  // The entry window the player joined from does not stay over the battle.
  Ctrl().Open();
  Step(3);
  ASSERT_TRUE(Ctrl().View().IsOpen());
  EnterScene(kHolyCity, kHolyCourt);
  EXPECT_FALSE(Ctrl().View().IsOpen());
  EXPECT_TRUE(Ctrl().ScenePanle().IsOpen());
  EXPECT_TRUE(Ctrl().FollowView().IsOpen());
  // Without arguments the fixture's default scene is entered, which is no battle city, and so both
  // battle views must close.
  EnterScene();
  EXPECT_FALSE(Ctrl().ScenePanle().IsOpen());
  EXPECT_FALSE(Ctrl().FollowView().IsOpen());
}

TEST_F(KuafuGuildBattleTest, PillarHoldersShowEscapedAndTheirBarsFollowTheHitPoints) {
  EnterScene(kHolyCity, kHolyCourt);
  const std::string hostile = "<font color='#ff0000'>Red</font>";
  CrossGuildBattleFlagInfo unheld = Pillar(1203, "", 100, 100);
  // No guild name and platform -1 describe a pillar that nobody holds; the view has to say so in
  // words instead of leaving the line blank.
  unheld.plat_type = -1;
  PushScene({Pillar(1201, kOwnName, 50, 200), Pillar(1202, hostile, 10, 0), unheld});
  // The whole tag must be found in the shown text. Had the guild name been parsed as markup, just
  // the word inside it would remain.
  EXPECT_NE(TextOf("KuafuTaskFollowView/kf_pillar_2/rich_battle_occupy").find(hostile),
            std::string::npos);
  EXPECT_NE(TextOf("KuafuTaskFollowView/kf_pillar_3/rich_battle_occupy")
                .find(Lang("KuafuGuildBattle", "KfGuildNot")),
            std::string::npos);
  EXPECT_EQ(TextOf("KuafuTaskFollowView/kf_pillar_1/lbl_name"), "Holy Dragon Pillar");
  const auto* bar = dynamic_cast<const ProgressSprite*>(
      FindNode("KuafuTaskFollowView/kf_pillar_1/prog_pillar_hp"));
  ASSERT_NE(bar, nullptr);
  EXPECT_DOUBLE_EQ(bar->Percent(), 25);
  // Pillar 2 was pushed with 10 hit points and a maximum of 0, the case that has to read as an
  // empty bar.
  bar = dynamic_cast<const ProgressSprite*>(
      FindNode("KuafuTaskFollowView/kf_pillar_2/prog_pillar_hp"));
  ASSERT_NE(bar, nullptr);
  EXPECT_DOUBLE_EQ(bar->Percent(), 0);
  // The hit points fill the battle's crystal of the three-a-side folder.
  EXPECT_EQ(bar->PicturePath(), ResPath::GetKf3V3("kf_jing_1"));
}

// Guilds are numbered from 1; a tap on one marks nothing.
TEST_F(KuafuGuildBattleTest, TheRankingNumbersItsGuildsAndATapMarksNone) {
  EnterScene(kHolyCity, kHolyCourt);
  // The ranking is on the second tab, so the tab is turned before the list is pushed and looked
  // up.
  Tap("KuafuTaskFollowView/toggle_kf_tab_2");
  Push(SCCrossGuildBattleSceneInfo{.rank_list = {{.guild_name = "Lotus", .score = 90, .own_num = 2},
                                                 {.guild_name = "Iron Wolves", .score = 40}}});
  Step(2);
  const Node* list = FindNode("KuafuTaskFollowView/ph_rank_list");
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(IsShown("KuafuTaskFollowView/ph_rank_list/*/\"2\""));
  Tap("KuafuTaskFollowView/ph_rank_list/*/\"Iron Wolves\"");
  // The selection picture is taken from the theme, so the check keeps its meaning if the theme's
  // picture changes.
  EXPECT_THAT(looks::PicturesUnder(*list),
              testing::Not(testing::Contains(Theme::Style("selection").picture.value)));
}

TEST_F(KuafuGuildBattleTest, ThePersonalScoreShowsItsStepItsChestAndTheStampAtTheTop) {
  EnterScene(kHolyCity, kHolyCourt);
  Tap("KuafuTaskFollowView/toggle_kf_tab_2");
  // A score of 450 lies between 400 and 600, so the line shows 450 with 600 as its goal, and the
  // stamp stays hidden until the last threshold is reached.
  Push(SCCrossGuildBattleNotifyInfo{.notify_type = 5, .param_1 = 450});
  Step(2);
  EXPECT_NE(TextOf("KuafuTaskFollowView/rich_own_score").find("600"), std::string::npos);
  EXPECT_NE(TextOf("KuafuTaskFollowView/rich_own_score").find("450"), std::string::npos);
  EXPECT_FALSE(IsShown("KuafuTaskFollowView/img_yilingwan"));
  EXPECT_TRUE(IsShown("KuafuTaskFollowView/ph_reward_cell_2/*"));
  Push(SCCrossGuildBattleNotifyInfo{.param_1 = 600});
  Step(2);
  EXPECT_TRUE(IsShown("KuafuTaskFollowView/img_yilingwan"));
}

TEST_F(KuafuGuildBattleTest, TheTimeLeftIsZeroAtOnceWhenTheEndHasPassed) {
  // The status is pushed before the city is entered, so the follow view already knows the end time
  // when it opens. The end lies 30 seconds back, and the label must show zero, not a negative
  // time.
  Push(SCActivityStatus{
      .activity_type = ACTIVITY_TYPE::KF_GUILDBATTLE,
      .status = 2,
      .next_status_switch_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) - 30});
  EnterScene(kHolyCity, kHolyCourt);
  EXPECT_EQ(TextOf("KuafuTaskFollowView/lbl_kuafu_time"), "00:00:00");
}

TEST_F(KuafuGuildBattleTest, TheTimeLeftCountsDownToTheEnd) {
  Push(SCActivityStatus{
      .activity_type = ACTIVITY_TYPE::KF_GUILDBATTLE,
      .status = 2,
      .next_status_switch_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 65});
  EnterScene(kHolyCity, kHolyCourt);
  const std::string first = TextOf("KuafuTaskFollowView/lbl_kuafu_time");
  // 65 seconds read as 00:01:05. Comparing the first five characters leaves up to five seconds for
  // entering the scene.
  EXPECT_EQ(first.substr(0, 5), "00:01");
  // Waiting 70 seconds goes past the end, which also shows that the clock stops at zero.
  Wait(70);
  EXPECT_EQ(TextOf("KuafuTaskFollowView/lbl_kuafu_time"), "00:00:00");
}

TEST_F(KuafuGuildBattleTest, FoldingTwiceTakesHalfASecondEachAndComesBack) {
  EnterScene(kHolyCity, kHolyCourt);
  Node* panel = FindNode("KuafuTaskFollowView/layout_kfbattle_taskfollow");
  ASSERT_NE(panel, nullptr);
  const Vec2 start = panel->Position();
  Tap("KuafuTaskFollowView/layout_telescopic");
  Wait(0.6);
  EXPECT_TRUE(Ctrl().FollowView().IsFolded());
  // The panel slides left by its width less the strip, and the strip left over is what the second
  // tap can still hit.
  EXPECT_FLOAT_EQ(panel->Position().x,
                  start.x - (panel->ContentSize().width - KuafuTaskFollowView::kFoldedStrip));
  Tap("KuafuTaskFollowView/layout_telescopic");
  // About halfway through the half-second slide; this wait and the next add up to 0.6 seconds,
  // enough to finish.
  Wait(0.25);
  EXPECT_LT(panel->Position().x, start.x) << "still on its way";
  Wait(0.35);
  EXPECT_FLOAT_EQ(panel->Position().x, start.x);
}

// The Water City's gate stands at 150,70 in the Holy City.
TEST_F(KuafuGuildBattleTest, TheCityListShowsCountsFoldsAndHeadsForTheCityTapped) {
  // Six tiles from the gate, which keeps the walk well inside the wait below.
  EnterScene(kHolyCity, {144, 70});
  EXPECT_EQ(TextOf("KuafuGuildBattleScenePanle/layout_scene_sheng_item/lbl_gulid_num"), "")
      << "no count has come yet";
  PushScene({}, {4, 1, 2, 6, 3, 0});
  // The Holy City takes the first count, and kf_scene_3 takes the fourth, 6, as counts start from
  // 0.
  EXPECT_EQ(TextOf("KuafuGuildBattleScenePanle/layout_scene_sheng_item/lbl_gulid_num"), "4");
  EXPECT_EQ(TextOf("KuafuGuildBattleScenePanle/kf_scene_3/lbl_gulid_num"), "6");
  Sent().Clear();
  Tap("KuafuGuildBattleScenePanle/kf_scene_3");
  // The remembered goal lies in the other city, while the role first walks to the gate in this
  // one. The transport request goes out once the gate is reached, hence the wait.
  EXPECT_EQ(GetScene().GetMoveToPosCache().Tile(), (TilePos{41, 82})) << "the city's relive point";
  ASSERT_TRUE(WaitFor([&] { return Sent().Count<CSTransportReq>() > 0; }, 20));
  EXPECT_EQ(Sent().Last<CSTransportReq>()->transport_index, 3);

  Tap("KuafuGuildBattleScenePanle/layout_open");
  Step(2);
  EXPECT_FALSE(IsShown("KuafuGuildBattleScenePanle/kf_scene_3"));
  EXPECT_FALSE(IsShown("KuafuGuildBattleScenePanle/layout_scene_sheng_item"));
  // The handle has to outlive the fold, since it is what the player taps to bring the list back.
  EXPECT_TRUE(IsShown("KuafuGuildBattleScenePanle/layout_open"));
}

TEST_F(KuafuGuildBattleTest, APillarsNameCarriesItsHolder) {
  EnterScene(kHolyCity, kHolyCourt);
  // The monster is placed before the holders arrive, so the holder must be written into the name
  // of a monster already standing there.
  Push(MonsterAt(70, {30, 105}, 1201));
  Step(2);
  PushScene({Pillar(1201, "Iron Wolves", 10, 10)});
  Monster* pillar = GetScene().GetMonstObjByMonstID(1201);
  ASSERT_NE(pillar, nullptr);
  const std::string holder = "[Iron Wolves]";
  // Searching backwards from position 0 can match at the very start alone, so this is a test for a
  // prefix.
  ASSERT_EQ(pillar->GetName().rfind(holder, 0), 0U) << pillar->GetName();
  // Using at() makes a name that ends with the bracket throw instead of reading beyond the text.
  EXPECT_NE(pillar->GetName().at(holder.size()), ' ') << "the name follows the bracket at once";
}

}  // namespace
}  // namespace corvanth
