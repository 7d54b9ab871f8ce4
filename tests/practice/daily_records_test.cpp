// What a day's activities keep for a role: the maze's board and the mystery cabin's tasks are the
// day's, so leaving and entering again finds them as they were left, and a reward is taken once.

#include <gmock/gmock.h>

#include "practice/features/inventory/bag.h"
#include "protocol/bizuo.h"
#include "protocol/maze.h"
#include "protocol/mystery_cabin.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr double kDay = 86400;

class PracticeDailyRecordsTest : public testing::Test {
 protected:
  PracticeBot& Enter() { return bot_.emplace(*server_, "veteran"); }

  std::unique_ptr<Server> server_ = StartPracticeServer();
  std::optional<PracticeBot> bot_;
};

TEST_F(PracticeDailyRecordsTest, TheMazeKeepsTheDaysMovesAcrossEntries) {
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

TEST_F(PracticeDailyRecordsTest, TheCabinsNoticesAreSpentOnceADay) {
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

// What the first level's reward holds.
constexpr int kRewardItems[] = {22000, 22011};

TEST(PracticeBiZuoTest, ALevelsRewardIsFetchedOnce) {
  const std::unique_ptr<Server> server = StartPracticeServer();
  PracticeBot bot(*server, "veteran");
  Player& me = *server->FindPlayer(bot.GetRole().role_id);
  const auto counts = [&] {
    std::vector<int64_t> held;
    for (const int item : kRewardItems) held.push_back(Bag::Count(me, item));
    return held;
  };
  const auto fetch = [&] {
    bot.Send(CSDailyWorkOperaReq{
        .opera_type = DAILY_WORK_OPERA_REQ_TYPE::DW_OPERA_REQ_TYPE_FETCH_REWARD, .level = 0});
  };
  const std::vector<int64_t> before = counts();
  fetch();
  const std::vector<int64_t> once = counts();
  for (size_t i = 0; i < once.size(); ++i) EXPECT_GT(once[i], before[i]) << kRewardItems[i];
  for (int again = 0; again < 3; ++again) fetch();
  EXPECT_EQ(counts(), once);
}

}  // namespace
}  // namespace corvanth::practice
