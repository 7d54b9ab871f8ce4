#include <string>

#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_view.h"
#include "features/dungeons/daily/juqing/daily_juqing_page.h"
#include "features/dungeons/daily/pop/daily_ju_qing_fb_view.h"
#include "features/dungeons/daily/pop/daily_popups.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/guide/guide_targets.h"
#include "player/role/role_data.h"
#include "player/task/task_data.h"
#include "protocol/game_enum.h"
#include "protocol/story_fb.h"
#include "protocol/task.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using DailyViewIndex::JuQing;

// From the shipped storyfbconfig_auto: seven chapters; chapter 5 needs level 300 and the main
// task 130 ("Into the Hollow"), chapter 6 level 450 and task 150, and chapter 5 has no second
// reward grade.
constexpr int kChapters = 7;
constexpr int kHighLevel = 400;
constexpr int kHollowTask = 130;

class DailyJuQingTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    RoleData::Instance().role_vo.level = kHighLevel;
  }

  void Progress(int open_chapter, std::vector<int> completed_tasks) {
    Push(SCTaskListAck{.completed_ids = std::move(completed_tasks)});
    Push(SCStoryFbInfo{.open_chapter = open_chapter});
    Wait(0.2);
  }

  void OpenPage() {
    DailyCtrl::Instance().View().Open(JuQing);
    Wait(1);
  }

  static std::string Cell(int chapter, std::string_view node) {
    return "DailyView/ph_fbpage_" + std::to_string(chapter) + "/" + std::string(node);
  }
  static DailyJuQingFbPage& Page() {
    return *DailyCtrl::Instance().View().FindPage<DailyJuQingFbPage>(JuQing);
  }
};

TEST_F(DailyJuQingTest, SevenChaptersMakeThreePagesWithAToggleEach) {
  Progress(kChapters - 1, {10, 30, 50, 70, 100, 130, 150});
  OpenPage();
  for (int toggle = 0; toggle < DailyJuQingFbPage::kMostToggles; ++toggle) {
    EXPECT_EQ(IsShown("DailyView/toggle_radio" + std::to_string(toggle)), toggle < 3) << toggle;
  }
  Tap("DailyView/toggle_radio2");
  Wait(1);
  EXPECT_EQ(Page().CurrentPage(), 3);
  EXPECT_TRUE(IsShown(Cell(6, "text_title")));
  EXPECT_FALSE(IsShown(Cell(7, "text_title")));
}

struct LockCase {
  const char* what;
  int open_chapter;
  std::vector<int> completed;
  int level;
  std::string need;
  std::string detail;
};

// Of the reasons a chapter is closed, the main task wins over the level, and the level over the
// chapter not yet reached.
TEST_F(DailyJuQingTest, AClosedChapterShowsItsStrongestReason) {
  const LockCase cases[] = {
      {"all three", 0, {}, 100, Lang("Daily", "NeedMainTrunk"), "【Into the Hollow】"},
      {"level and reach",
       0,
       {kHollowTask},
       100,
       Lang("Daily", "NeedRoleLevel"),
       RoleData::GetLevelString(300)},
      {"reach alone", 0, {kHollowTask}, kHighLevel, Lang("Daily", "NeedForwardFb"), ""},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.what);
    RoleData::Instance().role_vo.level = c.level;
    Progress(c.open_chapter, c.completed);
    OpenPage();
    Tap("DailyView/toggle_radio1");
    Wait(1);
    EXPECT_TRUE(IsShown(Cell(5, "img_not_open_yet")));
    EXPECT_EQ(TextOf(Cell(5, "text_str_need_task")), c.need);
    EXPECT_EQ(TextOf(Cell(5, "text_need_task_name")), c.detail);
    DailyCtrl::Instance().View().Close();
    Wait(0.5);
  }
}

TEST_F(DailyJuQingTest, AnOpenChapterShowsItsStarsAndOpensItsPopUp) {
  Progress(kChapters - 1, {10, 30, 50, 70, 100, 130, 150});
  // The pop-up names the chapter it was opened on.
  const auto asked = [this]() -> std::optional<std::string> {
    Wait(0.5);
    if (!IsShown("DailyJuQingFbView")) return std::nullopt;
    std::string name = TextOf("DailyJuQingFbView/text_fb_name");
    DailyCtrl::Instance().Popups().JuQingFbView()->Close();
    Wait(0.5);
    return name;
  };
  const auto ChapterName = [](int chapter) -> std::optional<std::string> {
    return DailyCtrl::Instance().Data().GetStoryClientGridCfg().at(chapter).chapter_name;
  };
  OpenPage();
  // Chapter 1 rewards two stars, then one.
  EXPECT_FALSE(IsShown(Cell(1, "img_not_open_yet")));
  EXPECT_TRUE(IsShown(Cell(1, "img_star_1_2")));
  EXPECT_FALSE(IsShown(Cell(1, "img_star_1_3")));
  EXPECT_FALSE(IsShown(Cell(1, "img_star_2_2")));
  Tap(Cell(1, "img9_frame"));
  EXPECT_EQ(asked(), ChapterName(1));
  // A tutorial points at a card by its place, and taps it the same way.
  const std::optional<GuideTarget> target =
      GuideTargets::Instance().Find(GuideModuleName::Daily, "DailyJuQingCell", {"2"});
  ASSERT_TRUE(target && target->node && target->action);
  EXPECT_EQ(target->node.Get(), FindNode("DailyView/ph_fbpage_2"));
  target->action();
  EXPECT_EQ(asked(), ChapterName(2));

  // Chapter 5 has no second grade, so its second row stays as the layout has it.
  Tap("DailyView/toggle_radio1");
  Wait(1);
  EXPECT_TRUE(IsShown(Cell(5, "img_star_2_3")));
}

// The open page follows the quest log: handing in a chapter's main task opens its card.
TEST_F(DailyJuQingTest, AChapterOpensWhenItsMainTaskIsHandedIn) {
  Progress(kChapters - 1, {10, 30, 50, 70, 100});
  OpenPage();
  Tap("DailyView/toggle_radio1");
  Wait(1);
  ASSERT_TRUE(IsShown(Cell(5, "img_not_open_yet")));
  Push(SCTaskInfo{.reason = GameEnum::DATALIST_CHANGE_REASON_REMOVE,
                  .task = {.task_id = kHollowTask}});
  Wait(0.5);
  EXPECT_FALSE(IsShown(Cell(5, "img_not_open_yet")));
}

TEST_F(DailyJuQingTest, ResumingTurnsToTheFurthestChapterWithEntriesLeft) {
  Progress(4, {10, 30, 50, 70, 100, 130, 150});
  OpenPage();
  Page().AutoChangePage();
  Wait(1);
  EXPECT_EQ(Page().CurrentPage(), 2);
}

}  // namespace
}  // namespace corvanth
