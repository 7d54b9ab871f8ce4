/*
 * Tests what the base class of scene objects does for itself, through a minimal subclass that
 * counts how often the start and stop of its body's animation reach it. Events are handed to the
 * callback directly.
 */
#include "world/actors/scene_obj.h"

#include "framework/resources/res_path.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

// The smallest object that stands in a scene, with a body and a switch for being tapped.
class Post : public SceneObj {
 public:
  Post() : SceneObj(SceneObjType::Unknown, std::make_shared<BaseVo>()) {}

  bool clickable = true;
  int starts = 0;
  int stops = 0;

  bool CanClick() const override { return clickable; }

 protected:
  void OnMainAnimateStart() override {
    // The base method is still called, so that counting takes nothing away from what the object
    // does at a start.
    ++starts;
    SceneObj::OnMainAnimateStart();
  }
  void OnMainAnimateStop() override { ++stops; }
};

using SceneObjTest = ClientTest;

TEST_F(SceneObjTest, OnlyTheBodysStartAndStopReachItAndATapNeedsItToBeClickable) {
  Post post;
  post.SetRealPos({500, 500});
  post.GetModel().ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main,
                                          ResPath::GetRoleAnimPath(1, "stand", 2), {});
  const Vec2 body{500, 550};
  // The point lies 50 above the feet. The wait is needed because the body can be hit only once its
  // image is there.
  ASSERT_TRUE(WaitFor([&] { return post.IsClick(body); }));

  // A height of 0 serves as a marker: it must survive the events that are to be ignored, and a
  // start replaces it with the model's height.
  post.SetHeight(0);
  const int starts = post.starts;
  for (AnimateEventType other : {AnimateEventType::Update, AnimateEventType::AsyncLoadFail}) {
    post.OnMainAnimateCallback(nullptr, other);
  }
  EXPECT_EQ(post.starts, starts);
  EXPECT_EQ(post.stops, 0);
  EXPECT_EQ(post.GetHeight(), 0);

  post.OnMainAnimateCallback(nullptr, AnimateEventType::Start);
  EXPECT_GT(post.GetHeight(), 0);
  EXPECT_EQ(post.GetHeight(), post.GetModel().GetHeight());
  post.OnMainAnimateCallback(nullptr, AnimateEventType::Stop);
  EXPECT_EQ(post.stops, 1);

  post.clickable = false;
  EXPECT_FALSE(post.IsClick(body)) << "on the body, but not clickable";
}

}  // namespace
}  // namespace corvanth
