#include "features/character/skills/skill_stage.h"

#include "player/role/role_data.h"
#include "support/scene_fixture.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

// The preview of the skill pages: which skills strike, which effects play, and when a preview is
// dropped.
class SkillStageTest : public SceneTest {
 protected:
  void SetUp() override {
    WriteContent("scripts/config/auto_new/roleskill_auto.json", R"({"client": {
      "5": {"action": 0, "effect1": 9101},
      "111": {"action": 2, "effect1": 9111},
      "112": {"action": 3, "effect1": 9112},
      "113": {"action": 0, "effect1": 9113},
      "114": {"action": 1, "effect2": 9114},
      "115": {"action": 0, "effect1": 9116}}})");
    StartClient();
    EnterScene();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::prof, 1);
    stage_ = &NewStage();
  }

  static SkillStage& NewStage() {
    return RenderUnit::Instance().AddUi(std::make_unique<SkillStage>());
  }

  SkillStage* stage_ = nullptr;
};

TEST_F(SkillStageTest, TheRowsActionAndEffectsChooseWhatPlays) {
  const struct {
    int skill_id;
    bool strikes;
    std::vector<int> slots;
  } cases[] = {
      {111, true, {1}},  {113, false, {}},  // No action: nothing at all.
      {5, true, {1}},                       // The one skill that strikes without an action.
      {115, false, {1}},  // The profession's buff skill: its effects without a stroke.
      {114, true, {2}},   // An empty first effect leaves its slot out.
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.skill_id);
    SkillStage& stage = NewStage();
    stage.Perform(each.skill_id);
    EXPECT_EQ(stage.IsStriking(), each.strikes);
    EXPECT_EQ(stage.PlayingSlots(), each.slots);
    Wait(3);
    EXPECT_FALSE(stage.IsStriking()) << "the figure stands again";
  }
}

TEST_F(SkillStageTest, APreviewAskedForDuringAStrokeIsDropped) {
  stage_->Perform(114);
  stage_->Perform(111);
  EXPECT_EQ(stage_->PlayingSlots(), std::vector{2});
  Wait(3);
  stage_->Perform(111);
  EXPECT_EQ(stage_->PlayingSlots(), std::vector{1});
}

}  // namespace
}  // namespace corvanth
