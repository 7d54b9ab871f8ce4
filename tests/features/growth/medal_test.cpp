#include <limits>

#include "base/format.h"
#include "features/growth/achievement/achievement_ctrl.h"
#include "features/growth/achievement/achievement_view.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "protocol/task.h"
#include "support/digit_bars.h"
#include "support/item_fixture.h"
#include "support/node_looks.h"
#include "support/pictures.h"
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
  // No next level: the material's corner says nothing, over its plate all the same.
  EXPECT_FALSE(IsShown("AchievementView/ph_cell/lbl_count"));
  EXPECT_TRUE(IsShown("AchievementView/ph_cell/img_count_plate"));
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

// Total 10 is stage 1 (150, 100, 100, 50 hundredths) and aims at stage 2 (300, 200, 100, 100):
// the defence bonus does not grow, so its increase and arrow stay hidden. At the last stage no
// increase shows at all.
TEST_F(MedalTest, TheStageBonusesReadAsPercentsAndOnlyGrowingOnesShowTheirIncrease) {
  Push(Medals({10, 0, 0, 0, 0, 0, 0}));
  Ctrl().Open(AchievementView::XZSX);
  ASSERT_TRUE(WaitFor([] { return IsShown("AchievementView/btn_upgrade"); }, 5));
  Wait(0.3);
  const std::vector<std::string> now = {"1.5%", "1%", "1%", "0.5%"};
  const std::vector<std::string> gain = {"1.5%", "1%", "", "0.5%"};
  for (size_t i = 0; i < now.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(TextOf(Format("AchievementView/lbl_data%d", i + 1)), now[i]);
    const std::string next = Format("AchievementView/lbl_next_data%d", i + 1);
    if (gain[i].empty()) {
      EXPECT_FALSE(IsShown(next));
    } else {
      EXPECT_EQ(TextOf(next), gain[i]);
    }
    EXPECT_EQ(IsShown(Format("AchievementView/img_arr%d", i + 1)), !gain[i].empty());
  }
  // The chosen medal's material: red while the bag lacks it, white once it holds enough.
  const auto corner = [](std::string_view words) {
    const Node* cell = FindNode("AchievementView/ph_cell");
    return cell ? looks::ColorOfWords(*cell, words) : std::nullopt;
  };
  EXPECT_EQ(corner("0/1"), COLOR3B::DARK_RED);
  Deal({{0, {.item_id = kOre, .num = 1}}});
  Push(Medals({10, 0, 0, 0, 0, 0, 0}));
  Wait(0.3);
  EXPECT_EQ(corner("1/1"), COLOR3B::WHITE);
  EXPECT_TRUE(IsShown("AchievementView/img_remind2"));

  Push(Medals({200, 200, 200, 200, 200, 200, 200}));
  Wait(0.3);
  EXPECT_EQ(TextOf("AchievementView/lbl_data1"), "12%");
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FALSE(IsShown(Format("AchievementView/lbl_next_data%d", i)));
    EXPECT_FALSE(IsShown(Format("AchievementView/img_arr%d", i)));
  }
  EXPECT_EQ(TextOf("AchievementView/lbl_prog_exp"), "1400/1400");
}

// No stage yet: the grade digit reads 0 over the pictures of grade 1.
TEST_F(MedalTest, GradeZeroShowsItsDigitOverTheFirstGradesPictures) {
  Push(Medals({0, 0, 0, 0, 0, 0, 0}));
  Ctrl().Open(AchievementView::XZSX);
  ASSERT_TRUE(WaitFor([] { return IsShown("AchievementView/btn_upgrade"); }, 5));
  Wait(0.3);
  const NumberBar* grade = DigitBarIn(FindNode("AchievementView/ph_jie_digits"));
  ASSERT_NE(grade, nullptr);
  EXPECT_EQ(grade->GetNumber(), 0);
  EXPECT_THAT(PicturesUnder(FindNode("AchievementView/img_xunzhang_bg")),
              testing::Contains(testing::HasSubstr("xunzhang_bg_1")));
  EXPECT_THAT(PicturesUnder(FindNode("AchievementView/img_name")),
              testing::Contains(testing::HasSubstr("xunzhang_name_1")));
  // Each cell wears its own medal's icon; the medal at key 3 has none.
  for (const auto& [cell, type] : {std::pair{0, 0}, {2, 2}, {3, 4}, {5, 6}}) {
    EXPECT_THAT(PicturesUnder(FindNode(Format("AchievementView/ph_xunzhang_list_%d", cell))),
                testing::Contains(std::string(ResPath::GetXunZhang(Format("xz_icon_%d", type)))))
        << cell;
  }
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
