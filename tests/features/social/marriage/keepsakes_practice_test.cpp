/*
 * Enters the world as a prepared character and checks what has arrived: the couple's halo in the
 * feature data and in the scene, then the tree's grade, score and rewards around one upgrade and
 * one single draw. Each test asserts that the information was received before it reads values from
 * it.
 */
#include "features/social/marriage/couple_halo.h"
#include "features/social/marriage/fairy_tree/fairy_tree_ctrl.h"
#include "features/social/marriage/marry_ctrl.h"
#include "support/client_fixture.h"
#include "world/scene/couple_halos.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

class KeepsakesPracticeTest : public PracticeTest {};

// The veteran's wife stands beside him in the world, and their halo shines between them.
TEST_F(KeepsakesPracticeTest, AMarriedPairWearsItsHaloInTheWorld) {
  Play("enter veteran");
  Wait(3);
  const CoupleHalo& halo = MarryCtrl::Instance().Halo();
  ASSERT_TRUE(halo.info.Received());
  EXPECT_EQ(halo.GetEquipedHalo(), 1);
  EXPECT_EQ(Scene::Instance().Halos().Count(), 1);
}

TEST_F(KeepsakesPracticeTest, TheTreeFollowsTheServerThroughAStepAndADraw) {
  Play("enter veteran");
  const FairyTreeData& tree = FairyTreeCtrl::Instance().Data();
  ASSERT_TRUE(tree.info.Received());
  // The tree is held by reference and changes under the test, so grade and score are copied before
  // the taps.
  const int progress = tree.GradeVal();
  const int64_t score = tree.GetFairyTreeScoreInfo();
  Play(
      "route fairy_tree_upgrade\n"
      "tap MarryView/btn_upgrade\n"
      "wait 1\n"
      "route fairy_tree_lottery\n"
      "tap MarryView/btn_lottery_one\n"
      "tap Alert/btn_ok\n"
      "wait 1");
  EXPECT_GT(tree.GradeVal(), progress);
  // An exact difference also requires that the upgrade step leaves this score alone.
  EXPECT_EQ(tree.GetFairyTreeScoreInfo(), score - tree.GetOtherCfg().draw_once_need_score);
  EXPECT_EQ(tree.GetRewardData().size(), 1u);
}

}  // namespace
}  // namespace corvanth
