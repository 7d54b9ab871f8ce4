#include "features/growth/meridian/meridian_commit_view.h"
#include "features/growth/meridian/meridian_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/role.h"
#include "support/scene_fixture.h"
#include "world/logic/logic_seams.h"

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

// Carried essence is an errand on the task list that leads to the keeper; the keeper's panel
// tells what the commit pays and hands the essence in, and closes once the role carries none.
TEST_F(MeridianEscortTest, CarriedEssenceLeadsToTheKeeperWhosePanelHandsItIn) {
  Push(SCCommonInfo{
      .info_type = SC_COMMON_INFO_TYPE::SCIT_JINGHUA_HUSONG_INFO, .param1 = 3, .param2 = 1800});
  EXPECT_FALSE(Shows("Essence Escort")) << "nothing carried, no errand";
  Push(SCJinghuaHusongViewChange{.obj_id = kMainObjId, .jinghua_husong_status = 1});
  ASSERT_TRUE(WaitFor([] { return Shows("Essence Escort"); }, 2));
  Tap("TaskFollow/\"Essence Escort\"");
  EXPECT_EQ(GetScene().GetMoveToPosCache().target_cfg_id, 190) << "on the way to the keeper";

  MeridianCtrl& ctrl = MeridianCtrl::Instance();
  ctrl.OpenJinghuaCommit();
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianCommitView/btn_jinghua_commit"); }, 5));
  EXPECT_EQ(TextOf("MeridianCommitView/lbl_commit_times"), "3");
  EXPECT_EQ(TextOf("MeridianCommitView/lbl_commit_share"), "50%") << "the fourth commit's tier";
  EXPECT_EQ(TextOf("MeridianCommitView/lbl_commit_limit"), "30 min");
  Sent().Clear();
  Tap("MeridianCommitView/btn_jinghua_commit");
  EXPECT_EQ(Commits(), 1);
  Push(SCCommonInfo{
      .info_type = SC_COMMON_INFO_TYPE::SCIT_JINGHUA_HUSONG_INFO, .param1 = 4, .param2 = 1800});
  EXPECT_EQ(TextOf("MeridianCommitView/lbl_commit_times"), "4") << "the panel follows the count";

  Push(SCJinghuaHusongViewChange{.obj_id = kMainObjId, .jinghua_husong_status = 0});
  Step(2);
  EXPECT_FALSE(IsShown("MeridianCommitView/btn_jinghua_commit")) << "nothing left to hand in";
  EXPECT_FALSE(Shows("Essence Escort"));
}

// An essence gather's board tells the essence it holds; other gathers, and an essence gather that
// the server does not mark as one, add nothing.
TEST_F(MeridianEscortTest, AnEssenceGathersBoardTellsTheEssenceItHolds) {
  const auto text = [](int gather_id, int type) {
    GatherVo vo;
    vo.gather_id = gather_id;
    vo.special_gather_type = type;
    vo.param = 600;
    return LogicSeams::Instance().gather_text.First(vo);
  };
  const std::optional<NameBoardText> board = text(100000, SPECIAL_GATHER_TYPE::JINGHUA);
  ASSERT_TRUE(board);
  ASSERT_EQ(board->size(), 1U);
  EXPECT_EQ(board->front().text, "Essence: 600");
  EXPECT_FALSE(text(100000, SPECIAL_GATHER_TYPE::NORMAL));
  EXPECT_FALSE(text(100001, SPECIAL_GATHER_TYPE::JINGHUA));
}

// The keeper's reward tiers: the first whose count reaches the commit, past the last the last.
TEST_F(MeridianEscortTest, TheCommitTierIsTheFirstThatReachesTheCount) {
  const MeridianData& data = MeridianCtrl::Instance().GetData();
  const struct {
    int commits;
    size_t tier;
  } cases[] = {{1, 0}, {3, 0}, {4, 1}, {11, 4}, {12, 5}, {100000, 5}};
  for (const auto& c : cases) EXPECT_EQ(data.GetCommitRewardTier(c.commits), c.tier) << c.commits;
}

}  // namespace
}  // namespace corvanth
