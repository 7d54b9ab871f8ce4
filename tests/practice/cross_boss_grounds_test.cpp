#include "player/activity/activity_data.h"
#include "player/activity/activity_seams.h"
#include "protocol/activity_type.h"
#include "support/client_fixture.h"
#include "world/logic/logic_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using CrossBossGroundsTest = PracticeTest;

bool StandsIn(int scene_id) { return Scene::Instance().GetSceneId() == scene_id; }

bool IsOpen(int activity) {
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(activity);
  return status && status->status == ACTIVITY_STATUS::OPEN;
}

// Each crossing ends in the ground of the layer it asked for, and the role stays there until it
// goes home itself. The rift is open only while somebody stands in it.
TEST_F(CrossBossGroundsTest, EachCrossingEndsInItsLayersGroundAndStaysThere) {
  struct Case {
    int activity;
    int layer;
    int scene_id;
  };
  const Case cases[] = {{ACTIVITY_TYPE::KF_BOSS, 2, 1451},
                        {ACTIVITY_TYPE::KF_SHENGYU_BOSS, 3, 333},
                        {ACTIVITY_TYPE::KF_SHENYIN, 2, 1471}};
  Play("enter veteran");
  const int home = Scene::Instance().GetSceneId();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene_id);
    ActivitySeams::Instance().cross_start(c.activity, c.layer);
    ASSERT_TRUE(WaitFor([&c] { return StandsIn(c.scene_id); }, 30));
    Wait(10);
    EXPECT_TRUE(StandsIn(c.scene_id));
    LogicSeams::Instance().connect_back();
    ASSERT_TRUE(WaitFor([home] { return StandsIn(home); }, 30));
  }
  EXPECT_TRUE(WaitFor([] { return !IsOpen(ACTIVITY_TYPE::KF_BOSS); }, 5));
}

}  // namespace
}  // namespace corvanth
