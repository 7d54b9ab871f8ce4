#include <vector>

#include "engine/nodes/animate_sprite.h"
#include "engine/stage/game_scene.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "framework/resources/res_path.h"
#include "protocol/daily_activity.h"
#include "support/scene_fixture.h"
#include "ui/render_unit.h"
#include "world/scene/game_map_helper.h"

namespace corvanth {
namespace {

constexpr int kTower = 7240;
constexpr TilePos kHall{50, 16};
// One tile inside each of the tower's three bands, and one of the first hall.
constexpr TilePos kBands[] = {{50, 25}, {20, 47}, {80, 69}};
constexpr TilePos kFloor{50, 14};
constexpr int kPurpleGate = 3330;
constexpr int kRedGate = 3331;

class TowerGatesTest : public SceneTest {
 protected:
  // The tower's tasks with all before `stage` done; none at all for 0.
  void PushStage(int stage) {
    SCSuoYaoTaFBInfo info{.fb_lv = 1};
    for (int index = 1; stage > 0 && index <= 4; ++index) {
      info.task_list.push_back({.task_index = index,
                                .param_id = 1008,
                                .param_num = index < stage ? 10 : 0,
                                .param_max = 10});
    }
    Push(info);
    Step();
  }

  static std::vector<bool> Walled() {
    std::vector<bool> walled;
    for (const TilePos tile : kBands) walled.push_back(HandleGameMapHandler().GetIsBlockZone(tile));
    return walled;
  }

  // The world points of the gates of one effect that burn.
  static std::vector<Vec2> Gates(int effect_id) {
    std::vector<Vec2> gates;
    const Node& objects = HandleRenderUnit().GetCoreScene().RenderGroup(GRQ_SCENE_OBJ);
    for (const std::unique_ptr<Node>& node : objects.Children()) {
      const auto* sprite = dynamic_cast<const AnimateSprite*>(node.get());
      if (sprite && sprite->Path() == ResPath::GetEffectAnimPath(effect_id)) {
        gates.push_back(sprite->Position());
      }
    }
    return gates;
  }
};

TEST_F(TowerGatesTest, EachStageOpensTheBandsBelowItAndPutsOutTheirGates) {
  EnterScene(kTower, kHall);
  EXPECT_EQ(Walled(), std::vector<bool>({false, false, false})) << "the map file walls nothing";
  PushStage(0);
  EXPECT_EQ(Walled(), std::vector<bool>({false, false, false})) << "no task, no walls";
  EXPECT_TRUE(Gates(kPurpleGate).empty());

  PushStage(1);
  EXPECT_EQ(Walled(), std::vector<bool>({true, true, true}));
  EXPECT_FALSE(HandleGameMapHandler().GetIsBlockZone(kFloor));
  ASSERT_EQ(Gates(kPurpleGate).size(), 12u);
  // Three of the red band's six points are empty in the table, and burn nothing.
  EXPECT_EQ(Gates(kRedGate).size(), 3u);
  EXPECT_EQ(Gates(kRedGate).front(), RenderUnit::LogicToWorldEx({42, 69}));

  PushStage(3);
  EXPECT_EQ(Walled(), std::vector<bool>({false, false, true}));
  EXPECT_TRUE(Gates(kPurpleGate).empty());
  EXPECT_EQ(Gates(kRedGate).size(), 3u);

  // A new message of the same stage moves nothing.
  PushStage(3);
  EXPECT_EQ(Gates(kRedGate).size(), 3u);

  EnterScene();
  EnterScene(kTower, kHall);
  PushStage(2);
  EXPECT_EQ(Walled(), std::vector<bool>({false, true, true})) << "a run entered again";
  EXPECT_EQ(Gates(kPurpleGate).size(), 6u);
}

TEST_F(TowerGatesTest, TheTowersRunOutsideItWallsNothingElsewhere) {
  EnterScene();
  const TilePos meadow_band{kMeadow.x, 25};
  const bool before = HandleGameMapHandler().GetIsBlockZone(meadow_band);
  PushStage(1);
  EXPECT_EQ(HandleGameMapHandler().GetIsBlockZone(meadow_band), before);
  EXPECT_TRUE(Gates(kPurpleGate).empty());
}

}  // namespace
}  // namespace corvanth
