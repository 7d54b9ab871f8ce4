/*
 * Drives the follow list of the ancient grounds, the elite page and the feixian page through a
 * running client, and reads the result back from the nodes on screen and from the boss model. Most
 * tests enter a scene, give the client its boss records by a pushed message or straight through
 * the model, open a page by its route, tap, and compare texts. Two small readers, one for the
 * follow list's names and one for item cells, serve the fixtures built on them. The last test gets
 * its records from the practice server instead, so it waits for each state before it goes on.
 */
#include <string>
#include <vector>

#include "base/format.h"
#include "features/bosses/boss_ctrl.h"
#include "features/bosses/lobby/boss_view_index.h"
#include "features/bosses/pages/boss_side_pages.h"
#include "features/bosses/pages/feixian_boss_view.h"
#include "features/common/items/base_cell.h"
#include "features/hud/map/map_seams.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "protocol/boss.h"
#include "protocol/boss_cross.h"
#include "support/scene_fixture.h"

namespace corvanth {
namespace {

// Of the content: the outer vale (layer 0) holds the boss 3436 at level 120, 3437 at 125, and the
// elites 3431 and 3433; the inner sanctum (layer 1) the boss 3438 and the elites 3432 and 3434.
constexpr int kOuterVale = 2200;
constexpr int kSanctum = 2201;
constexpr TilePos kInside = {30, 30};
constexpr int kValeSentinel = 3431;
constexpr int kSanctumSentinel = 3432;

BossCtrl& Ctrl() { return BossCtrl::Instance(); }
BossData& Model() { return BossCtrl::Instance().Data(); }
// The fraction of a second is cut off, so a time written as Now() + 125 lies slightly less than
// 125 seconds ahead. The checks of running clocks leave out the last digit.
int64_t Now() { return static_cast<int64_t>(TimeCtrl::GetServerTime()); }

class BossEliteTest : public SceneTest {
 protected:
  // The names that the follow list shows, top to bottom.
  static std::vector<std::string> FollowNames() {
    std::vector<std::string> names;
    // No upper bound is needed: the first row that is not shown ends the walk. A hidden first row
    // gives an empty list, and a row standing after a gap would not be seen.
    for (int row = 1;; ++row) {
      const std::string path = Format("BossFollow/ph_boss_list_%d/lbl_boss_name", row);
      if (!IsShown(path)) return names;
      names.push_back(TextOf(path));
    }
  }

