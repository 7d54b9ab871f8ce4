/*
 * Drives a DrawObj through its public calls and checks the sprites, nodes, heights and stop
 * reports that come out. Each test builds its own object, fills layers with one shared role
 * picture, then moves, hides, scales or lifts it. Several tests keep a sprite or node from before
 * the change, so they also check that existing pieces follow it and not just pieces drawn later.
 */
#include "world/scene/draw_obj.h"

#include "framework/resources/res_path.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using namespace InnerLayerType;

class DrawObjTest : public ClientTest {
 protected:
  // Returns null when the layer gets no sprite, as for a body layer while the object is hidden, so
  // callers dereference the result only while the object is shown.
  static AnimateSprite* Draw(DrawObj& model, int layer, const LayerAnimOptions& options = {}) {
    return model.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, layer,
                                         ResPath::GetRoleAnimPath(1, "stand", 2), options);
  }
};

TEST_F(DrawObjTest, SortsByHeightOnTheMapWithTheMountRoundTheBody) {
  DrawObj model;
  const Node& mount = *Draw(model, Mount)->Parent();
  model.SetPos({0, 100});
  EXPECT_EQ(mount.ZOrder(), -101);
  EXPECT_EQ(Draw(model, Main)->Parent()->ZOrder(), -100);
  EXPECT_EQ(Draw(model, MountHead)->Parent()->ZOrder(), -99);

  // The offset takes effect at the next placement: the order stays -100 here, then SetPos gives
  // 20000 - 300 = 19700.
  model.SetZorderOffest(20000);
  EXPECT_EQ(model.GetLocalZOrder(), -100);
  model.SetPos({0, 300});
  EXPECT_EQ(model.GetLocalZOrder(), 19700);
  // A piece put on after the placement sorts with the object, not at plain -y.
  EXPECT_EQ(Draw(model, DestinyUp)->Parent()->ZOrder(), 19701);
}

TEST_F(DrawObjTest, KeepsOnlyRequestsWhileHidden) {
  DrawObj model;
  Draw(model, Main);
  const AnimateSprite& ring = *Draw(model, Select);
  // This node is switched off on its own account, so showing the object again must not turn it on.
  Node& switched_off = model.AttachNode(std::make_unique<Node>(), {}, GRQ_SCENE_OBJ, Name);
  switched_off.SetVisible(false);

  model.SetVisible(false);
  EXPECT_EQ(model.GetMainAnimate(), nullptr);
  // The request yields no sprite but is remembered, and its layer node exists once the object is
  // shown.
  EXPECT_EQ(Draw(model, WuqiUp), nullptr);
  EXPECT_TRUE(ring.IsShown());

  model.SetVisible(true);
  EXPECT_TRUE(model.GetMainAnimate()->IsShown());
  EXPECT_NE(model.GetLayerNode(GRQ_SCENE_OBJ, WuqiUp), nullptr);
  EXPECT_FALSE(switched_off.IsShown());

  // Unlike SetVisible, this also hides the selection ring.
  model.SetAllVisible(false);
  EXPECT_FALSE(ring.IsShown());

  // Shown whole after SetVisible took the body away, the object has its body again.
  model.SetAllVisible(true);
  model.SetVisible(false);
  model.SetAllVisible(true);
  ASSERT_NE(model.GetMainAnimate(), nullptr);
  EXPECT_TRUE(model.GetMainAnimate()->IsShown());
}

TEST_F(DrawObjTest, ReportsTheEndOfWhatItDoesNotDraw) {
  int stops = 0;
  // The callback captures the counter by reference, so the counter is declared first and outlives
  // the model.
  DrawObj model(
      [&](auto*, AnimateEventType event, int) { stops += event == AnimateEventType::Stop; });
  Draw(model, Main, {.frame_interval = 10, .loops = 1});
  model.SetVisible(false);
  Wait(0.6);
  EXPECT_EQ(stops, 1);

  Draw(model, Main, {.loops = 1});
  Wait(0.4);
  EXPECT_EQ(stops, 1);
  Wait(0.2);
  EXPECT_EQ(stops, 2);

  // The second request replaces the single loop before it ends, so that loop's stop is not
  // reported and the count stays at 2.
  Draw(model, Main, {.loops = 1});
  Draw(model, Main);
  Wait(0.6);
  EXPECT_EQ(stops, 2);
}

