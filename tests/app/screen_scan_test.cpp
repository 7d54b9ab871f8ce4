#include "app/script/screen_scan.h"

#include <gmock/gmock.h>

#include "app/script/node_query.h"
#include "app/script/reach_controls.h"
#include "base/format.h"
#include "engine/input/input.h"
#include "engine/stage/stage.h"
#include "support/client_fixture.h"
#include "ui/windows/view_core.h"

namespace corvanth {
namespace {

void CollectShown(Node& node, std::vector<Node*>& nodes) {
  if (!node.IsVisible()) return;
  if (!node.Name().empty()) nodes.push_back(&node);
  for (const auto& child : node.Children()) CollectShown(*child, nodes);
}

class ScreenScanTest : public PracticeTest {};

// The crawler looks at a frame once and answers every question from that look: it must find the
// nodes that a search of the tree finds, and send a finger where the input would send it, over a
// crowded window with a clipped list, under the HUD and over the scene.
TEST_F(ScreenScanTest, FindsWhatTheTreeSearchAndTheInputFind) {
  Play("enter veteran\nroute bag_view\nwait 1");
  ScreenScan scan(GetDriver());
  std::vector<Node*> nodes;
  CollectShown(Stage::Instance().GetGameScene(), nodes);
  int reachable = 0;
  for (const Node* node : nodes) {
    const std::string path = PathOf(*node);
    EXPECT_EQ(scan.Namesakes(path), FindShownNodes(path)) << path;
    const std::optional<Vec2> point = TapPointOf(*node);
    EXPECT_EQ(scan.TapPointOf(*node).has_value(), point.has_value()) << path;
    const Vec2 middle = node->BoundsOnScreen().Center();
    EXPECT_EQ(scan.NodeAt(middle), Input::Instance().NodeAt(middle)) << path;
    if (point) ++reachable;
  }
  EXPECT_GT(reachable, 50);
  // The controls that the crawler offers are those a finger reaches, each found again by its path
  // and number.
  ASSERT_NE(scan.Top(), nullptr);
  for (const Control& control : scan.ReachableIn(*scan.Top())) {
    const std::vector<Node*> namesakes = FindShownNodes(control.path);
    ASSERT_LT(control.index, static_cast<int>(namesakes.size())) << control.Text();
    EXPECT_TRUE(TapPointOf(*namesakes[control.index])) << control.Text();
  }
}

TEST_F(ScreenScanTest, LooksAgainOnceAFrameHasRun) {
  Play("enter veteran\nwait 1");
  ScreenScan scan(GetDriver());
  ASSERT_FALSE(scan.Names().contains("RoleBagView"));
  Play("route bag_view");
  EXPECT_TRUE(scan.Names().contains("RoleBagView"));
  ASSERT_NE(scan.Top(), nullptr);
  EXPECT_EQ(scan.Top()->Name(), "RoleBagView");
}

// A panel placed in a holder with no name of its own, such as the chat window's side strip, is
// offered by its holder's name and a tap there acts; and the icons of the HUD over the scene take
// the touches that a figure below them would otherwise get.
// A page that no tab of its window shows counts as a window of its own, so that the check lists
// why nothing reaches it; the scan names it while it shows, and a page of the bar not at all.
TEST_F(ScreenScanTest, NamesThePagesThatNoTabShows) {
  Play("enter veteran\nwait 1");
  const std::set<std::string> names = ScreenScan::AllWindowNames();
  EXPECT_TRUE(names.contains("RoleView"));
  EXPECT_TRUE(names.contains("RoleView.page_41")) << "the prestige ranks' page";
  EXPECT_FALSE(names.contains("RoleView.page_11")) << "the bar's first tab";
  ScreenScan scan(GetDriver());
  Play("route role_view#role_xianjie\nwait 1");
  ASSERT_NE(scan.Top(), nullptr);
  EXPECT_EQ(ScreenScan::PageOffTheBar(*scan.Top()), "RoleView.page_41");
  Play("tap RoleView/tab_group_11\nwait 1");
  ASSERT_NE(scan.Top(), nullptr);
  EXPECT_EQ(scan.Top()->Name(), "RoleView");
  EXPECT_EQ(ScreenScan::PageOffTheBar(*scan.Top()), std::nullopt);
}

TEST_F(ScreenScanTest, OffersPlacedPanelsAndKnowsWhatLiesOverTheScene) {
  Play("enter veteran\nwait 1");
  ScreenScan scan(GetDriver());
  const Node* icon = scan.ShownNode("MainuiView/btn_bag");
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(scan.IsWindowAt(icon->BoundsOnScreen().Center()));
  const Vec2 middle = Stage::Instance().GetGameScene().LocalBounds().Center();
  EXPECT_FALSE(scan.IsWindowAt(middle));

  Play("tap MainuiChat/btn_open_chat");
  ASSERT_NE(scan.Top(), nullptr);
  ASSERT_EQ(scan.Top()->Name(), "ChatWindow");
  std::set<std::string> offered;
  for (const Control& control : scan.ReachableIn(*scan.Top())) offered.insert(NameOf(control));
  EXPECT_THAT(offered, testing::IsSupersetOf({"ph_cosmetics", "ph_horn"}));
  Play("tap ChatWindow/ph_horn");
  EXPECT_TRUE(scan.Names().contains("ChatTransmitPopView"));
}

// The islands of the secret realm's map are pictures that the map itself reads a touch on: each is
// offered as a control, the red dot on an island is not, and the crawler's tap on one goes where
// the island leads.
TEST_F(ScreenScanTest, OffersThePlacesOfASurfaceThatReadsWhereATouchLands) {
  Play("enter veteran\n/gm setrolelevel:80\nwait 1\nroute mijing\nwait 1");
  ScreenScan scan(GetDriver());
  ASSERT_NE(scan.Top(), nullptr);
  ASSERT_EQ(scan.Top()->Name(), "MiJingView");
  std::set<std::string> offered;
  Control skyward;
  for (const Control& control : scan.ReachableIn(*scan.Top())) {
    offered.insert(NameOf(control));
    if (NameOf(control) == "img_map_3") skyward = control;
  }
  EXPECT_THAT(offered, testing::IsSupersetOf({"img_map_1", "img_map_2", "img_map_3"}));
  EXPECT_FALSE(offered.contains("img_map_remind_2"));
  ASSERT_FALSE(skyward.path.empty());
  const std::optional<Vec2> point = scan.TapPointOf(*scan.NodeOf(skyward));
  ASSERT_TRUE(point);
  Play(Format("tap %d %d\nwait 1", static_cast<int>(point->x), static_cast<int>(point->y)));
  EXPECT_TRUE(scan.Names().contains("FeixianBossView"));
  EXPECT_FALSE(scan.Names().contains("MiJingView"));
}

// Rows of a list and cells of a grid are one kind whatever their number; other numbers tell
// controls apart, and a door is known by a word of its own name.
TEST(ReachControlsTest, TellsKindsNamesAndDoors) {
  struct Case {
    std::string path;
    std::string kind;
    std::string name;
    bool is_door;
  };
  const Case cases[] = {
      {"V/ph_list/ph_list_3/btn_go", "V/ph_list/ph_list_#/btn_go", "btn_go", false},
      {"V/grid/cell_12", "V/grid/cell_#", "cell_#", false},
      {"V/rows/row_7/btn_buy", "V/rows/row_#/btn_buy", "btn_buy", false},
      {"V/tabbar/tab_11", "V/tabbar/tab_11", "tab_11", false},
      {"MainuiView/act_icon_3074", "MainuiView/act_icon_3074", "act_icon_3074", false},
      {"MainuiView/btn_outfb", "MainuiView/btn_outfb", "btn_outfb", true},
      {"V/layout_map/btn_tuichu", "V/layout_map/btn_tuichu", "btn_tuichu", true},
      {"V/layout_map", "V/layout_map", "layout_map", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KindOf(c.path), c.kind) << c.path;
    EXPECT_EQ(NameOf({c.path}), c.name) << c.path;
    EXPECT_EQ(IsDoor({c.path}), c.is_door) << c.path;
  }
  EXPECT_EQ(FigureOf(FigureControl(10302, "Apothecary Lin")), 10302);
  EXPECT_EQ(FigureOf({"V/figure_1"}), std::nullopt);
}

}  // namespace
}  // namespace corvanth
