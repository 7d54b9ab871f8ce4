/*
 * Pushes treasure-skill target lists into a scene with one player and three monsters, then checks
 * which targets were struck and what the data store kept. Effect requests reach the fixture
 * through a signal and are recorded in order as target ids, while the stored list and current
 * position are read back from the controller's data.
 */
#include <vector>

#include "features/growth/advance/advanced_ctrl.h"
#include "support/scene_fixture.h"
#include "world/actors/actor_services.h"

namespace corvanth {
namespace {

constexpr int kCaster = 2;
constexpr int kFirst = 50;
constexpr int kSecond = 51;
constexpr int kThird = 52;
// SetUp pushes no actor with this id, so it can play a missing target or a missing deliverer.
constexpr int kAbsent = 88;

class AdvancedSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    Push(PlayerAt(kCaster, kMeadow));
    Push(MonsterAt(kFirst, {kMeadow.x + 3, kMeadow.y}));
    Push(MonsterAt(kSecond, {kMeadow.x + 5, kMeadow.y}));
    Push(MonsterAt(kThird, {kMeadow.x + 7, kMeadow.y}));
    // Connected after the actors are pushed, so struck_ holds nothing from their arrival.
    effects_ = ActorServices::Instance().effect_requested.Connect(
        [this](const EffectRequest& request) { struck_.push_back(request.target_obj_id); });
  }

  static AdvancedData& Data() { return AdvancedCtrl::Instance().GetData(); }

  std::vector<int> struck_;
  // Declared after struck_, so it is destroyed before the vector its callback appends to.
  Token effects_;
};

// Each strike flies from the last one struck; a target that is gone ends the chain there.
TEST_F(AdvancedSceneTest, TheTreasuresStrikeLeapsDownTheListUntilATargetIsMissing) {
  Push(SCFabaoSkillTargetList{.deliver_obj_id = kCaster,
                              .target_count = 3,
                              .target_objid_list = {kFirst, kSecond, kThird}});
  EXPECT_EQ(struck_, (std::vector{kFirst, kSecond, kThird}));
  EXPECT_EQ(Data().GetFabaoSkillCurrTargetId(), 3);

  struck_.clear();
  Push(SCFabaoSkillTargetList{.deliver_obj_id = kCaster,
                              .target_count = 3,
                              .target_objid_list = {kFirst, kAbsent, kThird}});
  EXPECT_EQ(struck_, (std::vector{kFirst}));
  // The value counts strikes made and is not an object id: 1 here, 3 for the full chain.
  EXPECT_EQ(Data().GetFabaoSkillCurrTargetId(), 1);
}

TEST_F(AdvancedSceneTest, AChainOfNoCountOrFromNobodyIsKeptButNotPlayed) {
  // kFirst is present in the scene, so a missing target cannot explain the silence.
  const SCFabaoSkillTargetList quiet[] = {
      {.deliver_obj_id = kCaster, .target_count = 0, .target_objid_list = {kFirst}},
      {.deliver_obj_id = kAbsent, .target_count = 1, .target_objid_list = {kFirst}},
  };
  for (const SCFabaoSkillTargetList& message : quiet) {
    Push(message);
    EXPECT_TRUE(struck_.empty());
    EXPECT_EQ(Data().GetFabaoSkillTargetList().deliver_obj_id, message.deliver_obj_id);
  }
}

}  // namespace
}  // namespace corvanth
