/*
 * Checks the weekly guild task: its count of hand-ins, the next task given after each, and the
 * gold that finishes the rest at once. The fixture asks for all info first, which brings the
 * veteran the week's state; a test that looks for later news clears those messages before it acts.
 * Tasks are handed in by raising the server's own signal, and gold is read from the role's
 * balance, not from a message.
 */
#include <gtest/gtest.h>

#include "practice/features/character/roles.h"
#include "practice/features/guidance/tasks.h"
#include "practice/features/social/guild/guild.h"
#include "protocol/game_enum.h"
#include "protocol/guild_storage.h"
#include "protocol/role.h"
#include "protocol/task.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kGuildTask = 9201;
constexpr int kPrice = 10;  // Gold for each guild task finished at once, by the shipped table.

class PracticeGuildTasksTest : public testing::Test {
 protected:
  // The first test reads the replies to this request.
  void SetUp() override { veteran_.Send(CSAllInfoReq{}); }

  Player& Me(const PracticeBot& bot) { return *server_->FindPlayer(bot.GetRole().role_id); }
  int64_t Gold(const PracticeBot& bot) { return Roles::Balance(Me(bot), Money::kGold); }
  // Raises the signal of a finished task with the table's own entry, so the task need not be
  // played. The assertion ends only this helper, not the test that called it.
  void HandIn(const PracticeBot& bot) {
    const TaskConfig* task = Find(server_->Table<TaskTable>().task_list, kGuildTask);
    ASSERT_NE(task, nullptr);
    server_->Use<Tasks>().committed.Emit(Me(bot), *task);
  }

  std::unique_ptr<Server> server_ = StartPracticeServer();
  PracticeBot veteran_{*server_, "veteran"};
};

// The veteran's guild has a week under way: three handed in, and the next task in hand.
TEST_F(PracticeGuildTasksTest, AMemberHoldsTheWeeksNextTaskAndEachHandInCounts) {
  ASSERT_TRUE(veteran_.Last<SCGuildTaskInfo>());
  EXPECT_EQ(veteran_.Last<SCGuildTaskInfo>()->commit_times, 3);
  ASSERT_TRUE(veteran_.Last<SCTaskInfo>());
  EXPECT_EQ(veteran_.Last<SCTaskInfo>()->task.task_id, kGuildTask);

  // Otherwise the task and count sent at the start could pass for news of the hand-in.
  veteran_.Clear();
  HandIn(veteran_);
  veteran_.Wait();
  EXPECT_EQ(veteran_.Last<SCGuildTaskInfo>()->commit_times, 4);
  ASSERT_TRUE(veteran_.Last<SCTaskInfo>());
  EXPECT_EQ(veteran_.Last<SCTaskInfo>()->reason, GameEnum::DATALIST_CHANGE_REASON_ADD);
}

TEST_F(PracticeGuildTasksTest, FinishingAllChargesTheTasksLeftOnceAndTakesTheTaskBack) {
  const int64_t gold = Gold(veteran_);
  veteran_.Clear();
  veteran_.Send(CSFinishAllGuildTask{});
  // Three of the week's ten are already handed in, so seven are charged: 7 * 10 is 70 gold.
  EXPECT_EQ(Gold(veteran_), gold - 7 * kPrice);
  EXPECT_EQ(veteran_.Last<SCGuildTaskInfo>()->commit_times, 10);
  ASSERT_TRUE(veteran_.Last<SCTaskInfo>());
  EXPECT_EQ(veteran_.Last<SCTaskInfo>()->reason, GameEnum::DATALIST_CHANGE_REASON_REMOVE);
  EXPECT_EQ(veteran_.Last<SCTaskInfo>()->task.task_id, kGuildTask);

  // With the week full, a second request must cost nothing and bring no info.
  veteran_.Clear();
  veteran_.Send(CSFinishAllGuildTask{});
  EXPECT_EQ(Gold(veteran_), gold - 7 * kPrice);
  EXPECT_FALSE(veteran_.Last<SCGuildTaskInfo>());
}

TEST_F(PracticeGuildTasksTest, ARoleWithoutAGuildIsGivenNoGuildTaskAndCannotFinishAny) {
  PracticeBot newcomer(*server_, "newcomer");
  newcomer.Send(CSAllInfoReq{});
  ASSERT_TRUE(newcomer.Last<SCGuildTaskInfo>());
  EXPECT_EQ(newcomer.Last<SCGuildTaskInfo>()->commit_times, 0);
  // A newcomer may be given some other task or none at all; just the guild's must be missing.
  const std::optional<SCTaskInfo> task = newcomer.Last<SCTaskInfo>();
  EXPECT_TRUE(!task || task->task.task_id != kGuildTask);
  const int64_t gold = Gold(newcomer);
  newcomer.Clear();
  newcomer.Send(CSFinishAllGuildTask{});
  // With no guild there is nothing to finish, so nothing is charged.
  EXPECT_EQ(Gold(newcomer), gold);
  EXPECT_FALSE(newcomer.Last<SCGuildTaskInfo>());
}

}  // namespace
}  // namespace corvanth::practice
