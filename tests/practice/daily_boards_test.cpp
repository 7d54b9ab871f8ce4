// The maze's board and the mystery cabin's tasks are the day's: leaving and entering again finds
// them as they were left, and only the calendar's next day starts them anew.

#include <gmock/gmock.h>

#include "protocol/maze.h"
#include "protocol/mystery_cabin.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr double kDay = 86400;

class PracticeDailyBoardsTest : public testing::Test {
 protected:
  PracticeBot& Enter() { return bot_.emplace(*server_, "veteran"); }

  std::unique_ptr<Server> server_ = StartPracticeServer();
  std::optional<PracticeBot> bot_;
};

TEST_F(PracticeDailyBoardsTest, TheMazeKeepsTheDaysMovesAcrossEntries) {
  const auto moves = [&] {
    bot_->Send(CSQueryMaze{});
    return bot_->Last<SCMazeInfo>()->move_times;
  };
  Enter();
  const int opened = moves();
  // The veteran has opened the cells left and right of the start, at (2, 2).
  bot_->Send(CSMoveMaze{.target_x = 2, .target_y = 0});
  ASSERT_EQ(moves(), opened + 1);
  for (int entry = 0; entry < 2; ++entry) {
    Enter();
    EXPECT_EQ(moves(), opened + 1) << "entry " << entry;
  }
  server_->Advance(kDay);
  Enter();
  EXPECT_EQ(moves(), 0) << "a new day, a new board";
}

TEST_F(PracticeDailyBoardsTest, TheCabinsNoticesAreSpentOnceADay) {
  const auto notices = [&] {
    bot_->Send(CSMysteryCabinGetTaskReq{});
    return bot_->Last<SCMysteryCabinInfo>()->notice_task_count;
  };
  Enter();
  const int first = notices();
  ASSERT_GT(first, 0);
  bot_->Send(CSMysteryCabinReq{.task_type = bot_->Last<SCMysteryCabinInfo>()->task_type,
                               .is_get_task = 0});
  ASSERT_EQ(notices(), first - 1);
  Enter();
  EXPECT_EQ(notices(), first - 1);
  server_->Advance(kDay);
  EXPECT_EQ(notices(), first) << "a new day, the day's notices";
}

}  // namespace
}  // namespace corvanth::practice