TEST_F(DrawObjTest, ReportsWithTheSpriteThatAHiddenLayerKeeps) {
  std::vector<const AnimateSprite*> stopped;
  DrawObj model([&](AnimateSprite* sprite, AnimateEventType event, int) {
    if (event == AnimateEventType::Stop) stopped.push_back(sprite);
  });
  const AnimateSprite* mount = Draw(model, Mount);
  model.SetVisible(false);
  Draw(model, Mount, {.report = true, .loops = 1});
  Draw(model, Main, {.loops = 1});
  Wait(0.6);
  // The second request cancelled the first report; the body has no sprite while hidden.
  EXPECT_THAT(stopped, testing::ElementsAre(nullptr));
  // With no later request to cancel it, the mount reports with the same sprite it had before
  // hiding.
  Draw(model, Mount, {.report = true, .loops = 1});
  Wait(0.6);
  EXPECT_THAT(stopped, testing::ElementsAre(nullptr, mount));
}

TEST_F(DrawObjTest, LiftsScalesAndHitsItsBody) {
  DrawObj model;
  model.SetPos({500, 500});
  const AnimateSprite& mount = *Draw(model, Mount);
  const Node& name = model.AttachNode(std::make_unique<Node>(), {}, GRQ_SCENE_OBJ, Name);
  Draw(model, Main);
  ASSERT_TRUE(WaitFor([&] { return model.IsClick({500, 550}); }));
  const float height = model.GetHeight();

  model.SetScale(2);
  model.SetHeightOffset(300);
  // The lift is added after scaling, so it is not doubled.
  EXPECT_FLOAT_EQ(model.GetHeight(), 2 * height + 300);
  EXPECT_FALSE(model.IsClick({500, 550}));
  // This is the body point hit earlier: (900 - 500 - 300) / 2 = 50 above the feet.
  EXPECT_TRUE(model.IsClick({500, 900}));
  EXPECT_EQ(mount.Position().y, 0);
  EXPECT_EQ(name.Scale().x, 1);
  model.SetScale(2, true);
  EXPECT_EQ(name.Scale().x, 2);
  // A jump lifts the mount with its rider, and a later picture keeps the lift.
  model.SetHeightOffset(300, 120);
  EXPECT_EQ(mount.Position().y, 120);
  EXPECT_EQ(Draw(model, Mount)->Position().y, 120);
  // Leaving out the second argument puts the mount back on the ground.
  model.SetHeightOffset(300);
  EXPECT_EQ(mount.Position().y, 0);

  model.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, Main, {});
  EXPECT_FALSE(model.IsClick({500, 900}));
}

// Pieces outside the object groups grow once, with their node, whether drawn before the object
// was scaled or after; a layer's own factor is kept on top.
TEST_F(DrawObjTest, APieceUnderTheWalkersGrowsOnceWithTheObject) {
  DrawObj model;
  // Multiplies both scales, so growth applied to sprite and node alike would show as 4 instead of
  // 2.
  const auto drawn_scale = [](const AnimateSprite* sprite) {
    return sprite->Scale().x * sprite->Parent()->Scale().x;
  };
  const AnimPath path = ResPath::GetRoleAnimPath(1, "stand", 2);
  const AnimateSprite* before = model.ChangeLayerResFrameAnim(GRQ_SHADOW, Shadow, path);
  model.SetScale(2);
  const AnimateSprite* after =
      model.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ - 1, Main, path, {.scale = 1.5});
  EXPECT_FLOAT_EQ(drawn_scale(before), 2);
  // The layer's own 1.5 times the object's 2.
  EXPECT_FLOAT_EQ(drawn_scale(after), 3);
  model.SetScale(3);
  EXPECT_FLOAT_EQ(drawn_scale(before), 3);
  EXPECT_FLOAT_EQ(drawn_scale(after), 4.5);
}

}  // namespace
}  // namespace corvanth
