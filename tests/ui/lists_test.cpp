/*
 * Drives lists, paged grids, page rows and accordions through taps and calls, then checks which
 * rows exist, where they stand and what their callbacks heard. ListsTest::Make builds a
 * placeholder with row templates and puts the list under test in it; rows are then found by names
 * such as ph_3, or ph_1_2 for a child in an accordion. Rows are built for the part in view, so a
 * test often has to scroll before it can look at one.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "framework/util/step_pool.h"
#include "ui/lists/accordion.h"
#include "ui/lists/list_view.h"
#include "ui/lists/page_scroll_view.h"
#include "ui/widget_fixture.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<int> Numbers(int count, int first = 1) {
  std::vector<int> numbers(static_cast<size_t>(count));
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

class NumberRender : public BaseRender<int> {
 protected:
  void OnFlush() override { Text("lbl").Set(HasData() ? std::to_string(GetData()) : "-"); }
};

class ListsTest : public WidgetTest {
 protected:
  // A placeholder of 200 by 200 whose rows are 50 high.
  template <typename List, typename... Args>
  List& Make(std::string_view keys, Args... args) {
    // The keys are spliced in ahead of "children", so they must end with a comma or be empty. The
    // second template, 25 high, serves the accordion's child rows.
    Build(Format(R"({"name": "ph", "kind": "placeholder", "size": [200, 200], %s "children": [
      {"h": 50, "children": [{"name": "lbl", "kind": "text"}]},
      {"h": 25, "children": [{"name": "lbl", "kind": "text"}]}]})",
                 keys));
    return Place<List>("ph", args...);
  }

  // Tells three states apart: "(not built)" for a row that does not exist, an empty text for one
  // built but not yet drawn, and "-" for a NumberRender drawn without data.
  std::string TextOf(std::string_view row) {
    const Node* node = OnScreen(row);
    return node ? node->FindByName("lbl")->ShownText() : "(not built)";
  }

  // From the placeholder's lower-left corner.
  Rect RowFrame(std::string_view row) {
    const Rect frame = OnScreen(row)->BoundsOnScreen();
    return {frame.Corner() - GetNode("ph").BoundsOnScreen().Corner(), frame.GetSize()};
  }
};

TEST_F(ListsTest, BuildsOnlyTheRowsInViewAndKeepsItsPlace) {
  auto& list = Make<ListView<NumberRender>>(R"("gap": 10,)");
  list.SetDataList(Numbers(10'000));
  // A stride of 7 is more than the view holds, so each jump leaves the former rows behind; rows
  // that were not cleared away would pile up in the count below.
  for (int index = 1; index <= 5000; index += 7) list.JumpToIndex(index);
  list.JumpToIndex(5000);
  EXPECT_LE(list.Inner().Children().size(), 5U);
  EXPECT_EQ(TextOf("ph_1"), "(not built)");
  // Row 5000 fills 150 to 200 at the top of the view; a gap of 10 and a height of 50 put the next
  // at 90.
  EXPECT_EQ(RowFrame("ph_5001"), Rect(0, 90, 200, 50));

  list.SetDataList(Numbers(6000, 101));
  EXPECT_EQ(TextOf("ph_5001"), "5101");
  list.SetDataList(Numbers(2));
  EXPECT_EQ(RowFrame("ph_1"), Rect(0, 150, 200, 50));
  EXPECT_EQ(list.GetItems().size(), 2U);
}

TEST_F(ListsTest, SelectionBelongsToTheItemAndNotToTheRow) {
  auto& list = Make<ListView<NumberRender>>("");
  // Item i holds 100 + i, so a callback that mixed up the number and the index would show.
  list.SetDataList(Numbers(50, 101));
  std::vector<int> heard;
  list.SetSelectCallBack([&](int number, int index) {
    heard.insert(heard.end(), {number, index});
  });
  list.SetSelectFilter([](int number, int) { return number != 103; });
  Tap("ph_2");
  Tap("ph_3");
  list.JumpToBottom();
  for (const NumberRender* row : list.GetItems()) EXPECT_FALSE(row->IsSelect());
  list.JumpToTop();
  EXPECT_TRUE(list.GetItemAt(2)->IsSelect());

  list.SelectIndex(40);
  // Index 51 is past the 50 items and changes nothing, so item 40 stays chosen.
  list.SelectIndex(51);
  EXPECT_TRUE(list.GetItemAt(40)->IsSelect());
  EXPECT_THAT(heard, ElementsAre(102, 2, 140, 40));
  list.SetDataList(Numbers(10));
  EXPECT_EQ(list.GetSelectData(), nullptr);
}

TEST_F(ListsTest, ARowsOwnClickListenerLeavesSelectionWorking) {
  std::vector<int> heard;
  auto& list = Make<ListView<int>>("", [&](RenderNode& row, int number) {
    // The number is a parameter, gone by the time of the tap, so it is captured by value.
    row.AddClickEventListener([&, number] { heard.push_back(-number); });
  });
  list.SetDataList({7});
  list.SetSelectCallBack([&](int number, int) { heard.push_back(number); });
  Tap("ph_1");
  EXPECT_THAT(heard, ElementsAre(-7, 7));
}

TEST_F(ListsTest, CallbacksMayChangeOrRemoveTheList) {
  auto& list = Make<ListView<std::string>>("");
  // A text of 100 letters lives on the heap. The callback empties the list while it still holds a
  // reference to the item, which must stay readable until the callback returns.
  list.SetDataList({std::string(100, 'a'), "b"});
  list.SetSelectCallBack([&](const std::string& text, int) {
    list.SetDataList({});
    list.RemoveFromParent();
    EXPECT_EQ(text, std::string(100, 'a'));
  });
  Tap("ph_1");
  EXPECT_THAT(GetNode("ph").Children(), IsEmpty());

  ListView<int>* shrinking = nullptr;
  shrinking = &Make<ListView<int>>("", [&](RenderNode&, int number) {
    // This shortens the data in the middle of the pass that builds the rows, which must then stop
    // at the new end.
    if (number == 3) shrinking->SetDataList({1});
  });
  shrinking->SetDataList(Numbers(9));
  EXPECT_EQ(shrinking->GetItems().size(), 1U);
}

// A grid may show fewer page dots than it has pages; the later pages then have none.
TEST_F(ListsTest, APagedGridShowsNoMoreDotsThanItIsAllowed) {
  auto& grid = Make<BaseGrid<NumberRender>>(R"("columns": 2, "rows": 2,)");
  grid.CreateRadioBtn(2);
  grid.CreateCells(12);
  EXPECT_EQ(grid.GetPageCount(), 3);
  EXPECT_NE(grid.FindByName("page_dot_2"), nullptr);
  EXPECT_EQ(grid.FindByName("page_dot_3"), nullptr);
}

TEST_F(ListsTest, APagedGridHasEmptyCellsDotsAndMultipleSelection) {
  auto& grid = Make<BaseGrid<NumberRender>>(R"("columns": 2, "rows": 2,)");
  grid.CreateRadioBtn();
  grid.CreateCells(10);
  // Cells count from 0, and index 99 is past the ten cells, so its value is dropped.
  grid.SetDataMap({{0, 7}, {5, 8}, {99, 9}});
  grid.SetIsMultiSelect(true);
  EXPECT_EQ(grid.GetPageCount(), 3);
  EXPECT_EQ(TextOf("ph_1"), "-");
  // Two columns and two rows share 200 by 200, so a cell's room is 100 by 100; a row 50 high is
  // centred in it at 25.
  EXPECT_EQ(RowFrame("ph_3"), Rect(100, 25, 100, 50));
  // The second tap on ph_0 takes it out of the selection, while the empty ph_1 stays in. The dot
  // then slides to cells 4 to 7, and ph_5 can be tapped once the slide is over.
  for (const char* name : {"ph_0", "ph_1", "ph_0", "page_dot_2"}) Tap(name);
  Wait(1);
  Tap("ph_5");
  EXPECT_EQ(TextOf("ph_5"), "8");
  EXPECT_THAT(grid.GetSelectIndexes(), ElementsAre(1, 5));

  grid.UpdateOneCell(5, std::nullopt);
  EXPECT_EQ(TextOf("ph_5"), "-");
  EXPECT_THAT(grid.GetDataList(), ElementsAre(7));
}

TEST_F(ListsTest, CellsCanStandAnywhere) {
  auto& grid = Make<BaseGrid<NumberRender>>("");
  grid.CreateCellsByPos({{10, 20, 60, 50}, {120, 140, 60, 50}});
  grid.SetDataList({5, 6});
  EXPECT_EQ(RowFrame("ph_1"), Rect(120, 140, 60, 50));
  EXPECT_EQ(TextOf("ph_1"), "6");
}

TEST_F(ListsTest, RowsOfVaryingHeightKeepToTheEndUnlessThePlayerIsReading) {
  auto& chat = Make<ListView<int>>("", [](RenderNode& row, int height) {
    row.SetContentSize({200, height});
  });
  chat.SetVariableRows(true);
  chat.SetDataList({100, 30, 120, 200});
  chat.Append(40);
  EXPECT_EQ(RowFrame("ph_5"), Rect(0, 0, 200, 40));

  chat.JumpToIndex(3);
  // Row 3, 120 high, was brought to the top at 200 - 120 = 80. Neither the new row below nor the
  // loss of the row above may move it; it only becomes row 2.
  chat.Append(70);
  chat.RemoveAt(1);
  EXPECT_EQ(RowFrame("ph_2"), Rect(0, 80, 200, 120));
}

TEST_F(ListsTest, StepModeDrawsInALaterFrame) {
  auto& list = Make<ListView<NumberRender>>("");
  list.SetIsUseStepCalc(true);
  list.SetDataList({4});
  EXPECT_EQ(TextOf("ph_1"), "");
  Step(2);
  EXPECT_EQ(TextOf("ph_1"), "4");
}

// Rows of the group that goes first are drawn ahead of spread work that was waiting before them.
TEST_F(ListsTest, StepModeRowsOfTheFirstGroupGoAhead) {
  constexpr int kGroup = 7;
  constexpr int kWaiting = 2 * StepPool::kStepsPerFrame;
  int waiting_done = 0;
  std::vector<Token> waiting;
  // The waiting steps would fill both frames that follow. The list's row is queued after them, so
  // it is drawn in time only if its group goes first, and then at least one of them is left over.
  for (int i = 0; i < kWaiting; ++i) waiting.push_back(StepPool::AddStep([&] { ++waiting_done; }));
  auto& list = Make<ListView<NumberRender>>("");
  list.SetIsUseStepCalc(true, kGroup);
  StepPool::SetFirstGroup(kGroup);
  list.SetDataList({4});
  Step(2);
  EXPECT_EQ(TextOf("ph_1"), "4");
  EXPECT_LT(waiting_done, kWaiting);
  // The first group is set on StepPool and not on the list, so it is put back for the tests that
  // follow.
  StepPool::SetFirstGroup(StepPool::kNoGroup);
}

// A row whose redraw starts work that lives until the next redraw, as a count-down does.
class TimedRender : public BaseRender<int> {
 public:
  static inline int running = 0;

 protected:
  void OnFlush() override {
    ++running;
    // The token ends with the redraw's scope. If the scope outlived a redraw, the second
    // SetDataList would leave the count at 4 and not 2.
    FlushScope() += Token::OnEnd([] { --running; });
  }
};

TEST_F(ListsTest, ARowsRedrawWorkEndsWithTheRedrawAndWithTheRowsRemoval) {
  TimedRender::running = 0;
  auto& list = Make<ListView<TimedRender>>("");
  list.SetDataList({1, 2});
  EXPECT_EQ(TimedRender::running, 2);
  list.SetDataList({3, 4});
  EXPECT_EQ(TimedRender::running, 2);
  // A removed row is deleted once the frame ends; its work may not outlive the removal.
  list.RemoveFromParent();
  EXPECT_EQ(TimedRender::running, 0);
}

// Pages 150 wide in a row 400 wide: two neighbours at half size fit on each side.
TEST_F(ListsTest, APageRowShowsTheCurrentPageInTheMiddleAndATapOrAJumpMovesIt) {
  Build(R"({"name": "ph", "kind": "placeholder", "size": [400, 200], "children": [
    {"size": [150, 200], "children": [{"name": "lbl", "kind": "text"}]}]})");
  auto& row = Place<PageScrollView<NumberRender>>(
      "ph", PageScrollOptions{.item_scale = 0.5f, .slide_seconds = 0});
  std::vector<int> heard;
  row.SetSelectCallBack([&](const int& number, int page) {
    EXPECT_EQ(number, page);
    heard.push_back(page);
  });
  row.SetDataList(Numbers(9));
  row.JumpToPage(5);
  const auto centre = [&](int page) { return RowFrame(Format("ph_%d", page)).Center().x; };
  // Page 5 covers 125 to 275. At half size page 6 covers 275 to 350, centre 312.5, and page 7 goes
  // on to 425. A third neighbour would start beyond the edge at 400, so page 2 is not built.
  EXPECT_FLOAT_EQ(centre(5), 200);
  EXPECT_FLOAT_EQ(centre(6), 312.5f);
  EXPECT_FLOAT_EQ(centre(4), 87.5f);
  EXPECT_FLOAT_EQ(RowFrame("ph_6").width, 75);
  EXPECT_EQ(TextOf("ph_3"), "3");
  EXPECT_EQ(TextOf("ph_2"), "(not built)");

  Tap("ph_6");
  EXPECT_EQ(row.GetCurPageIndex(), 6);
  EXPECT_EQ(TextOf("ph_8"), "8");
  EXPECT_EQ(TextOf("ph_3"), "(not built)");
  Tap("ph_6");  // The current page: nothing changes.
  // Page 40 is held to the last page, 9, and the callback hears that number.
  row.JumpToPage(40);
  EXPECT_THAT(heard, ElementsAre(5, 6, 9));
  row.SetDataList(Numbers(4));
  EXPECT_EQ(row.GetCurPageIndex(), 4);
  EXPECT_EQ(TextOf("ph_4"), "4");
}

TEST_F(ListsTest, AnAccordionOpensOneGroupAtATime) {
  auto& tree = Make<Accordion<int>>(
      "", [](RenderNode& row, int number) { row.Text("lbl").Set(std::to_string(number)); });
  std::vector<int> heard;
  tree.SetExpandCallBack([&](int number, AccordionPlace) { heard.push_back(number); });
  tree.SetSelectCallBack([&](int number, AccordionPlace) { heard.push_back(number); });
  tree.SetData({{10, {11, 12}}, {20, {21}}, {30, {}}});
  Tap("ph_1");
  Tap("ph_1_2");
  // The header takes 150 to 200 and its two children of 25 reach down to 100, so the next header
  // stands at 50.
  EXPECT_EQ(RowFrame("ph_2"), Rect(0, 50, 200, 50));
  EXPECT_EQ(TextOf("ph_3"), "30");

  // The child comes first, then the group: this opens group 2, which closes group 1, and chooses
  // 21. The next call asks group 1 for a fifth child it lacks and does nothing.
  tree.SetSelectChildIndex(1, 2);
  tree.SetSelectChildIndex(5, 1);
  EXPECT_THAT(heard, ElementsAre(10, 12, 20, 21));
  EXPECT_EQ(TextOf("ph_1_2"), "(not built)");
  EXPECT_TRUE(tree.GetItemAt({2, 1})->IsSelect());
  Tap("ph_2");
  EXPECT_EQ(tree.GetExpandIndex(), 0);
  EXPECT_FALSE(tree.GetItemAt({3, 0})->IsSelect());
}

TEST_F(ListsTest, AnAccordionKeepsTheRowItOpensOrChoosesInView) {
  auto& tree = Make<Accordion<int>>(
      "", [](RenderNode& row, int number) { row.Text("lbl").Set(std::to_string(number)); });
  // Opened, the first group runs past the view's end, so every place the list may rest at cuts
  // some header or hides the group's own.
  tree.SetData({{10, {11, 12, 13, 14, 15}}, {20, {}}, {30, {}}, {40, {}}, {50, {}}});
  tree.SetSelectChildIndex(1, 1);
  EXPECT_EQ(TextOf("ph_1"), "10");
  EXPECT_EQ(TextOf("ph_1_1"), "11");
  EXPECT_EQ(RowFrame("ph_1"), Rect(0, 150, 200, 50));
}

}  // namespace
}  // namespace corvanth
