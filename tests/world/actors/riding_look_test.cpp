/*
 * Follows a change of look from the server's message to the picture: the message updates the
 * role's record, and from that come the mount's layer and the pose of the body. Other players and
 * the main role are both covered, and so is a jump in the saddle.
 */
#include "protocol/scene_view.h"
#include "world/actors/actor_fixture.h"
#include "world/actors/role.h"

namespace corvanth {
namespace {

using enum ROLE_APPE_TYPE;
using namespace InnerLayerType;

class RidingLookTest : public ActorTest {
 protected:
  // Gives -1 when there is no mount layer, so a missing mount cannot be taken for one standing on
  // the ground at 0.
  static float MountLift(const Role& role) {
    const Node* mount = role.GetModel().GetLayerNode(GRQ_SCENE_OBJ, Mount);
    return mount ? mount->Position().y : -1;
  }
};

TEST_F(RidingLookTest, ALookChangeSeatsAnyoneInViewAndTakesThemOffAgain) {
  Role& other = AddRole(Player(6, {35, 20}));
  Push(SCRoleAppeChange{.obj_id = 6, .appe_type = ROLE_APPE_TYPE_MOUNT, .appe_image_id = 3});
  EXPECT_EQ(other.GetVo().mount_appeid, 3);
  EXPECT_EQ(Playing(other, Mount), "mount_3_stand_1");
  EXPECT_EQ(Playing(other), "role_1_mstand_1");

  // The fight mount shows while the riding mount is away.
  Push(SCRoleAppeChange{.obj_id = 6, .appe_type = ROLE_APPE_TYPE_MOUNT, .appe_image_id = 0});
  Push(SCRoleAppeChange{.obj_id = 6, .appe_type = ROLE_APPE_TYPE_FIGHT_MOUNT, .appe_image_id = 7});
  EXPECT_EQ(Playing(other, Mount), "mount_7_stand_1");
  Push(SCRoleAppeChange{.obj_id = 6, .appe_type = ROLE_APPE_TYPE_FIGHT_MOUNT, .appe_image_id = 0});
  EXPECT_EQ(Playing(other, Mount), "");
  EXPECT_EQ(Playing(other), "role_1_stand_1");

  // Nobody of that id, or a kind we do not know, changes nothing.
  Push(SCRoleAppeChange{.obj_id = 99, .appe_type = ROLE_APPE_TYPE_MOUNT, .appe_image_id = 3});
  Push(SCRoleAppeChange{
      .obj_id = 6, .appe_type = static_cast<ROLE_APPE_TYPE>(77), .appe_image_id = 3});
  EXPECT_EQ(Playing(other, Mount), "");
}

TEST_F(RidingLookTest, TheMainRoleHearsItsOwnLookAndItsRecordKeepsIt) {
  Push(SCRoleAppeChange{
      .obj_id = kMainObjId, .appe_type = ROLE_APPE_TYPE_MOUNT, .appe_image_id = 4});
  EXPECT_EQ(RoleData::Instance().role_vo.mount_appeid, 4);
  // The main role hops into the saddle, so its picture is read only once it stands.
  ASSERT_TRUE(WaitUntilStanding(Hero()));
  EXPECT_EQ(Hero().GetMountResId(), 4);
  EXPECT_EQ(Playing(Hero(), Mount), "mount_4_stand_1");
}

TEST_F(RidingLookTest, ARiderJumpsWithItsMountAndLandsInTheSaddle) {
  Role& rider = AddRole(Player(6, {35, 20}));
  rider.SetRoleVoValue(&RoleVo::mount_appeid, 3);
  rider.StartJumpUp(1);
  // Waits until the rider is well off the ground; at a lift near 0 a mount left behind would look
  // the same.
  ASSERT_TRUE(WaitFor([&] { return rider.GetJump().jumping_height > 40; }, 2));
  EXPECT_EQ(Playing(rider, Mount), "mount_3_stand_1");
  const float lift = MountLift(rider);
  EXPECT_GT(lift, 40);
  EXPECT_FLOAT_EQ(lift, rider.GetModel().GetHightOffest());
  EXPECT_TRUE(WaitFor([&] { return !rider.IsJumping(); }, 5));
  // Exactly 0 also says that the mount is still there, since a lost one would give -1.
  EXPECT_EQ(MountLift(rider), 0);
  EXPECT_EQ(Playing(rider, Mount), "mount_3_stand_1");
}

}  // namespace
}  // namespace corvanth
