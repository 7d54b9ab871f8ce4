/*
 * Plays whole stretches of the game through scripted taps and commands, then checks the outcome by
 * events, sent requests and the scene the hero is in. One fixture covers fighting and looting in
 * the fields; the other builds on it for the idle hero who is sent hunting. The same button turns
 * the battle on and off, so each tap depends on the state that the steps before it left.
 */
#include <set>

#include "protocol/fight.h"
#include "support/scene_fixture.h"
#include "world/actors/actor_events.h"
#include "world/actors/monster.h"
#include "world/scene/map_loading.h"
#include "world/scene/target_selection.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

constexpr int kPrey = 1002;

class AutoBattleJourney : public PracticeTest {
 protected:
  static Scene& GetScene() { return Scene::Instance(); }

  // Returns only once the loading screen is gone, so that taps reach the scene.
  void EnterTheFields() {
    Play("enter veteran\n/gm toscene:102 40 32\nwait 1");
    ASSERT_TRUE(WaitFor([] { return !MapLoading::Instance().IsOpen(); }));
  }
};

TEST_F(AutoBattleJourney, KillsTenMonstersAndCollectsTheirDrops) {
  EnterTheFields();
  int kills = 0;
  int drops = 0;
  Scope watch;
  // Bound before the battle starts, so no kill or drop is missed.
  watch += GlobalEventSystem::Bind(ObjectEventType::OBJ_DEAD,
                                   [&](Character* dead) { kills += dead->IsMonster(); });
  watch += GlobalEventSystem::Bind(ObjectEventType::OBJ_CREATE, [&](SceneObj* made) {
    drops += made->GetType() == SceneObjType::FallItem;
  });

  Play("tap btn_guaji");
  ASSERT_TRUE(WaitFor([&] { return kills >= 3; }));
  SaveShot("auto_battle");
  ASSERT_TRUE(WaitFor(
      [&] { return kills >= 10 && GetScene().Objects().OfKind(SceneObjType::FallItem).empty(); },
      180));

  // One request for each: none was left to rot, and none was refused and given up.
  std::set<int> picked;
  // The set drops repeats. Its size equal to the drops means each was asked for, and the same
  // number of requests means none was asked for twice.
  for (const CSPickItem& request : Sent().All<CSPickItem>()) {
    picked.insert(request.item_objid_list.begin(), request.item_objid_list.end());
  }
  EXPECT_GT(drops, 0);
  EXPECT_EQ(std::ssize(picked), drops);
  EXPECT_EQ(Sent().Count<CSPickItem>(), drops);

  Play("tap btn_guaji\nwait 3");
  EXPECT_FALSE(GetScene().GetSceneLogic().GetIsGuaiJiing());
}

TEST_F(AutoBattleJourney, AMonsterFoundByItsKindIsCastAtByItsObjectId) {
  EnterTheFields();
  const Monster* prey = SelectMinDisMonster(kPrey);
  ASSERT_NE(prey, nullptr);
  MoveToPosCache& cache = GetScene().GetMoveToPosCache();
  // The cache names only the kind of monster; finding the object and its id is left to MoveToPos.
  cache.target_obj_type = SceneObjType::Monster;
  cache.target_cfg_id = kPrey;
  GetScene().GetSceneLogic().MoveToPos(prey->GetLogicPos(), kDefaultSearchRange);
  ASSERT_EQ(Sent().Count<CSPerformSkillReq>(), 1);
  EXPECT_EQ(Sent().Last<CSPerformSkillReq>()->target_id, prey->GetObjId());
}

// The veteran, left standing in town for a minute, is sent to the hunting ground of his level.
constexpr int kTown = 101;  // As the steps below write it.
constexpr int kHuntingGround = 110;
// Five seconds over the minute, so a wait of this length surely includes the moment of departure.
constexpr double kIdleMinute = 65;

class IdleHuntingJourney : public AutoBattleJourney {
 protected:
  void EnterTheTown() {
    Play("enter veteran\nwait 2");
    ASSERT_EQ(GetScene().GetSceneId(), kTown);
  }
  static bool IsHunting() {
    return GetScene().GetSceneId() == kHuntingGround && GetScene().GetSceneLogic().GetIsGuaiJiing();
  }
};

TEST_F(IdleHuntingJourney, AStoppedBattleStaysStoppedWhereverTheHeroStands) {
  EnterTheTown();
  ASSERT_TRUE(WaitFor(IsHunting, kIdleMinute + 10));

  Play("tap btn_guaji");
  Wait(kIdleMinute);
  EXPECT_FALSE(GetScene().GetSceneLogic().GetIsGuaiJiing());
  // Back in town by command, the hero must still not count as idle, because the player stopped the
  // battle himself.
  Play("/gm toscene:101\nwait 2");
  Wait(kIdleMinute);
  EXPECT_EQ(GetScene().GetSceneId(), kTown);
  EXPECT_FALSE(GetScene().GetSceneLogic().GetIsGuaiJiing());

  // Once the battle is on again, standing about in town counts as idle once more.
  Play("tap btn_guaji");
  EXPECT_TRUE(WaitFor(IsHunting, kIdleMinute + 10));
}

TEST_F(IdleHuntingJourney, AHeroWhosePlayerWorksInAWindowStaysPut) {
  EnterTheTown();
  Play("route equipment");
  // Well past the minute, so only the open window can be holding him.
  Wait(kIdleMinute + 30);
  EXPECT_EQ(GetScene().GetSceneId(), kTown);
  EXPECT_FALSE(GetScene().GetSceneLogic().GetIsGuaiJiing());

  // The minute starts when the window closes.
  Play("key back\nwait 1");
  // With the second in the script this makes 51 seconds, too few if the count began at the
  // closing. Had it run on behind the window, he would be gone by now.
  Wait(kIdleMinute - 15);
  EXPECT_EQ(GetScene().GetSceneId(), kTown);
  EXPECT_TRUE(WaitFor(IsHunting, 30));
}

}  // namespace
}  // namespace corvanth
