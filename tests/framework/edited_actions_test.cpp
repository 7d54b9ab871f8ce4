/*
 * Builds animations from the action table, where a sequence is a list of numbered steps in text
 * and a later step composes earlier ones by number. The tests run shipped sequences on nodes and
 * compare where they end, load damaged tables, and try the arithmetic in step arguments. GetAction
 * looks a sequence up by name and Build takes the steps themselves; both take the caller's numbers
 * and return a result that may be a failure.
 */
#include "framework/actions/edited_actions.h"

#include "framework/actions/step_expression.h"
#include "framework/tables/config_manager.h"
#include "support/engine_fixture.h"
#include "support/expected_log.h"

namespace corvanth {
namespace {

class EditedActionsTest : public EngineTest {
 protected:
  Node& Play(std::string_view name, const std::vector<double>& numbers) {
    Node& node = Screen().Add();
    // value() makes a sequence that cannot be built fail the test here, before a node without an
    // action is measured.
    node.RunAction(EditedActions::GetAction(name, numbers).value());
    return node;
  }

  ConfigManager tables_;
};

TEST_F(EditedActionsTest, EveryShippedSequenceBuilds) {
  const Table<ActionEditTable> table;
  ASSERT_FALSE(table->action_list.empty());
  for (const auto& [name, steps] : table->action_list) {
    // Four numbers are enough for any shipped sequence, and surplus ones do no harm: the crane
    // below runs on two.
    const Result<Action> action = EditedActions::Build(steps, {1, 2, 3, 4});
    EXPECT_TRUE(action) << name << ": " << action.Message();
  }
}

// The older table folder carries the same sequences, so that either copy may be read.
TEST_F(EditedActionsTest, BothCopiesOfTheTableHoldTheSameSequences) {
  const auto store = ConfigManager::GetAutoConfig<ActionEditTable>();
  const auto older = ConfigManager::GetConfig<ActionEditTable>(
      {ActionEditTable::kTable.name, TableFolder::kOlder});
  ASSERT_TRUE(store && older);
  EXPECT_EQ(store->action_list.size(), 27U);
  EXPECT_EQ(older->action_list, store->action_list);
}

TEST_F(EditedActionsTest, ADyingMonsterFliesAwayFromItsKillerAndFades) {
  Node& node = Play("monster_hited_move_ondie_1", {0, 0, 3, 4});
  Wait(0.6);
  // The points are (0, 0) and (3, 4), 5 apart, so the direction is (0.6, 0.8). A flight of 400
  // along it ends at (240, 320).
  EXPECT_LT(Distance(node.Position(), {240, 320}), 0.01);
  EXPECT_GT(node.Opacity(), 0);
  Wait(0.6);
  EXPECT_EQ(node.Opacity(), 0);
}

TEST_F(EditedActionsTest, TheCraneReturnsToItsPlaceAfterEachPass) {
  Node& node = Play("xianhe_1", {50, 60});
  Wait(5);
  EXPECT_EQ(node.Position(), Vec2(50, 60));
  // Actions are still running after the return, so the crane sets out again.
  EXPECT_TRUE(node.HasActions());
}

// Along a horizontal line the full 400 go the second point's way; along a vertical one the hops
// have no height.
TEST_F(EditedActionsTest, ADyingMonstersFlightFollowsTheLineBetweenItsPoints) {
  struct Case {
    std::string_view name;
    std::vector<double> points;
    double wait;
    Vec2 end;
  };
  // The distance between the points does not matter: they are 80 apart here, and the flight is
  // still 400 long.
  const Case cases[] = {
      {"monster_hited_move_ondie_1", {10, 5, 90, 5}, 0.6, {400, 0}},
      {"monster_hited_move_ondie_1", {90, 5, 10, 5}, 0.6, {-400, 0}},
      {"monster_hited_ondie_effect_2", {5, 10, 5, 90}, 0.2, {0, 0}},
      {"monster_hited_ondie_effect_2", {5, 10, 5, 90}, 0.7, {0, 0}},
      {"nu_mount_skill_1", {}, 2.5, {1350, -750}},
  };
  for (const Case& c : cases) {
    Node& node = Play(c.name, c.points);
    Wait(c.wait);
    EXPECT_LT(Distance(node.Position(), c.end), 0.01) << c.name << " after " << c.wait;
  }
}

// The sword's strike lists steps that nothing composes; leaving them out changes nothing.
TEST_F(EditedActionsTest, StepsThatNoLaterStepNamesTakeNoPart) {
  const Table<ActionEditTable> table;
  const std::vector<std::string>& steps = table->action_list.at("xianjian_attack");
  std::vector<std::string> named;
  for (const std::string& step : steps) {
    // The # belongs to the prefix, so that a longer number starting with the same digits is not
    // taken out too. The size check below confirms that three steps went.
    if (!step.starts_with("101#") && !step.starts_with("103#") && !step.starts_with("202#")) {
      named.push_back(step);
    }
  }
  ASSERT_EQ(named.size(), steps.size() - 3);
  const std::vector<double> numbers = {90, 200, 100, 45};
  Node& full = Screen().Add();
  full.RunAction(*EditedActions::Build(steps, numbers));
  Node& trimmed = Screen().Add();
  trimmed.RunAction(*EditedActions::Build(named, numbers));
  // Compares the two nodes at 60 moments over 1.2 seconds, since a stray step could change the way
  // without changing the end.
  for (int frame = 0; frame < 60; ++frame) {
    Wait(0.02);
    EXPECT_EQ(full.Position(), trimmed.Position());
    EXPECT_EQ(full.Rotation(), trimmed.Rotation());
  }
}

// One damaged sequence costs only itself as the table loads.
TEST_F(EditedActionsTest, ASequenceThatCannotBeBuiltIsLeftOutOfTheTable) {
  // The table has to be written before it is loaded below. Besides the good "sound" there are five
  // bad entries: no list, numbers for texts, a step number used twice, a step that names a later
  // one, and an unknown action. That gives the five log lines.
  WriteContent("scripts/config/auto_new/action_edit_auto.json", R"json({"action_list": {
    "sound": ["1#DelayTime(1)", "2#FadeIn(0.5)", "3#Sequence(1,2)"],
    "not_a_list": "1#DelayTime(1)",
    "not_texts": [1, 2],
    "twice": ["1#DelayTime(1)", "1#FadeIn(0.5)", "2#Sequence(1,1)"],
    "ahead": ["1#Sequence(2)", "2#FadeIn(0.5)"],
    "unknown_word": ["1#Dance(1)"]}})json");
  const ExpectedLog log("the sequence is left out");
  const Table<ActionEditTable> table;
  EXPECT_THAT(table->action_list, testing::ElementsAre(testing::Key("sound")));
  EXPECT_EQ(log.Count(), 5);
  EXPECT_TRUE(EditedActions::GetAction("sound"));
}

TEST_F(EditedActionsTest, EvaluatesWithTheUsualPrecedence) {
  // 1-2*3-4 is 1-6-4, so -9. With _a at 4, -(1-_a) is 3, and 3*-2 is -6. The word true counts as
  // 1.
  const auto values = EvaluateStepArguments("1-2*3-4,-(1-_a)*-2,abs(-1.5),true", {{"_a", 4}});
  ASSERT_TRUE(values) << values.Message();
  EXPECT_EQ(*values, (std::vector<double>{-9, -6, 1.5, 1}));
}

TEST_F(EditedActionsTest, RefusesWhatItCannotBuild) {
  EXPECT_FALSE(EditedActions::GetAction("unheard_of"));
  // The crane needs two numbers; with one the build fails and no value is made up for the other.
  EXPECT_FALSE(EditedActions::GetAction("xianhe_1", {1}));
  // Among these are a step that composes itself, a name with no number given for it, a comma with
  // nothing after it, and 9999 open brackets, which must come back as an ordinary refusal.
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
