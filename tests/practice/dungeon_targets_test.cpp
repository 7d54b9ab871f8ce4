/*
 * Both tests enter a dungeon and check that the automatic battle's first target is the intended
 * monster, even though another stands nearer the hero. FirstTarget listens for target changes and
 * freezes the id, tile and distances at the moment of the first choice, because actors may have
 * moved by the time a test reads them. It therefore has to exist before the battle picks its
 * target.
 */
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "protocol/fuben.h"
#include "support/client_fixture.h"
#include "world/actors/main_role.h"
#include "world/actors/monster.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using DungeonTargetsTest = PracticeTest;

bool InScene(SceneType type) { return Scene::Instance().GetSceneType() == type; }

// The squared distance from the main role to the nearest monster but one.
double NearestOtherMonster(const SceneObj& except) {
  const Scene& scene = Scene::Instance();
  // With no other monster in the scene this value is returned, and PassedANearerOne is then false.
  double nearest = 1e9;
  for (const Monster& monster : scene.GetMonsterList()) {
    // Compared by address, so another monster with the same id still counts.
    if (&monster == &except) continue;
    nearest = std::min(nearest,
                       DistanceSquared(monster.GetLogicPos(), scene.GetMainRole().GetLogicPos()));
  }
  return nearest;
}

// The first monster that the automatic battle makes the target, and what stood about it then.
class FirstTarget {
 public:
  FirstTarget() {
    // The handler captures this, so the object must stay where it is while the binding lasts.
    watch_ = GlobalEventSystem::Bind(ObjectEventType::TARGET_CHANGE, [this](SceneObj* target) {
      // A nonzero id closes the record: later targets are ignored, as are null and non-monster
      // ones.
      if (monster_id_ || !target || !target->IsMonster()) return;
      monster_id_ = static_cast<Monster*>(target)->GetMonsterId();
      tile_ = target->GetLogicPos();
      distance_ = DistanceSquared(tile_, Scene::Instance().GetMainRole().GetLogicPos());
      nearest_other_ = NearestOtherMonster(*target);
    });
  }
  bool Chosen() const { return monster_id_ != 0; }
  int MonsterId() const { return monster_id_; }
  TilePos Tile() const { return tile_; }
  // Whether another monster stood nearer the role than the one chosen.
  bool PassedANearerOne() const { return nearest_other_ < distance_; }

 private:
  int monster_id_ = 0;
  TilePos tile_;
  double distance_ = 0;
  double nearest_other_ = 0;
  Token watch_;
};

TEST_F(DungeonTargetsTest, TheLairsBattleRidesPastItsGuardsToTheBoss) {
  constexpr int kFirstLairBoss = 2103;
  Play("enter veteran\nwait 3");
  // Bound before the entry request, so a target chosen as soon as the scene loads is still caught.
  FirstTarget first;
  dungeon::SendEnterFB(FIGHT_MOUNT_FB, 0);
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::FIGHT_MOUNT_FB); }, 10));
  ASSERT_TRUE(WaitFor([&] { return first.Chosen(); }, 10));
  EXPECT_EQ(first.MonsterId(), kFirstLairBoss);
  EXPECT_TRUE(first.PassedANearerOne()) << "a guard stands nearer the gate";
  SaveShot("fight_mount_targets_boss");
}

TEST_F(DungeonTargetsTest, ThePetHallsBattleFightsItsWaveBeforeTheStragglerByTheDoor) {
  constexpr TilePos kHallMiddle{55, 25};
  // A radius of ten tiles, edge excluded: (60, 33) gives 25 + 64 = 89 and passes, (61, 33) gives
  // 100 and fails.
  constexpr double kWaveReach = 100;  // Squared tiles: the wave and where it wanders.
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return FuBenPanelCtrl::Instance().Data().pet_info.Received(); }, 10));
  dungeon::SendPETFb(0);
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::PET_FB); }, 10));
  // Bound before SetGuaiJi, so the choice that follows that call is not missed.
  FirstTarget first;
  Scene::Instance().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  ASSERT_TRUE(WaitFor([&] { return first.Chosen(); }, 20));
  EXPECT_LT(DistanceSquared(first.Tile(), kHallMiddle), kWaveReach);
  EXPECT_TRUE(first.PassedANearerOne()) << "the straggler stands nearer the door";
  SaveShot("pet_fb_targets_wave");
}

}  // namespace
}  // namespace corvanth
