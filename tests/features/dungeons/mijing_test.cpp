/*
 * Exercises the module map and the sweep list through what a player sees and sends: a test pushes
 * state or rewrites the config table, taps or scrolls, then reads texts, visibility, requests and
 * routes. Most tests run on a client with no server behind it, so module state exists there only
 * after PushState delivers it; the last two play against a practice server and check the gold and
 * counts it returns. Module types count from 0 and node names from 1, so node lookups add one. A
 * test that rewrites the table restarts the client before reading it.
 */
#include <string>
#include <vector>

#include "base/event_bus.h"
#include "base/format.h"
#include "engine/nodes/node.h"
#include "features/dungeons/mijing/mijing_ctrl.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/scene_events.h"
#include "framework/tables/scene_config.h"
#include "player/activity/activity_data.h"
#include "player/activity/activity_seams.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "protocol/mijing.h"
#include "support/client_fixture.h"
#include "support/expected_log.h"
#include "ui/widgets/button.h"
#include "ui/widgets/scroll_view.h"

namespace corvanth {
namespace {

// Module types, as the table numbers them; the map's pictures count from 1.
constexpr int kCaverns = 0;
constexpr int kHolyCity = 1;
constexpr int kFarm = 3;
constexpr int kAltar = 5;
constexpr int kGrove = 6;
constexpr int kPavilion = 7;
// Points per tile along each side. It scales both a cell of the click mask and a row's target
// tile: column 11 spans 330 to 360, so 11.5 * 30 = 345 is its middle.
constexpr int kTileSize = 30;

// Each test begins with the feature forced open and the role at level 400, so neither refuses a
// tap unless the test lowers the level itself.
class MiJingTest : public ClientTest {
 protected:
  void SetUp() override {
    StartClient();
    // Comes after StartClient; a test that restarts the client and then opens the map has to
    // repeat this step and the level.
    FunOpen::Instance().ForceOpenFunByName(GuideModuleName::MiJing);
    SetLevel(400);
  }

  static void SetLevel(int level) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, level);
  }

  // Every module with its entries left; `swept` modules have been swept once today.
  void PushState(int entries_left, std::vector<int> swept = {}) {
    SCMijingSweepInfo info;
    // Entries go in for types 0 to 7 without a gap, so an entry's index equals its module type. A
    // swept module keeps entries_left as given: PushState(1, {kGrove}) leaves the grove one entry
    // and one sweep.
    for (int k = 0; k <= kPavilion; ++k) {
      const bool done = std::find(swept.begin(), swept.end(), k) != swept.end();
      info.sweep_info_list.push_back(
          {.module_type = k, .day_left_count = entries_left, .day_sweep_count = done ? 1 : 0});
    }
    Push(info);
  }

  void OpenMap() {
    MiJingCtrl::Instance().Open();
    Wait(0.5);
  }

  // Needs an open map, since the node is dereferenced directly; a node of another type makes the
  // reference cast throw.
  static ScrollView& MapScroll() {
    return dynamic_cast<ScrollView&>(*FindNode("MiJingView/scroll_mapview_3"));
  }

  // Taps a point of the map picture, given in its own points; the map scrolls to show it.
  void TapMap(Vec2 local) {
    Node* map = FindNode("MiJingView/layout_map_view");
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_NE(map, nullptr);
    // Points left of 900 are shown from the map's left edge, the others from its far end.
    MapScroll().JumpTo(local.x < 900 ? 0 : MapScroll().MaxOffset());
    // The jump and this step must precede the conversion, because the screen position of a map
    // point depends on the scroll offset.
    Step();
    const Vec2 screen = map->ConvertToScreen(local);
    Play(Format("tap %d %d", static_cast<int>(screen.x), static_cast<int>(screen.y)));
    Wait(0.2);
  }

  // The centre of module k's island, in the map's points.
  static Vec2 IslandCentre(int module_type) {
    // Falls back to a search below the map node when the island is not found directly, which lets
    // a test aim at an island that is hidden for the role's level.
    const Node* island = FindNode(Format("MiJingView/img_map_%d", module_type + 1));
    if (island == nullptr) island = FindHidden(module_type);
    return island->BoundsInParent().Center();
  }

