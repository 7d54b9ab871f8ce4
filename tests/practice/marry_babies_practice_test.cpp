#include "features/social/marriage/marry_ctrl.h"
#include "protocol/marry_baby.h"
#include "protocol/scene_view.h"
#include "protocol/system.h"
#include "support/client_fixture.h"
#include "support/practice_bot.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

namespace Req = BABY_REQ_TYPE;

class MarryBabiesPracticeTest : public PracticeTest {
 protected:
  static const MarryBabyData& Babies() { return MarryData::Instance().babies; }
  static int Bless(int id) {
    const BabyGradeInfo* baby = Babies().GetBabyListInfoByType(0, id);
    return baby ? baby->bless_value : -1;
  }
};

TEST_F(MarryBabiesPracticeTest, AStepFeedsTheBabyAndTheBabyShownWalksBesideTheVeteranForAll) {
  Play("enter veteran\nwait 1");
  ASSERT_TRUE(WaitFor([] { return Bless(1) == 120; }, 5));

  MarryCtrl::SendBabyOperaReq(Req::BABY_REQ_TYPE_UPGRADE, 0, 1);
  EXPECT_TRUE(WaitFor([] { return Bless(1) == 130; }, 5)) << "one item adds 10 bless";

  // The third baby waits for the second to grow.
  MarryCtrl::SendBabyOperaReq(Req::BABY_REQ_TYPE_ACTIVE_BABY, 0, 2);
  Wait(0.5);
  EXPECT_FALSE(Babies().IsActive(0, 2));

  PracticeBot ann(Server(), "Ann");
  ann.Send(CSGMCommand{"toscene", std::to_string(Scene::Instance().GetSceneId())});
  ann.Wait(0.5);
  MarryCtrl::SendBabyOperaReq(Req::BABY_REQ_TYPE_CHANGE_BABY, 0, 1);
  ASSERT_TRUE(WaitFor([] { return Babies().UseBabyId() == 1; }, 5));
  MainRole& hero = Scene::Instance().GetMainRole();
  EXPECT_TRUE(WaitFor([&hero] { return hero.GetVo().use_baby_id == 1; }, 5));
  ann.Wait(0.2);
  bool seen = false;
  for (const SCRoleAppeChange& change : ann.All<SCRoleAppeChange>()) {
    seen |= change.obj_id == hero.GetObjId() &&
            change.appe_type == ROLE_APPE_TYPE::ROLE_APPE_TYPE_BABY && change.appe_image_id == 1;
  }
  EXPECT_TRUE(seen) << "another player sees the baby too";
}

}  // namespace
}  // namespace corvanth
