#include "features/growth/mount_lines/mount_ling_chong_ctrl.h"
#include "support/scene_fixture.h"

namespace corvanth {
namespace {

constexpr int kOwner = 2;
constexpr int kTarget = 50;

class MountLinesSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    SCVisibleObjEnterRole owner = PlayerAt(kOwner, kMeadow);
    owner.soulboy_lt_id = 1;
    Push(owner);
    Push(MonsterAt(kTarget, {kMeadow.x + 4, kMeadow.y}));
  }

  static Character& Pet() { return *GetScene().GetRoleByObjId(kOwner)->GetSoulBoyObj(); }
};

// The pet takes the name of its image from the spirit pet's table.
TEST_F(MountLinesSceneTest, ARolesPetIsNamedAfterItsImage) {
  EXPECT_EQ(Pet().GetName(), MountLingChongData::GetLingChongName(1).name);
  EXPECT_EQ(Pet().GetName(), "Little Sprout");
}

// Only the first target counts; a strike from nobody in view, or at nobody, plays nothing.
TEST_F(MountLinesSceneTest, ARolesPetStrikesItsFirstTargetAndNothingElse) {
  ASSERT_NE(GetScene().GetRoleByObjId(kOwner)->GetSoulBoyObj(), nullptr);
  const SCLingChongSkillTargetList nobody[] = {
      {.deliver_obj_id = 77, .obj_id = 77, .target_objid_list = {kTarget}},
      {.deliver_obj_id = kOwner, .obj_id = kOwner, .target_objid_list = {88, kTarget}},
      {.deliver_obj_id = kOwner, .obj_id = kOwner, .target_objid_list = {}},
  };
  for (const SCLingChongSkillTargetList& message : nobody) {
    Push(message);
    EXPECT_FALSE(Pet().IsAtk());
  }
  Push(SCLingChongSkillTargetList{
      .deliver_obj_id = kOwner, .obj_id = kOwner, .target_objid_list = {kTarget, 88}});
  EXPECT_TRUE(Pet().IsAtk());
  EXPECT_EQ(Pet().GetCurAttack().target_obj_id, kTarget);
  EXPECT_EQ(Pet().GetCurAttack().target, GetScene().GetObjectByObjId(kTarget)->GetLogicPos());
}

// A request to get on or off the fight mount while the main role's mount is changing is dropped.
TEST_F(MountLinesSceneTest, TheFightMountWaitsUntilTheMountChangeIsOver) {
  Sent().Clear();
  Hero().MountAppeChange();
  ASSERT_TRUE(Hero().IsInMountChange());
  MountLingChongCtrl::SendFightGoonMount(FIGHT_MOUNT_GOON_REQ_TYPE::FIGHT_MOUNT_GOON);
  EXPECT_EQ(Sent().Count<CSFightGoonMount>(), 0);
  Wait(0.6);
  MountLingChongCtrl::SendFightGoonMount(FIGHT_MOUNT_GOON_REQ_TYPE::FIGHT_MOUNT_GOON);
  EXPECT_EQ(Sent().Count<CSFightGoonMount>(), 1);
}

}  // namespace
}  // namespace corvanth
