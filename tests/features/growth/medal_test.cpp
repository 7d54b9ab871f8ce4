#include <limits>

#include "features/growth/achievement/achievement_ctrl.h"
#include "features/growth/achievement/achievement_view.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "protocol/task.h"
#include "support/digit_bars.h"
#include "support/item_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kOre = 61600;

// Seven medals at the given levels, keyed by type.
SCMedalAllInfo Medals(std::vector<int> levels) {
  SCMedalAllInfo info;
  for (size_t type = 0; type < levels.size(); ++type) {
    info.medal_list.push_back({.type = static_cast<int>(type), .level = levels[type]});
  }
  return info;
}

class MedalTest : public ItemTest {
 protected:
  static AchievementCtrl& Ctrl() { return AchievementCtrl::Instance(); }
  static MedalState& Data() { return Ctrl().Medals(); }
};

// Stages of the shipped table: 10, 50, 100, 200, 400, 700, 1000, 1400, grades 1 to 8.
TEST_F(MedalTest, TheTotalReachesTheLastStageNotAboveItAndAimsAtTheNext) {
  struct Case {
    int total;
    int grade;      // Reached; 0 for none.
    int next_at;    // The next stage's total; 0 for none.
    int threshold;  // Of the progress bar.
    double percent;
  };
  for (const Case& c : {Case{0, 0, 10, 10, 0}, Case{9, 0, 10, 10, 90}, Case{10, 1, 50, 50, 20},
                        Case{199, 3, 200, 200, 99.5}, Case{1400, 8, 0, 1400, 100}}) {
    SCOPED_TRACE(c.total);
    Data().SetMedalAllInfo({{.type = 0, .level = c.total}});
    EXPECT_EQ(Data().GetXunZhangALLAttr().quality_grade, c.grade);
    const MedalStageRow* next = Data().GetXunZhangALLNextAttr();
    EXPECT_EQ(next ? next->total_level : 0, c.next_at);
    EXPECT_EQ(Data().GetXunZhangUp(), c.threshold);
    EXPECT_DOUBLE_EQ(Data().StagePercent(), c.percent);
  }
}

TEST_F(MedalTest, TheMedalAtKeyThreeCountsButHasNoCell) {
  Data().SetMedalAllInfo(Medals({1, 2, 3}).medal_list);
  EXPECT_EQ(Data().GetMedalAllInfo().size(), 3U);
  Data().SetMedalAllInfo(Medals({1, 2, 3, 4, 5}).medal_list);
  const std::vector<MedalRecord> shown = Data().GetMedalAllInfo();
  ASSERT_EQ(shown.size(), 4U);
  EXPECT_EQ(shown[3].type, 4);
  EXPECT_EQ(Data().GetTotalMedalLevel(), 15);

  // Only the hidden medal can be raised: the dot still lights, once task 1430 is done.
  Push(Medals({200, 200, 200, 0, 200, 200, 200}));
  Deal({{0, {.item_id = kOre, .num = 5}}});
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::xunzhang_up), 0);
  Push(SCTaskListAck{.completed_ids = {AchievementCtrl::kMedalTask}});
  Push(Medals({200, 200, 200, 0, 200, 200, 200}));
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::xunzhang_up), 1);
  Push(Medals({200, 200, 200, 200, 200, 200, 200}));
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::xunzhang_up), 0);
}

TEST_F(MedalTest, ARaiseMarksOnlyItsMedalOnceAndTheTopLevelCannotBeRaised) {
  Data().SetMedalAllInfo(Medals({5, 5, 5}).medal_list);
  EXPECT_EQ(Data().GetIsUpLevel(), std::nullopt);
  Data().SetMedalAllInfo(Medals({5, 6, 5}).medal_list);
  EXPECT_EQ(Data().GetIsUpLevel(), 1);

  Deal({{0, {.item_id = kOre, .num = 50}}});
  Push(Medals({200, 6, 5, 5, 5, 5, 5}));
  Ctrl().Open(AchievementView::XZSX);
  ASSERT_TRUE(WaitFor([] { return IsShown("AchievementView/btn_upgrade"); }, 5));
  Wait(0.3);
  // The first cell is chosen, at level 200.
  const Node* button = FindNode("AchievementView/btn_upgrade");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(static_cast<const PushButton*>(button)->IsEnabled());
  EXPECT_FALSE(IsShown("AchievementView/img_remind2"));
  EXPECT_FALSE(Data().GetIsUpLevel());  // The redraw played it and let it go.
  // The stage's digits (231 levels in all: stage 4) follow their caption on its line.
  const NumberBar* stage = DigitBarIn(FindNode("AchievementView/ph_jie_digits"));
  const Node* caption = FindNode("AchievementView/img_jie");
  ASSERT_TRUE(stage && caption);
  EXPECT_EQ(stage->GetNumber(), 4);
  const Rect digits = FindNode("AchievementView/ph_jie_digits")->BoundsOnScreen();
  const Rect words = caption->BoundsOnScreen();
  EXPECT_GE(digits.x, words.Right());
  EXPECT_TRUE(digits.y < words.Top() && words.y < digits.Top()) << "on the same line";

  Tap("AchievementView/ph_xunzhang_list_1");
  Wait(0.3);
  Tap("AchievementView/btn_upgrade");
  const std::optional<CSMedalOperaReq> sent = Sent().Last<CSMedalOperaReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->medal_type, 1);
  EXPECT_EQ(TextOf("AchievementView/lbl_prog_exp"), "231/400");
}

// Levels that only a hostile server sends: the total holds at the ends of int, and nothing follows
// the highest level.
TEST_F(MedalTest, LevelsAtTheEndsOfIntNeitherOverflowNorFindANextRow) {
  constexpr int kHighest = std::numeric_limits<int>::max();
  constexpr int kLowest = std::numeric_limits<int>::min();
  Data().SetMedalAllInfo(Medals({kHighest, kHighest, 5}).medal_list);
  EXPECT_EQ(Data().GetTotalMedalLevel(), kHighest);
  EXPECT_EQ(Data().GetXunZhangNextAttr(0), nullptr);
  EXPECT_EQ(Data().GetXunZhangALLNextAttr(), nullptr);
  EXPECT_DOUBLE_EQ(Data().StagePercent(), 100);
  Data().SetMedalAllInfo(Medals({kLowest, kLowest}).medal_list);
  EXPECT_EQ(Data().GetTotalMedalLevel(), kLowest);
  EXPECT_EQ(Data().GetXunZhangALLNextAttr()->total_level, 10);
}

}  // namespace
}  // namespace corvanth
