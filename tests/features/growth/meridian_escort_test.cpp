#include "features/growth/meridian/meridian_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/role.h"
#include "support/scene_fixture.h"

namespace corvanth {
namespace {

class MeridianEscortTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    Push(PlayerAt(7, {kMeadow.x + 3, kMeadow.y}));
    Sent().Clear();
  }

  int Commits() { return Sent().Count<CSReqCommonOpreate>(); }
};

// Only the main role's own essence asks the server whether it may be handed in.
TEST_F(MeridianEscortTest, AStatusMarksTheRoleAndOnlyTheMainRolesAsksToHandItIn) {
  Push(SCJinghuaHusongViewChange{.obj_id = 7, .jinghua_husong_status = 3});
  ASSERT_TRUE(GetScene().GetRoleByObjId(7));
  EXPECT_EQ(GetScene().GetRoleByObjId(7)->GetVo().jinghua_husong_status, 3);
  EXPECT_EQ(Commits(), 0);
  Push(SCJinghuaHusongViewChange{.obj_id = kMainObjId, .jinghua_husong_status = 2});
  EXPECT_EQ(RoleData::Vo().jinghua_husong_status, 2);
  EXPECT_EQ(Commits(), 1);
  Push(SCJinghuaHusongViewChange{.obj_id = kMainObjId, .jinghua_husong_status = 0});
  EXPECT_EQ(RoleData::Vo().jinghua_husong_status, 0);
  EXPECT_EQ(Commits(), 1) << "handing in sends nothing more";
  Push(SCJinghuaHusongViewChange{.obj_id = 999, .jinghua_husong_status = 1});
  EXPECT_EQ(Commits(), 1) << "an object that is no role is ignored";
}

TEST_F(MeridianEscortTest, TheCommitCountersComeWithTheCommonInformation) {
  Push(SCCommonInfo{
      .info_type = SC_COMMON_INFO_TYPE::SCIT_JINGHUA_HUSONG_INFO, .param1 = 2, .param2 = 1800});
  const MeridianData& data = MeridianCtrl::Instance().GetData();
  EXPECT_EQ(data.GetCommitTimes(), 2);
  EXPECT_EQ(data.GetCommitTimeLimit(), 1800);
  EXPECT_EQ(data.GetCommitRewardPer(3), 100);
  EXPECT_EQ(data.GetCommitRewardPer(4), 50);
  EXPECT_EQ(data.GetCommitRewardPer(100000), 5) << "past the last row, the last row's share";
  EXPECT_TRUE(data.IsGatherJinghua(100000));
  EXPECT_FALSE(data.IsGatherJinghua(100001));
}

}  // namespace
}  // namespace corvanth
