#include "framework/actions/edited_actions.h"

#include "framework/actions/step_expression.h"
#include "framework/tables/config_manager.h"
#include "support/engine_fixture.h"

namespace corvanth {
namespace {

class EditedActionsTest : public EngineTest {
 protected:
  Node& Play(std::string_view name, const std::vector<double>& numbers) {
    Node& node = Screen().Add();
    node.RunAction(EditedActions::GetAction(name, numbers).value());
    return node;
  }

  ConfigManager tables_;
};

TEST_F(EditedActionsTest, EveryShippedSequenceBuilds) {
  const Table<ActionEditTable> table;
  ASSERT_FALSE(table->action_list.empty());
  for (const auto& [name, steps] : table->action_list) {
    const Result<Action> action = EditedActions::Build(steps, {1, 2, 3, 4});
    EXPECT_TRUE(action) << name << ": " << action.Message();
  }
}

TEST_F(EditedActionsTest, ADyingMonsterFliesAwayFromItsKillerAndFades) {
  Node& node = Play("monster_hited_move_ondie_1", {0, 0, 3, 4});
  Wait(0.6);
  EXPECT_LT(Distance(node.Position(), {240, 320}), 0.01);
  EXPECT_GT(node.Opacity(), 0);
  Wait(0.6);
  EXPECT_EQ(node.Opacity(), 0);
}

TEST_F(EditedActionsTest, TheCraneReturnsToItsPlaceAfterEachPass) {
  Node& node = Play("xianhe_1", {50, 60});
  Wait(5);
  EXPECT_EQ(node.Position(), Vec2(50, 60));
  EXPECT_TRUE(node.HasActions());
}

TEST_F(EditedActionsTest, EvaluatesWithTheUsualPrecedence) {
  const auto values = EvaluateStepArguments("1-2*3-4,-(1-_a)*-2,abs(-1.5),true", {{"_a", 4}});
  ASSERT_TRUE(values) << values.Message();
  EXPECT_EQ(*values, (std::vector<double>{-9, -6, 1.5, 1}));
}

TEST_F(EditedActionsTest, RefusesWhatItCannotBuild) {
  EXPECT_FALSE(EditedActions::GetAction("unheard_of"));
  EXPECT_FALSE(EditedActions::GetAction("xianhe_1", {1}));
  const std::string broken[] = {
      "",          "1#",         "1#Hide",        "x#Hide()",
      "1#Dance()", "1#FadeIn()", "1#FadeIn(1,)",  "1#FadeIn(cos(1)",
      "_a=1",      "_a",         "1#Sequence(1)", "1#FadeIn(" + std::string(9999, '(') + ")",
  };
  for (const std::string& step : broken) {
    EXPECT_FALSE(EditedActions::Build({&step, 1}, {})) << step.substr(0, 20);
  }
}

}  // namespace
}  // namespace corvanth