  static const Node* FindHidden(int module_type) {
    const Node* map = FindNode("MiJingView/layout_map_view");
    return map->FindByName(Format("img_map_%d", module_type + 1));
  }

  static std::string StatusOf(int module_type) {
    return TextOf(Format("MiJingView/rich_open_time_%d", module_type + 1));
  }

  // Counts the map's reminder as a whole: the tests expect 1 while eight modules have three
  // entries each, and 0 with none left.
  static int RemindCount() { return Remind::Instance().GetRemindVo(RemindId::mijing_map)->num; }
};

// State is pushed while the map is already open, so the texts and the dot must refresh without a
// reopening.
TEST_F(MiJingTest, EachModuleShowsItsStatusLineAndRedDot) {
  OpenMap();
  // Before the server speaks, nothing is known of any module, and an empty line is hidden.
  EXPECT_FALSE(IsShown("MiJingView/rich_open_time_2"));
  EXPECT_EQ(RemindCount(), 0);
  struct Case {
    int entries_left;
    std::string holy_city;
    bool dot;
  };
  // Entries go from three to none, so the second pass proves that a dot already shown is taken
  // away again.
  const Case cases[] = {{3, "Entries left: 3", true}, {0, "Entries left: 0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries_left);
    PushState(c.entries_left);
    EXPECT_EQ(StatusOf(kHolyCity), c.holy_city);
    EXPECT_EQ(IsShown("MiJingView/img_map_remind_2"), c.dot);
    EXPECT_EQ(RemindCount(), c.dot ? 1 : 0);
  }
  // The last case left every module at zero entries, so the farm's line does not come from the
  // count, and the caverns show no line at all.
  EXPECT_EQ(StatusOf(kFarm), "Open: All day");
  EXPECT_FALSE(IsShown("MiJingView/rich_open_time_1"));
  EXPECT_EQ(TextOf("MiJingView/lbl_map_name_1"), "Treasure Caverns");
  EXPECT_EQ(TextOf("MiJingView/lbl_tejie_num"), "0/8");
}

TEST_F(MiJingTest, TheMapNamesEveryPlaceOfTheTable) {
  OpenMap();
  // Used here as a plain read of the parsed rows, whatever its name suggests.
  const std::vector<MiJingSweepRow>& rows = MiJingCtrl::Instance().Data().SetMijingSweepCfg();
  // Stops the test before rows[1] is indexed below if the table is short.
  ASSERT_EQ(rows.size(), 8U);
  for (const MiJingSweepRow& row : rows) {
    EXPECT_EQ(TextOf(Format("MiJingView/lbl_map_name_%d", row.module_type + 1)), row.module_name);
  }
  // The holy city's row leaves out its key and name, and takes both from the default row.
  EXPECT_EQ(rows[1].module_type, kHolyCity);
  EXPECT_EQ(TextOf("MiJingView/lbl_map_name_2"), "Holy City Defence");
}

// The wonderland and the grove fly the role into grounds the game ships, onto their ground rather
// than the corner tile.
TEST_F(MiJingTest, TheFlyingModulesLeadToGroundsTheGameShips) {
  // Counted so that the test cannot pass by finding no flying row and checking nothing.
  int flying = 0;
  for (const MiJingSweepRow& row : MiJingCtrl::Instance().Data().SetMijingSweepCfg()) {
    if (row.caozuo_type != MiJingCaoZuo::kFlyToScene) continue;
    SCOPED_TRACE(row.module_name);
    ++flying;
    const std::shared_ptr<const SceneConfig> scene = GetSceneConfig(row.scene_id);
    ASSERT_NE(scene, nullptr);
    EXPECT_GT(row.posi_x, 0);
    EXPECT_GT(row.posi_y, 0);
    // The row holds tiles while the scene's size is in points, hence the factor: tile 10 begins at
    // 300, so the scene must be wider than 300.
    EXPECT_LT(row.posi_x * kTileSize, scene->width);
    EXPECT_LT(row.posi_y * kTileSize, scene->height);
  }
  EXPECT_EQ(flying, 2);
}

// A window may be known by its module's name or by the route that a feature registers for it.
TEST_F(MiJingTest, ARowThatOpensNoKnownWindowIsLeftOut) {
  WriteContent("scripts/config/auto_new/mijingcfg_auto.json", R"({
    "sweep_cfg": [{"module_type": 0, "open_panel_name": "boss#boss_dabao"},
                  {"module_type": 1, "open_panel_name": "boss_feixian"},
                  {"module_type": 2, "open_panel_name": "boss#boss_nowhere"},
                  {"module_type": 3, "open_panel_name": "nowhere"}],
    "map_info_cfg": [{"map_height": 1, "map_width": 1, "map_mask": ["0"]}]})");
  StartClient();
  // Declared before the rows are first asked for, so the messages logged while reading them fall
  // within the lifetime of both expectations.
  const ExpectedLog tab("\"boss#boss_nowhere\" opens no known window");
  const ExpectedLog window("\"nowhere\" opens no known window");
  const std::vector<MiJingSweepRow>& rows = MiJingCtrl::Instance().Data().SetMijingSweepCfg();
  // Rows 0 and 1 survive, one by module and tab, the other by a registered route. Row 2 names a
  // known module with an unknown tab, and row 3 nothing known.
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[1].OpenPanelName(), "boss_feixian");
}

