/*
 * Checks how JSON layout records become placed nodes. A typical test writes a made-up record with
 * Build, or a table with WriteTable, then reads frames, texts or error messages back through the
 * fixture. Expected frames lie in the parent's space, measured from its lower-left corner, so y
 * grows upwards. The closing test walks the real tables through BuildWithTemplates instead.
 */
#include <gmock/gmock.h>

#include "support/expected_log.h"
#include "ui/widget_fixture.h"

namespace corvanth {
namespace {

using testing::HasSubstr;
using LayoutTest = WidgetTest;

TEST_F(LayoutTest, PlacesNodesByTheParentsEdges) {
  // The parent is 400 by 300. A bare size is centred: (400 - 40) / 2 = 180. Offsets count inwards
  // from the named edges, so "top-right" gives 400 - 5 - 40 = 355 and 300 - 6 - 20 = 274. A fill
  // takes its offset off both sides, and a negative length is taken off the parent's: 300 - 100 =
  // 200.
  const std::pair<std::string_view, Rect> cases[] = {
      {R"("size": [40, 20])", {180, 140, 40, 20}},
      {R"("rect": [5, 6, 40, 20])", {5, 6, 40, 20}},
      {R"("rect": [5, 6, 40, 20], "at": "top-right")", {355, 274, 40, 20}},
      {R"("rect": [5, 6, 40, 20], "at": "bottom")", {185, 6, 40, 20}},
      {R"("at": "fill", "x": 10, "y": 20)", {10, 20, 380, 260}},
      {R"("at": "left", "w": "25%", "h": -100)", {0, 50, 100, 200}},
  };
  for (const auto& [keys, frame] : cases) {
    Build(Format(R"({"size": [400, 300], "children": [{"name": "a", %s}]})", keys));
    EXPECT_EQ(FrameOf("a"), frame) << keys;
  }
}

TEST_F(LayoutTest, FlowsShareTheirRoom) {
  // Padding leaves 380 by 280. The row is as high as its tallest child, 40; the grid's two rows of
  // 30 and their gap make 80. The node without a size gets what two gaps of 10 leave: 280 - 40 -
  // 80 - 20 = 140.
  Build(R"({"size": [400, 300], "padding": 10, "flow": "column", "gap": 10, "children": [
    {"flow": "row", "gap": 5, "children": [
      {"name": "fixed", "size": [100, 40]}, {"name": "rest", "h": 20}]},
    {"name": "middle"},
    {"name": "grid", "columns": 2, "gap": 20, "children": [
      {"name": "cell_#", "h": 30, "repeat": 3, "from": 0}]}]})");
  EXPECT_EQ(FrameOf("fixed"), Rect(0, 0, 100, 40));
  EXPECT_EQ(FrameOf("rest"), Rect(105, 10, 275, 20));
  EXPECT_EQ(FrameOf("middle"), Rect(10, 100, 380, 140));
  EXPECT_EQ(FrameOf("grid"), Rect(10, 10, 380, 80));
  // Cells are (380 - 20) / 2 = 180 wide. Numbering starts at 0, so cell_1 ends the upper row and
  // cell_2 starts the lower.
  EXPECT_EQ(FrameOf("cell_1"), Rect(200, 50, 180, 30));
  EXPECT_EQ(FrameOf("cell_2"), Rect(0, 0, 180, 30));
}

TEST_F(LayoutTest, ArrangeFollowsHiddenNodesAndNewText) {
  Build(R"({"name": "tip", "w": 200, "at": "top", "flow": "column", "children": [
    {"name": "rich_words"},
    {"name": "row", "flow": "row", "justify": "center", "children": [
      {"name": "ph_#", "size": [50, 50], "repeat": 3}]}]})");
  const Rect before = FrameOf("tip");
  Show("ph_1", false);
  Rich("rich_words").Set("Enough words to need several lines in so narrow a tip.");
  Arrange("tip");

  // With ph_1 hidden, two squares of 50 are centred in 200: (200 - 100) / 2 = 50. The tip hangs
  // from its top edge, so added lines make it grow downwards.
  EXPECT_EQ(FrameOf("ph_2").x, 50);
  EXPECT_GT(Rich("rich_words").LineCount(), 1);
  EXPECT_NEAR(FrameOf("tip").height, Rich("rich_words").TextSize().height + 50, 0.01);
  EXPECT_NEAR(FrameOf("tip").Top(), before.Top(), 0.01);
  EXPECT_NEAR(FrameOf("rich_words").y, FrameOf("row").Top(), 0.5);
}

TEST_F(LayoutTest, ArrangeAllFollowsTheScreen) {
  Build(R"({"children": [{"name": "corner", "at": "top-right", "size": [10, 10]}]})");
  Screen().SetContentSize({1024, 768});
  ArrangeAll();
  EXPECT_EQ(GetNode("corner").BoundsOnScreen(), Rect(1014, 758, 10, 10));
}

TEST_F(LayoutTest, IncludesRecordsAndReadsWording) {
  WriteContent("language/Test.json", R"({"Level1": "One", "Level2": "Two"})");
  WriteContent("scripts/gameui/config/other.json", R"([
    {"name": "card", "size": [90, 60], "children": [{"use": "caption"}]},
    {"name": "caption", "text": "Test.Level#"}])");
  // The outer w replaces the card's 90 while its height of 60 stays. The copy's number, 2, also
  // fills the # inside the included caption, which gives Test.Level2.
  Build(R"({"children": [{"use": "other/card", "name": "card_2", "w": 120, "repeat": 1, "from": 2,
                          "children": [{"name": "extra"}]}]})");
  EXPECT_EQ(GetNode("card_2").ContentSize(), Size(120, 60));
  EXPECT_EQ(Text("card_2/caption").Text(), "Two");
  EXPECT_NE(FindNode("card_2/extra"), nullptr);
}

