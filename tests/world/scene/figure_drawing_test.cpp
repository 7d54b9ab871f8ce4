// What the figures of a scene put on the screen: every quad, in order, with its picture, corners,
// colours and texture coordinates.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <tuple>

#include "engine/graphics/canvas.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/figure.h"
#include "engine/stage/stage.h"
#include "protocol/fight.h"
#include "support/scene_fixture.h"
#include "ui/render_unit.h"
#include "world/scene/draw_obj.h"

namespace corvanth {
namespace {

constexpr TilePos kHome{30, 20};
constexpr int kTwoRiderMount = 201;
constexpr int kWings = 3;
constexpr int kHalo = 7311;
constexpr int kTreasure = 2;
constexpr int kMount = 2;
constexpr int kMagicSkill = 111;  // The Swordsman's crescent wave.

// One line for each quad: what it shows and where.
std::string Describe(const DrawList& list) {
  std::ostringstream lines;
  for (const DrawList::Shape& shape : list.shapes) {
    const Bitmap& pixels = shape.image->Pixels();
    size_t hash = std::hash<int>{}(pixels.width * 65536 + pixels.height);
    for (const Color& pixel : pixels.pixels) {
      hash = hash * 1099511628211U ^ (pixel.r | pixel.g << 8 | pixel.b << 16 | pixel.a << 24);
    }
    lines << pixels.width << 'x' << pixels.height << ' ' << std::hex << hash << std::dec;
    for (const Vertex& corner : list.Corners(shape)) {
      lines << " | " << corner.position.x << ',' << corner.position.y << ' ' << int{corner.color.r}
            << ',' << int{corner.color.g} << ',' << int{corner.color.b} << ','
            << int{corner.color.a} << ' ' << corner.uv.x << ',' << corner.uv.y;
    }
    lines << '\n';
  }
  return lines.str();
}

class FigureDrawingTest : public SceneTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    EnterScene(kField, kHome);
    Step(2);
  }

  // The figures' own render groups, drawn as the stage draws them.
  static void DrawFigures(DrawList& list, const std::function<void(Canvas&, const Node&)>& draw) {
    const Stage& stage = Stage::Instance();
    const Transform to_pixels{
        .a = stage.Density(), .d = -stage.Density(), .ty = stage.Viewport().height};
    const GameScene& scene = HandleRenderUnit().GetCoreScene();
    for (const int group : {GRQ_SHADOW, GRQ_SCENE_OBJ}) {
      const Node* node = scene.FindRenderGroup(group);
      if (!node) continue;
      Canvas canvas(list, to_pixels * scene.ToParent(), {Vec2{}, stage.Viewport().GetSize()},
                    stage.Density());
      draw(canvas, *node);
    }
  }

  static std::string Drawn() {
    DrawList list;
    DrawFigures(list, [](Canvas& canvas, const Node& group) { canvas.DrawTree(group); });
    return Describe(list);
  }

  // Drawn by the figures in one pass, and the same nodes walked one by one.
  static void ExpectDrawnAsTheirNodes(const std::string& when) {
    const std::string drawn = Drawn();
    Figure::SetPlainNodes(true);
    const std::string walked = Drawn();
    Figure::SetPlainNodes(false);
    EXPECT_EQ(drawn, walked) << when;
  }

  // The frame animations that the figures of a render group hold as their layers.
  static std::vector<AnimateSprite*> Layers(int group) {
    std::vector<AnimateSprite*> layers;
    const Node* node = HandleRenderUnit().GetCoreScene().FindRenderGroup(group);
    for (const auto& figure : node->Children()) {
      for (const auto& layer : figure->Children()) {
        if (auto* sprite = dynamic_cast<AnimateSprite*>(layer.get())) layers.push_back(sprite);
      }
    }
    return layers;
  }

  // A tile on the left edge of the screen, at the height of home.
  static TilePos LeftEdge() {
    TilePos tile = kHome;
    while (ScreenPointOf(tile).x > 0) --tile.x;
    return tile;
  }