TEST_F(MiJingTest, AModuleAboveTheRolesLevelShowsItsLevelAndRefusesATap) {
  SetLevel(60);
  // Two entries are left everywhere, so the missing dot on the holy city comes from the level and
  // not from an empty count.
  PushState(2);
  OpenMap();
  // The caverns open at 55, the holy city at 65.
  EXPECT_TRUE(IsShown("MiJingView/img_map_1"));
  EXPECT_FALSE(IsShown("MiJingView/img_map_2"));
  EXPECT_EQ(StatusOf(kHolyCity), "65+ level to enter");
  EXPECT_FALSE(IsShown("MiJingView/img_map_remind_2"));
  EXPECT_EQ(RemindCount(), 0);
  // The override records a call instead of opening a window, so an empty list proves the tap was
  // stopped before routing.
  std::vector<std::string> routed;
  const Token route = FunOpen::Instance().OverrideRoute(
      "manytowerfb", [&routed](std::optional<int>, const RouteParams&) { routed.push_back("x"); });
  // The island's picture is hidden at this level, so its centre comes from FindHidden, and the tap
  // must still be answered with the refusal.
  TapMap(IslandCentre(kHolyCity));
  EXPECT_TRUE(Shows("Your level is too low for this realm."));
  EXPECT_TRUE(routed.empty());
  EXPECT_TRUE(IsShown("MiJingView"));
}

TEST_F(MiJingTest, ATapOnAnIslandOpensItsWindowAndClosesTheMap) {
  struct Case {
    int module_type;
    std::string module;
    std::optional<int> tab;
  };
  // A row that names only a window passes no tab; one of the form module#tab passes that tab's
  // index.
  const Case cases[] = {
      {kHolyCity, "manytowerfb", std::nullopt},
      {kCaverns, std::string(GuideModuleName::Boss), TabIndex::TabOf(TabIndex::boss_dabao)},
      {kAltar, std::string(GuideModuleName::FuBenPanel), TabIndex::TabOf(TabIndex::fubenpanel_exp)},
      {kPavilion, std::string(GuideModuleName::FuBenPanel),
       TabIndex::TabOf(TabIndex::fubenpanel_welkin)}};
  PushState(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    std::vector<std::optional<int>> opened;
    // Declared inside the loop so each pass has its own override and list; the altar and the
    // pavilion go to the same module and differ only in the tab.
    const Token route = FunOpen::Instance().OverrideRoute(
        c.module, [&opened](std::optional<int> tab, const RouteParams&) { opened.push_back(tab); });
    // Reopened in each pass, because a successful tap closes the map.
    OpenMap();
    TapMap(IslandCentre(c.module_type));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), c.tab);
    EXPECT_FALSE(IsShown("MiJingView"));
  }
}