TEST_F(LayoutTest, ErrorsNameTheFileTheRecordAndTheNode) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"name": "a", "colour": "red"})", "a: colour"},
      {R"({"name": "a", "color": "mauve"})", "a: color"},
      {R"({"name": "a", "style": "nope"})", "a: no style"},
      {R"({"name": "a", "w": "wide"})", "a: \"wide\" is no length"},
      {R"({"name": "a", "rect": [1, 2]})", "a: rect"},
      {R"({"name": "a", "text": "Hello"})", "a: text"},
      {R"({"name": "a", "repeat": 2})", "a: the name is used twice"},
      {R"({"name": "a", "use": "root"})", "nested too deeply"},
  };
  for (const auto& [node, message] : cases) {
    // The empty first record makes root the second, so the message must count records from 1.
    WriteTable(Format(R"({}, {"name": "root", "children": [%s]})", node));
    const auto table = LayoutTables::Instance().GetUiConfig("test");
    ASSERT_FALSE(table) << node;
    EXPECT_THAT(table.Message(), HasSubstr("config/test.json: record 2"));
    EXPECT_THAT(table.Message(), HasSubstr(std::string(message)));
  }
}

TEST_F(LayoutTest, AWrongNameIsLoggedOnceAndHarmless) {
  Build(R"({"children": [{"name": "lbl_a"}]})");
  ExpectedLog missing("\"lbl_gone\"");
  ExpectedLog wrong_kind("another kind");
  ExpectedLog no_record("no record 7");
  Text("lbl_gone").Set("x");
  Text("lbl_gone").Set("y");
  Button("lbl_a").SetEnabled(false);
  XUI::GeneratorUI(FindLayout("test", 7), Screen(), *this);
  EXPECT_EQ(missing.Count(), 1);
}

TEST_F(LayoutTest, PlaceCentresAndShrinks) {
  Build(R"({"children": [{"name": "ph_a", "rect": [10, 10, 75, 75]}]})");
  const PushButton& button = Place<PushButton>("ph_a", "Go");
  // The button is held to the place's width of 75 and, 26 high, is centred at (75 - 26) / 2 =
  // 24.5.
  EXPECT_EQ(button.BoundsInParent(), Rect(0, 24.5, 75, 26));
  EXPECT_EQ(Place<ScrollView>("ph_a").BoundsInParent(), Rect(0, 0, 75, 75));
}

TEST_F(LayoutTest, AsyncGenerationTakesFramesAndCanBeCancelled) {
  WriteTable(R"({"children": [{"name": "n#", "repeat": 200}]})");
  int finished = 0;
  const auto start = [&](Node& parent, LayoutNodes& names) {
    return XUI::AsyncGeneratorUI(FindLayout("test", 1), parent, names, [&](Node&) { ++finished; });
  };
  // Only the first of the five jobs may finish. The others lose, in order, their token, their
  // parent, their name table and, by key, their leave to go on. The last needs a name table of its
  // own, because the key is that table and the first job uses the fixture's.
  Node& doomed_parent = Screen().Add();
  auto doomed_names = std::make_unique<LayoutNodes>();
  LayoutNodes cancelled_names;
  Token jobs[] = {start(Screen(), *this), start(Screen(), *this), start(doomed_parent, *this),
                  start(Screen(), *doomed_names), start(Screen(), cancelled_names)};
  Step();
  EXPECT_EQ(OnScreen("n1"), nullptr);

  jobs[1].Reset();
  doomed_parent.RemoveFromParent();
  doomed_names.reset();
  XUI::cancelAsyncByKey(cancelled_names);
  Step(5);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Screen().Children().size(), 1U);
  EXPECT_NE(FindNode("n200"), nullptr);
  EXPECT_FALSE(jobs[0].Active());
}

// Builds a record, then searches it for placeholders, whose children are templates that building
// the record does not exercise. A template is passed on as a layout of its own, so the comparison
// at the top holds for it and it is built too. An ordinary child keeps the outer layout, fails the
// comparison and is only searched.
void BuildWithTemplates(const LayoutRef& layout, const LayoutNode& spec, Node& screen) {
  if (&spec == layout.get()) {
    LayoutNodes names;
    XUI::GeneratorUI(layout, screen, names).RemoveFromParent();
  }
  for (const LayoutNode& child : spec.children) {
    const bool is_template = spec.Kind() == NodeKind::kPlaceholder;
    BuildWithTemplates(is_template ? LayoutRef(layout, &child) : layout, child, screen);
  }
}

// A missing picture or text is an error log, which fails the test.
TEST_F(LayoutTest, EveryShippedLayoutBuilds) {
  for (const std::string& name : LayoutTables::Names()) {
    const auto table = LayoutTables::Instance().GetUiConfig(name);
    ASSERT_TRUE(table) << table.Message();
    for (const LayoutRef& record : (*table)->records) BuildWithTemplates(record, *record, Screen());
    Step();
  }
}

}  // namespace
}  // namespace corvanth
