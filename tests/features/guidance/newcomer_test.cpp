#include "base/event_bus.h"
#include "features/guidance/fake_players/robert_mgr.h"
#include "features/guidance/story/born_story.h"
#include "features/guidance/story/equip_get.h"
#include "features/guidance/tasks/task_guide.h"
#include "framework/login_event_type.h"
#include "protocol/game_enum.h"
#include "protocol/scene.h"
#include "protocol/task.h"
#include "support/scene_fixture.h"
#include "world/actors/main_role.h"
#include "world/actors/robert.h"
#include "world/scene/gather_bar.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kTown = 101;

class NewcomerTest : public SceneTest {
 protected:
  void Arrive(int level, int scene_id = kField, TilePos tile = kMeadow) {
    EnterScene(scene_id, tile);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, level);
    GlobalEventSystem::Fire(LoginEventType::LOADING_COMPLETED);
  }

  static ObjList<Robert> FakePlayers() {
    return GetScene().Objects().OfKind<Robert>(SceneObjType::Robert);
  }
};

TEST_F(NewcomerTest, TheBirthHoldsTheRoleUntilBothStepsAreOver) {
  Arrive(1);
  GatherBar::Instance().Open();
  BornStory::Instance().Start();
  Wait(1);
  // This ends the first step, whose own end comes during the second.
  Push(SCResetPost{.pos_x = kMeadow.x, .pos_y = kMeadow.y});
  Wait(2.2);
  EXPECT_FALSE(Hero().CanDoMove());
  EXPECT_FALSE(TaskGuide::Instance().IsCanGuide());
  EXPECT_FALSE(GatherBar::Instance().IsShown());
  Wait(0.5);
  EXPECT_TRUE(Hero().CanDoMove());
  EXPECT_TRUE(TaskGuide::Instance().IsCanGuide());
  EXPECT_TRUE(GatherBar::Instance().IsShown());
}

TEST_F(NewcomerTest, TheBirthEndsDespiteAChangeOfScene) {
  Arrive(2);
  BornStory::Instance().Start();
  EnterScene(kTown, {52, 42});
  EXPECT_TRUE(WaitFor([] { return !BornStory::Instance().IsInBornStory(); }, 6));
}

TEST_F(NewcomerTest, TheSwordTurnsToLightAndTheRoleTakesIt) {
  Arrive(4, kTown, {24, 71});
  SCTaskInfo handed_in;
  handed_in.reason = GameEnum::DATALIST_CHANGE_REASON_REMOVE;
  handed_in.task.task_id = 30;
  Push(handed_in);
  EXPECT_TRUE(TaskGuide::Instance().attention_holders.Any());
  ASSERT_TRUE(WaitFor([] { return Hero().GetState() == ActorState::Dance; }, 4));
  Wait(1.1);
  EXPECT_TRUE(Hero().IsStand());
  EXPECT_FALSE(EquipGet::Instance().GetNpcPlaying());
}

TEST_F(NewcomerTest, FakePlayersComeOnlyForYoungRolesAndNeverMoreThanFour) {
  Arrive(52);
  Wait(10);
  EXPECT_TRUE(FakePlayers().empty());

  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 51);
  ASSERT_TRUE(WaitFor([] { return FakePlayers().size() >= 4; }));
  for (const Robert& robert : FakePlayers()) {
    EXPECT_EQ(robert.GetVo().level, 51);
    EXPECT_FALSE(robert.GetName().empty());
  }
  EXPECT_FALSE(WaitFor([] { return FakePlayers().size() > 4; }, 10));
}

TEST_F(NewcomerTest, AFakePlayerThatVanishesOrArrivesFreesItsSlot) {
  Arrive(20);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(RobertMgr::Instance().BornRobert({50, 32}, {{44, 32}}));
  while (!FakePlayers().empty()) GetScene().DeleteClientObj((*FakePlayers().begin()).GetObjId());
  ASSERT_TRUE(RobertMgr::Instance().BornRobert({50, 32}, {{48, 32}}));
  const Handle<Robert> stroller = *FakePlayers().begin();

  EXPECT_TRUE(WaitFor([&] { return !stroller; }, 5));
  EXPECT_TRUE(WaitFor([] { return FakePlayers().size() >= 2; }));
}

}  // namespace
}  // namespace corvanth