TEST_F(MiJingTest, ATapOnTheSeaOrBesideAnIslandsShoreIsAMiss) {
  PushState(1);
  OpenMap();
  std::vector<int> opened;
  const Token route = FunOpen::Instance().OverrideRoute(
      "manytowerfb", [&opened](std::optional<int>, const RouteParams&) { opened.push_back(1); });
  const Node* island = FindNode("MiJingView/img_map_2");
  ASSERT_NE(island, nullptr);
  // Both taps are placed relative to the picture's box, so the test follows the layout if the
  // island moves.
  const Rect box = island->BoundsInParent();
  // The corner of the island's picture is sky, though it lies in the picture's box.
  TapMap({box.x + 4, box.y + 4});
  // Forty points is more than one 30-point tile, so this tap falls in a different mask column from
  // the picture's left edge.
  TapMap({box.x - 40, box.y + box.height / 2});
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(IsShown("MiJingView"));
}

TEST_F(MiJingTest, TheForbiddenGroveIsRefusedOnceSweptToday) {
  OpenMap();
  // The grove still has one entry left here, so the refusal can only come from today's sweep
  // count.
  PushState(1, {kGrove});
  TapMap(IslandCentre(kGrove));
  EXPECT_TRUE(Shows("You have swept the Forbidden Grove today; it stays sealed until tomorrow."));
  EXPECT_TRUE(IsShown("MiJingView"));
}

TEST_F(MiJingTest, TheCrossServerFarmHopsOnlyWhileItsActivityIsOpen) {
  std::vector<int> hops;
  // Records the activity type of a hop in place of changing servers.
  const Token cross = ActivitySeams::Instance().cross_start.Override(
      [&hops](int type, int) { hops.push_back(type); });
  OpenMap();
  // No sweep state has been pushed: the farm is judged by its activity alone.
  TapMap(IslandCentre(kFarm));
  EXPECT_TRUE(Shows("That activity is not open now."));
  EXPECT_TRUE(hops.empty());
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::KF_FUNNY_FARM, ACTIVITY_STATUS::OPEN);
  TapMap(IslandCentre(kFarm));
  // Exactly one hop in total, so the refused first tap added none.
  EXPECT_EQ(hops, std::vector<int>{ACTIVITY_TYPE::KF_FUNNY_FARM});
  EXPECT_FALSE(IsShown("MiJingView"));
}

TEST_F(MiJingTest, TheStateIsAskedForWhenTheWorldIsReadyAndAtEveryOpening) {
  // Drops whatever was sent during the start, so the count below covers only this test's steps.
  Sent().Clear();
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
  OpenMap();
  // Closes the map, so that the next OpenMap is a second opening and not a call on an open window.
  Play("key back");
  Wait(0.5);
  OpenMap();
  const auto requests = Sent().All<CSMijingSweepReq>();
  // One request for the world being ready and one for each of the two openings.
  ASSERT_EQ(requests.size(), 3u);
  for (const CSMijingSweepReq& request : requests) {
    EXPECT_EQ(request.opera_type, MIJING_OPERA_TYPE_ALL_INFO);
    EXPECT_EQ(request.module_type, 0);
    EXPECT_EQ(request.is_all, 0);
  }
}

TEST_F(MiJingTest, TheRightArrowShowsOnlyAtTheMapsLeftEdgeAndGlidesToTheEnd) {
  OpenMap();
  EXPECT_TRUE(IsShown("MiJingView/btn_map_right"));
  // Any offset tried away from the edge hides the arrow; the jump back to 0 must then bring it
  // back.
  MapScroll().JumpTo(120);
  Step();
  EXPECT_FALSE(IsShown("MiJingView/btn_map_right"));
  MapScroll().JumpTo(0);
  Step();
  ASSERT_TRUE(IsShown("MiJingView/btn_map_right"));
  Tap("MiJingView/btn_map_right");
  // Caught in mid-glide: an instant jump to the end would fail the upper bound here, and 0.5
  // seconds later the offset must have reached the end.
  Wait(0.2);
  EXPECT_GT(MapScroll().Offset(), 0);
  EXPECT_LT(MapScroll().Offset(), MapScroll().MaxOffset());
  Wait(0.5);
  EXPECT_FLOAT_EQ(MapScroll().Offset(), MapScroll().MaxOffset());
}