  void Dress() {
    SCVisibleObjEnterRole owner = PlayerAt(10, {kHome.x - 4, kHome.y});
    SCVisibleObjEnterRole passenger = PlayerAt(11, {kHome.x - 4, kHome.y});
    owner.multi_mount_res_id = passenger.multi_mount_res_id = kTwoRiderMount;
    owner.multi_mount_is_owner = 1;
    owner.multi_mount_other_uid = passenger.role_id;
    passenger.multi_mount_other_uid = owner.role_id;
    SCVisibleObjEnterRole winged = PlayerAt(12, {kHome.x + 3, kHome.y + 2});
    winged.prof = 1;
    winged.wing_appeid = kWings;
    winged.appearance.fashion_guanghuan = kHalo;
    winged.fabao_appeid = kTreasure;
    SCVisibleObjEnterRole rider = PlayerAt(13, LeftEdge());
    rider.mount_appeid = kMount;
    rider.wing_appeid = kWings;
    for (const auto& role : {owner, passenger, winged, rider}) Push(role);
    Wait(1);
    Push(SCPerformSkill{.character = 12, .target = 10, .skill = kMagicSkill});
    Wait(0.3);
  }
};

// A figure draws its layers in one pass from its own place; the same nodes walked one by one, each
// placed from its parent, give the same quads to the last bit.
TEST_F(FigureDrawingTest, MountedWingedStrikingAndHalfShownFiguresDrawAsTheirNodesWould) {
  Dress();
  for (const double later : {0.0, 0.4, 1.3}) {
    Wait(later);
    const std::string drawn = Drawn();
    Figure::SetPlainNodes(true);
    const std::string walked = Drawn();
    Figure::SetPlainNodes(false);
    EXPECT_EQ(drawn, walked) << "after " << later << " s more";
    EXPECT_GT(std::count(drawn.begin(), drawn.end(), '\n'), 40);
    // A record of what was drawn, to compare one version of the drawing with another.
    if (const char* file = std::getenv("CORVANTH_FIGURE_QUADS"); file && later == 0) {
      std::ofstream(file) << drawn;
    }
  }
}

// What the figures draw follows their layers: moved, tinted, hidden, faded, scaled, turned or
// reordered by somebody else mid-way, and while their pictures run on.
TEST_F(FigureDrawingTest, LayersChangedMidWayDrawAsTheirNodesWould) {
  Dress();
  ExpectDrawnAsTheirNodes("dressed");
  std::vector<AnimateSprite*> layers = Layers(GRQ_SCENE_OBJ);
  ASSERT_GE(layers.size(), 8U);
  const std::string before = Drawn();
  layers[0]->SetPosition(layers[0]->Position() + Vec2{7, -3});
  layers[1]->SetTint({255, 120, 40});
  layers[2]->SetVisible(false);
  layers[3]->SetOpacity(70);
  layers[4]->SetScale(1.5F);
  ExpectDrawnAsTheirNodes("changed");
  EXPECT_NE(Drawn(), before);
  Wait(0.2);
  ExpectDrawnAsTheirNodes("0.2 s on");
  layers = Layers(GRQ_SCENE_OBJ);
  layers[2]->SetVisible(true);
  layers[5]->SetRotation(20);
  layers[6]->SetZOrder(-5);
  ExpectDrawnAsTheirNodes("changed again");
  Wait(0.5);
  ExpectDrawnAsTheirNodes("0.5 s on");
}

// A lifted figure takes its selection ring up with it; its shadow and magic circle stay below.
TEST(DrawObjLift, OnlyTheShadowAndTheMagicCircleStayOnTheGround) {
  using namespace InnerLayerType;
  const std::tuple<int, int, bool> kCases[] = {
      {GRQ_SHADOW, Shadow, false},     {GRQ_SCENE_OBJ, FaZhen, false},
      {GRQ_SCENE_OBJ, Select, true},   {GRQ_SCENE_OBJ, Main, true},
      {GRQ_SCENE_OBJ, Mount, true},    {GRQ_SCENE_OBJ, Name, true},
      {GRQ_SCENE_OBJ, JinDouYun, true}};
  for (const auto& [group, layer, lifted] : kCases) {
    EXPECT_EQ(DrawObj::HasHeightOffset(group, layer), lifted) << group << " " << layer;
  }
}

}  // namespace
}  // namespace corvanth