  // The item of a cell of a window; 0 for an empty cell, -1 where no cell stands.
  static int ItemIn(std::string_view placeholder) {
    const Node* spot = FindNode(placeholder);
    if (spot == nullptr) return -1;
    // Only direct children are looked at, and the first cell among them decides.
    for (const std::unique_ptr<Node>& child : spot->Children()) {
      if (const auto* cell = dynamic_cast<const BaseCell*>(child.get())) {
        return cell->HasData() ? cell->GetData().item_id : 0;
      }
    }
    // The placeholder stands but holds no cell. The answer is the same as for a missing
    // placeholder, while 0 always means that a cell is there.
    return -1;
  }
};

using EliteSwitchTest = BossEliteTest;

TEST_F(EliteSwitchTest, TheSwitchShowsTheLayersElitesAndThenItsBossesAgain) {
  struct Case {
    int scene_id;
    std::vector<std::string> bosses;
    std::vector<std::string> elites;
  };
  const Case cases[] = {
      // The bosses by level; the elites in sheet order, whatever their level.
      {kOuterVale,
       {"Thornback Elder Lv.120", "Mossjaw Ancient Lv.125"},
       {"Vale Sentinel Lv.120", "Vale Warhound Lv.118"}},
      {kSanctum, {"Sanctum Colossus Lv.135"}, {"Sanctum Sentinel Lv.130", "Sanctum Warden Lv.128"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene_id);
    // Each ground begins with a newly started client, so that the bosses are expected before the
    // first tap in the second ground too.
    StartClient();
    EnterScene(c.scene_id, kInside);
    ASSERT_TRUE(Ctrl().IsFollowListShown());
    EXPECT_EQ(FollowNames(), c.bosses);
    Tap("BossEliteView/btn_switch");
    EXPECT_EQ(FollowNames(), c.elites);
    Tap("BossEliteView/btn_switch");
    EXPECT_EQ(FollowNames(), c.bosses);
  }
}

TEST_F(EliteSwitchTest, ElitesAreListedOnlyInTheAncientGroundsAndEachOnce) {
  EnterScene(300, {20, 46});
  ASSERT_TRUE(Ctrl().IsFollowListShown());
  // Read before the switch is touched, as the measure for the list that must come back.
  const std::vector<std::string> world = FollowNames();
  EXPECT_TRUE(Model().GetEliteListBySceneType(SceneType::WorldBoss).empty());
  // A ground without elites shows none, and the switch's second press brings the bosses back.
  Ctrl().SetEliteMonsterList(true);
  EXPECT_TRUE(FollowNames().empty());
  Ctrl().SetEliteMonsterList(false);
  EXPECT_EQ(FollowNames(), world);

  // A sheet that names an elite twice lists it once, its first row winning.
  WriteContent("scripts/config/auto_new/worldboss_auto.json", R"({"shanggu_boss_info": [
      {"boss_id": 3431, "scene_id": 2200, "layer": 0, "type": 1, "x_pos": 5},
      {"boss_id": 3431, "scene_id": 2200, "layer": 0, "type": 1, "x_pos": 9},
      {"boss_id": 3432, "scene_id": 2201, "layer": 1, "type": 1}]})");
  // The client starts again after the sheet is written, so that the entry below works from the new
  // rows.
  StartClient();
  EnterScene(kOuterVale, kInside);
  const std::vector<BossListRow> elites = Model().GetEliteListBySceneType(SceneType::SG_BOSS);
  // Three rows come down to one: the second repeats 3431, and 3432 belongs to scene 2201. The
  // check stops the test here, since the next lines read the first element.
  ASSERT_EQ(elites.size(), 1u);
  EXPECT_EQ(elites[0].boss_id(), kValeSentinel);
  EXPECT_EQ(elites[0].row.x_pos, 5);
}

TEST_F(EliteSwitchTest, TheSanctumMarksItsBossAndTappingAnEliteWalksToItAsAMonster) {
  EnterScene(kSanctum, kInside);
  std::vector<MapMarker> markers;
  MapSeams::Instance().markers.CallAll(kSanctum, markers);
  // The sanctum has one boss and two elites, so a single marker means that the elites put none on
  // the map.
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_EQ(markers[0].label, "Sanctum Colossus lv.135");
  EXPECT_EQ(markers[0].picture, ResPath::GetMap("monster")) << "a boss wears the monster mark";

  // The switch has to come first: row 1 is the Sanctum Colossus before it and the Sanctum Sentinel
  // after it.
  Tap("BossEliteView/btn_switch");
  Tap("BossFollow/ph_boss_list_1/lbl_boss_name");
  EXPECT_EQ(GetScene().GetMoveToPosCache().target_cfg_id, kSanctumSentinel);
  EXPECT_EQ(GetScene().GetMoveToPosCache().target_obj_type, SceneObjType::Monster);
  EXPECT_EQ(Model().GetCurSelectBossID().boss_id, kSanctumSentinel);
}

// ---- The elite page ----

class ElitePageTest : public BossEliteTest {
 protected:
  // The route is followed by three steps before a test reads the page.
  void Open() {
    Play("route boss_elite_bosses");
    Step(3);
  }
};

TEST_F(ElitePageTest, EachEliteShowsItsTimeLeftOrThatItCanBeKilled) {
  EnterScene();
  // 90062 is 86400 + 3600 + 60 + 2. The 2 spare seconds give the page room to open before the
  // clock would fall to 01:00:59.
  Push(SCShangGuBossLayerInfo{
      .boss_info_list = {{.boss_id = kValeSentinel, .next_refresh_time = Now() + 90062},
                         {.boss_id = kSanctumSentinel, .status = 1}}});
  Open();
  EXPECT_EQ(TextOf("EliteBossView/lbl_elite_name_1"), "Vale Sentinel");
  EXPECT_EQ(TextOf("EliteBossView/lbl_elite_name_2"), "Sanctum Sentinel");
  // A day, an hour, a minute and a second: the day is not shown.
  EXPECT_EQ(TextOf("EliteBossView/lbl_elite_time_1").substr(0, 7), "01:01:0");
  EXPECT_EQ(TextOf("EliteBossView/lbl_elite_time_2"), Lang("Boss", "CanKill"));
  EXPECT_TRUE(IsShown("EliteBossView/img_elite_killed_1"));
  EXPECT_FALSE(IsShown("EliteBossView/img_elite_killed_2"));
  // The fourth drop place has a cell without an item, hence 0 and not -1.
  EXPECT_EQ(ItemIn("EliteBossView/ph_elite_drop_1"), 27801);
  EXPECT_EQ(ItemIn("EliteBossView/ph_elite_drop_4"), 0);

  // The count-down rewrites the times; one that reaches 0 can be killed.
  Push(SCShangGuBossLayerInfo{
      .boss_info_list = {{.boss_id = kValeSentinel, .next_refresh_time = Now() + 2}}});
  // Three seconds outlast the two given above. No further word arrives with status 1, so the page
  // itself turns the time that ran out into the word.
  Wait(3);
  EXPECT_EQ(TextOf("EliteBossView/lbl_elite_time_1"), Lang("Boss", "CanKill"));
}

TEST_F(ElitePageTest, WithoutTwoElitesAndTheirRecordsNoTimeIsWritten) {
  struct Case {
    std::vector<EliteBossRow> elites;
    std::vector<BossRefreshInfo> records;
  };
  // First one elite with its record, then two elites with a record for the first alone. In both
  // cases the elite on row 1 has its record, and its time still stays blank.
  const Case cases[] = {
      {{{.boss_id = kValeSentinel}}, {{.boss_id = kValeSentinel}}},
      {{{.boss_id = kValeSentinel}, {.boss_id = kSanctumSentinel}}, {{.boss_id = kValeSentinel}}},
  };
  for (const Case& c : cases) {
    StartClient();
    EnterScene();
    Push(SCShangGuBossLayerInfo{.boss_info_list = c.records});
    // Replaces the elites taken from the content, and has to happen before the page opens.
    Model().SetEliteBossList(c.elites);
    EXPECT_FALSE(Model().GetEliteBossInfo());
    Open();
    EXPECT_EQ(TextOf("EliteBossView/lbl_elite_time_1"), "");
  }
}

TEST_F(ElitePageTest, TheHuntFliesToTheFirstEliteToFightAMonster) {
  EnterScene();
  Open();
  Tap("EliteBossView/btn_elite_go");
  const MoveToPosCache& cache = GetScene().GetMoveToPosCache();
  EXPECT_EQ(cache.cache_reason, "fly_boss_scene");
  EXPECT_EQ(cache.target_obj_type, SceneObjType::Monster);
}

// ---- The feixian page ----

class FeixianPageTest : public BossEliteTest {
 protected:
  void OpenWith(SCFeixianBossInfo info) {
    // The record is in the model before the route opens the page, so the page finds it when it is
    // first drawn.
    Model().SetFeixianBossInfo(info);
    Play("route boss_feixian");
    Step(3);
  }
};

TEST_F(FeixianPageTest, ThePriceOfMoreBossValueFollowsThePurchasesLeft) {
  struct Case {
    int left;
    int gold;  // 0: none is left to buy.
  };
  // The price climbs as the purchases run out: 150 gold with four left, 1000 with the last one.
  for (const Case c : {Case{4, 150}, Case{1, 1000}, Case{0, 0}}) {
    SCOPED_TRACE(c.left);
    StartClient();
    EnterScene();
    OpenWith({.day_boss_val = 3,
              .left_buy_times = c.left,
              .boss_layer = 1,
              .boss_info_list = {{.boss_id = 1}}});
    Tap("FeixianBossView/btn_feixian_add");
    // With nothing left to buy, a notice takes the place of the dialog, so there is no price to
    // read.
    if (c.gold == 0) {
      EXPECT_TRUE(Shows(Lang("Common", "TodayFullBuyTimes")));
      EXPECT_FALSE(IsShown("Alert"));
      continue;
    }
    EXPECT_THAT(TextOf("Alert/rich_dialog"), ::testing::HasSubstr(Format("%d gold", c.gold)));
  }
}

TEST_F(FeixianPageTest, ASpentDayRefusesTheWayUp) {
  EnterScene();
  // Two purchases are still left, yet they do not open the way: the spent value alone decides.
  OpenWith({.day_boss_val = 0, .left_buy_times = 2});
  Tap("FeixianBossView/btn_feixian_go");
  EXPECT_TRUE(Shows(Lang("ZhuanshengEquip", "FeixianNotVal")));
  EXPECT_EQ(TextOf("FeixianBossView/lbl_feixian_val"), "0");
}

TEST_F(FeixianPageTest, AFloorShowsItsRewardsAndItsBossesTimesLeft) {
  EnterScene();
  // The entry with id 0 takes no row, so the third entry moves up to row 2 and row 3 stays hidden.
  // 125 seconds read as 02:05, and the prefix 02:0 holds until the clock falls below 02:00.
  OpenWith({.day_boss_val = 7,
            .left_buy_times = 4,
            .boss_layer = 1,
            .boss_info_list = {{.boss_id = 1, .next_flush_time = Now() + 125},
                               {.boss_id = 0, .next_flush_time = Now() + 50},
                               {.boss_id = 1}}});
  EXPECT_EQ(TextOf("FeixianBossView/lbl_feixian_val"), "7");
  EXPECT_EQ(TextOf("FeixianBossView/ph_feixian_floor_list_1/lbl_floor_name"), "Cloudfall Terrace");
  // The floor's one reward, and no cell for more.
  EXPECT_EQ(ItemIn("FeixianBossView/ph_feixian_reward_1"), 22000);
  EXPECT_EQ(ItemIn("FeixianBossView/ph_feixian_reward_2"), -1);
  // The empty place is left out.
  // A boss still to come shows its time alone; one that is up is named beside its word.
  EXPECT_EQ(TextOf("FeixianBossView/ph_feixian_boss_list_1/lbl_boss_time").substr(0, 4), "02:0");
  EXPECT_EQ(TextOf("FeixianBossView/ph_feixian_boss_list_1/lbl_boss_name"), "");
  // This entry carries no flush time, which counts as being up.
  EXPECT_EQ(TextOf("FeixianBossView/ph_feixian_boss_list_2/lbl_boss_time"),
            Lang("Boss", "HasRefresh"));
  EXPECT_EQ(TextOf("FeixianBossView/ph_feixian_boss_list_2/lbl_boss_name"), "Skyborn Sentinel");
  EXPECT_FALSE(IsShown("FeixianBossView/ph_feixian_boss_list_3"));

  // Another floor, of which the server has said nothing, lists no boss.
  Tap("FeixianBossView/ph_feixian_floor_list_2/lbl_floor_name");
  EXPECT_EQ(Ctrl().SidePages().Feixian().CurrentFloor(), 2);
  EXPECT_FALSE(IsShown("FeixianBossView/ph_feixian_boss_list_1"));
}

// ---- Against the practice server ----

using EliteGroundsAgainstServerTest = PracticeTest;

TEST_F(EliteGroundsAgainstServerTest, AFallenEliteComesBackWhereItStood) {
  Play("enter veteran");
  // The model has no record of the elite until the server has sent one, and the steps below depend
  // on it.
  ASSERT_TRUE(WaitFor([] { return Model().GetBossRefreshInfoByBossId(kValeSentinel); }, 5));
  Model().SetCurSelectBossID(BossViewIndex::SGBOSS, 1, kValeSentinel);
  boss::SendShangGuBossReq(SgReqType::ENTER, 0, kValeSentinel);
  Play("until lbl_map_name Ancient Vale");
  Play("/gm killelite:");
  // Down takes a return time and status 0 together. A record that is missing counts as not down.
  const auto down = [] {
    const BossRefreshInfo* record = Model().GetBossRefreshInfoByBossId(kValeSentinel);
    return record != nullptr && record->next_refresh_time > 0 && record->status == 0;
  };
  ASSERT_TRUE(WaitFor(down, 5));
  // The follow list starts with the bosses; after the switch the Vale Sentinel stands on row 1.
  Play("tap BossEliteView/btn_switch");
  Play("until BossFollow/ph_boss_list_1/lbl_boss_time 04:");

  // The row has just read 04 minutes and some seconds, so less than 300 seconds remain and 301
  // outlast them.
  Wait(301);
  EXPECT_FALSE(down());
  EXPECT_EQ(Model().GetBossRefreshInfoByBossId(kValeSentinel)->status, 1);
  Play("until BossFollow/ph_boss_list_1/lbl_boss_time Awake");
}

}  // namespace
}  // namespace corvanth