// A mask 12 cells wide and 3 high, whose one marked cell lies inside the holy city's picture.
constexpr std::string_view kSmallMask = R"({
  "sweep_cfg": [{"module_type": 1, "module_name": "Holy City Defence", "open_level": 65,
                 "limit_level": 95, "info_type": 6, "caozuo_type": 0,
                 "open_panel_name": "manytowerfb", "tips_mode": 2, "is_sweep": 1,
                 "sweep_need_goldbind": 100, "sweep_buy_count": 1}],
  "map_info_cfg": [{"map_height": 3, "map_width": 12,
                    "map_mask": ["000000000006", "000000000000", "000000000000"]}]
})";

TEST_F(MiJingTest, TheMaskIsReadOnlyWithinItsBoundsAndItsZerosAreMisses) {
  WriteContent("scripts/config/auto_new/mijingcfg_auto.json", kSmallMask);
  StartClient();
  // The restart above undid the fixture's setup, so the feature and the level are set again.
  FunOpen::Instance().ForceOpenFunByName(GuideModuleName::MiJing);
  SetLevel(400);
  const MiJingData& data = MiJingCtrl::Instance().Data();
  struct Case {
    TilePos tile;
    int value;
  };
  const Case cases[] = {{{11, 2}, 6}, {{10, 2}, 0}, {{12, 2}, 0}, {{11, 3}, 0},
                        {{-1, 0}, 0}, {{0, -1}, 0}, {{95, 36}, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(data.GetPointInfoByLogicPos(c.tile), c.value) << c.tile.x << "," << c.tile.y;
  }
  std::vector<int> opened;
  const Token route = FunOpen::Instance().OverrideRoute(
      "manytowerfb", [&opened](std::optional<int>, const RouteParams&) { opened.push_back(1); });
  OpenMap();
  // The island's middle lies beyond the mask: a miss. Its one marked cell is a hit.
  TapMap(IslandCentre(kHolyCity));
  EXPECT_TRUE(opened.empty());
  // Lands at (345, 75), which divided by 30 is tile (11, 2), the marked cell.
  TapMap({11.5F * kTileSize, 2.5F * kTileSize});
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(MiJingTest, AMaskThatDoesNotFitItsSizeFindsNoModuleAnywhere) {
  // Each would put the holy city's value at (1, 0) if it were read as it stands.
  const std::string masks[] = {R"(["066", "06"])", R"(["066", "06x"])", R"(["066"])"};
  for (const std::string& mask : masks) {
    SCOPED_TRACE(mask);
    WriteContent(
        "scripts/config/auto_new/mijingcfg_auto.json",
        Format(R"({"map_info_cfg": [{"map_height": 2, "map_width": 3, "map_mask": %s}]})", mask));
    StartClient();
    const ExpectedLog refused("the click mask is not 2 lines of 3 digits");
    EXPECT_EQ(MiJingCtrl::Instance().Data().GetPointInfoByLogicPos({1, 0}), 0);
    // Row 1 is the first line, "066", which is well formed in each mask; it still reads 0 because
    // one bad line rejects the whole mask.
    EXPECT_EQ(MiJingCtrl::Instance().Data().GetPointInfoByLogicPos({1, 1}), 0);
  }
}

// The text is cut into pieces of the given width, at most height of them, and the zeros inside
// each piece are removed, so a kept line may end up shorter than the width.
TEST_F(MiJingTest, AMaskTextClosesUpItsZerosAndDropsLinesThatAreMostlyEmpty) {
  struct Case {
    std::string digits;
    int height;
    int width;
    MiJingMask mask;
  };
  const std::string ten_zeros(10, '0');
  const std::string eleven_zeros(11, '0');
  // In the first case, width 12 cuts the text into "12" with ten zeros, "3" with eleven and "45"
  // with ten. The middle piece is dropped, which leaves two lines although the height is 3.
  const Case cases[] = {
      // Ten zeros keep a line, eleven drop it, and the next line takes its place.
      {"12" + ten_zeros + "3" + eleven_zeros + "45" + ten_zeros, 3, 12, {{1, 2}, {4, 5}}},
      // A text shorter than the mask ends it; a missing size makes none.
      {"7" + ten_zeros, 3, 11, {{7}}},
      {"123", 0, 3, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MiJingData::MapInfoTransformation(c.digits, c.height, c.width), c.mask) << c.digits;
  }
}

TEST_F(MiJingTest, TheSweepListShowsTheSweepableModulesAndWhichMayBeSwept) {
  SetLevel(100);
  PushState(1, {kCaverns});
  MiJingCtrl::Instance().SaoDangOpen();
  Wait(0.5);
  struct Case {
    int row;
    std::string name;
    std::string today;
    bool enabled;  // Level 100 sweeps up to limit level 100, once a day.
  };
  // Row numbers are module types plus one. The caverns are disabled by today's sweep alone; the
  // wonderland and the grove have not been swept and are disabled by their level limit.
  const Case cases[] = {{1, "Treasure Caverns", "Swept", false},
                        {2, "Holy City Defence", "Not swept", true},
                        {3, "Skyward Bosses", "Not swept", true},
                        {5, "Treasure Wonderland", "Not swept", false},
                        {7, "Forbidden Grove", "Not swept", false}};
  for (const Case& c : cases) {
    const std::string row = Format("MiJingSaoDangView/ph_saodang_list_%d/", c.row);
    EXPECT_EQ(TextOf(row + "lbl_act_name"), c.name);
    EXPECT_EQ(TextOf(row + "lbl_act_num"), c.today);
    const auto* button = dynamic_cast<PushButton*>(FindNode(row + "btn_saodang"));
    ASSERT_NE(button, nullptr) << c.name;
    EXPECT_EQ(button->IsEnabled(), c.enabled) << c.name;
  }
  // The sky pavilion is never swept.
  EXPECT_FALSE(IsShown("MiJingSaoDangView/ph_saodang_list_8"));
  EXPECT_EQ(TextOf("MiJingSaoDangView/ph_saodang_list_2/lbl_spend"), "100 bound gold");
}

TEST_F(MiJingTest, DontAskAgainInOneRowSweepsEveryRowAtOnceUntilTheListIsReleased) {
  PushState(1);
  MiJingCtrl::Instance().SaoDangOpen();
  Wait(0.5);
  Sent().Clear();
  Tap("MiJingSaoDangView/ph_saodang_list_2/btn_saodang");
  Wait(0.5);
  // The first tap only raises the question; the request goes out once it is confirmed.
  EXPECT_TRUE(Sent().All<CSMijingSweepReq>().empty());
  Tap("Alert/check_dont_ask");
  Tap("Alert/btn_ok");
  Wait(0.2);
  Tap("MiJingSaoDangView/ph_saodang_list_3/btn_saodang");
  Wait(0.5);
  // The choice made for row 2 holds for row 3 as well, so its tap sends at once.
  EXPECT_FALSE(IsShown("Alert"));
  const auto sweeps = Sent().All<CSMijingSweepReq>();
  ASSERT_EQ(sweeps.size(), 2u);
  EXPECT_EQ(sweeps[0].module_type, kHolyCity);
  EXPECT_EQ(sweeps[1].module_type, 2);
  for (const CSMijingSweepReq& sweep : sweeps) {
    EXPECT_EQ(sweep.opera_type, MIJING_OPERA_TYPE_SWEEP);
    EXPECT_EQ(sweep.is_all, 0);
  }
  // Released, the list asks again.
  Play("key back");
  // Closing alone does not drop the choice; the long wait lets the closed list be released, and
  // the choice goes with it.
  Wait(61);
  MiJingCtrl::Instance().SaoDangOpen();
  Wait(0.5);
  Tap("MiJingSaoDangView/ph_saodang_list_4/btn_saodang");
  Wait(0.5);
  EXPECT_TRUE(IsShown("Alert"));
}

TEST_F(MiJingTest, SweepingEveryModuleAsksEachTime) {
  PushState(1);
  MiJingCtrl::Instance().SaoDangOpen();
  Wait(0.5);
  Sent().Clear();
  for (int time = 0; time < 2; ++time) {
    Tap("MiJingSaoDangView/btn_one_saodang");
    Wait(0.5);
    ASSERT_TRUE(IsShown("Alert"));
    // Without the box there is no way to silence the question, and a second pass of the loop must
    // ask again.
    EXPECT_FALSE(IsShown("Alert/check_dont_ask"));
    Tap("Alert/btn_ok");
    Wait(0.2);
  }
  const auto sweeps = Sent().All<CSMijingSweepReq>();
  ASSERT_EQ(sweeps.size(), 2u);
  EXPECT_EQ(sweeps.back().opera_type, MIJING_OPERA_TYPE_SWEEP);
  // With is_all set, module_type is sent as 0 and does not mean the caverns.
  EXPECT_EQ(sweeps.back().module_type, 0);
  EXPECT_EQ(sweeps.back().is_all, 1);
}

using MiJingAgainstServerTest = PracticeTest;

// Built on the practice fixture and not on MiJingTest, so it logs in by script and gets its state
// from the server instead of PushState.
TEST_F(MiJingAgainstServerTest, ASweepTakesBoundGoldOnceADayAndSweepingAllTakesTheRest) {
  Play("enter veteran\nwait 2");
  const MiJingData& data = MiJingCtrl::Instance().Data();
  const auto bound_gold = [] { return RoleData::Instance().GetRoleInfo().bind_gold; };
  const auto swept = [&data](int type) {
    // Gives -1 for a module with no entry, which keeps missing state distinct from a module not
    // yet swept.
    const MijingSweepInfo* entry = data.GetMijingSweepInfoByType(type);
    return entry != nullptr ? entry->day_sweep_count : -1;
  };
  // Checked first, because the entries looked up below are dereferenced without a further test.
  ASSERT_TRUE(data.info.Received());
  const int64_t before = bound_gold();
  const int altar_left = data.GetMijingSweepInfoByIndex(kAltar)->day_left_count;
  // The second argument is the sweep-all flag; with 0, only the named module is swept.
  MiJingCtrl::SendMijingSweep(kAltar, 0);
  ASSERT_TRUE(WaitFor([&] { return swept(kAltar) == 1; }, 5));
  EXPECT_EQ(bound_gold(), before - 100);
  EXPECT_EQ(data.GetMijingSweepInfoByIndex(kAltar)->day_left_count, altar_left - 1);
  // Once a day: the second is refused and costs nothing.
  MiJingCtrl::SendMijingSweep(kAltar, 0);
  // A refusal changes nothing that could be waited for, so a fixed second gives the server time to
  // act wrongly.
  Wait(1);
  EXPECT_EQ(swept(kAltar), 1);
  EXPECT_EQ(bound_gold(), before - 100);
  // The rest that the veteran may sweep: the caverns were swept already and the pavilion never is.
  MiJingCtrl::SendMijingSweep(0, 1);
  // The grove is the highest sweepable type, and its count is taken as the sign that the whole
  // batch has arrived.
  ASSERT_TRUE(WaitFor([&] { return swept(kGrove) == 1; }, 5));
  // The altar's 100 is already paid. Of eight modules, leaving out the altar, the caverns and the
  // pavilion leaves five at 100 each, so 600 in all.
  EXPECT_EQ(bound_gold(), before - 100 - 5 * 100);
  EXPECT_EQ(swept(kPavilion), 0);
}

TEST_F(MiJingAgainstServerTest, ASweepIsRefusedWhenTheBoundGoldIsShort) {
  // A new hero has 50 bound gold and no gold; a sweep of the holy city costs 100.
  Play("enter newcomer\n/gm setrolelevel:120\nwait 2");
  const MiJingData& data = MiJingCtrl::Instance().Data();
  const auto bound_gold = [] { return RoleData::Instance().GetRoleInfo().bind_gold; };
  // Pins the starting gold, so that a richer hero stops the test here instead of paying for the
  // sweep. Level 120 is above the holy city's entry level of 65, which leaves the price as the
  // obstacle.
  ASSERT_EQ(bound_gold(), 50);
  MiJingCtrl::SendMijingSweep(kHolyCity, 0);
  Wait(1);
  EXPECT_EQ(bound_gold(), 50);
  // Checked along with the gold, since a sweep granted for free would leave the gold at 50 too.
  EXPECT_EQ(data.GetMijingSweepInfoByType(kHolyCity)->day_sweep_count, 0);
}

}  // namespace
}  // namespace corvanth
