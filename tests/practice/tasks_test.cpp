/*
 * These tests drive an in-process practice server through a bot and check the rules of its task
 * list. A test puts the role in a scene or on a task with GM commands, sends accept or commit
 * requests, then reads the bot's latest or collected answers. The last test of the fixture reads
 * the reward table straight from the server. The veteran's test compares his task list with the
 * task and monster tables.
 */
#include <gmock/gmock.h>

#include "framework/tables/monster_table.h"
#include "framework/tables/task_table.h"
#include "practice/features/inventory/bag.h"
#include "protocol/game_enum.h"
#include "protocol/role.h"
#include "protocol/system.h"
#include "protocol/task.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

using testing::ElementsAre;

class PracticeTasksTest : public testing::Test {
 protected:
  // The role's data is asked for before a test body runs, so the body starts with a role that has
  // already been answered.
  PracticeTasksTest() { bot_.Send(CSAllInfoReq{}); }

  void Gm(std::string type, std::string text = "") { bot_.Send(CSGMCommand{type, text}); }
  // As the next login would report them.
  SCTaskListAck List() {
    bot_.Send(CSAllInfoReq{});
    return bot_.Last<SCTaskListAck>().value();
  }

  // The bot keeps a reference to the server, so the server is declared first: it is built before
  // the bot and destroyed after it.
  std::unique_ptr<Server> server_ = StartPracticeServer();
  PracticeBot bot_{*server_, "novice"};
};

TEST_F(PracticeTasksTest, ATaskPaysOnceAndOnlyWhereItsNpcIs) {
  Gm("toscene", "102");
  bot_.Send(CSTaskCommit{10});
  EXPECT_EQ(bot_.GetRole().level, 1);

  Gm("toscene", "101");
  // The four commits leave two completed ids, since the second 10 pays nothing and 30 is not
  // completed. There are still three level changes, so the number of level changes is not the
  // number of tasks paid.
  for (const int task_id : {10, 10, 20, 30}) bot_.Send(CSTaskCommit{task_id});
  std::vector<int> levels;
  for (const SCLevelChange& change : bot_.All<SCLevelChange>()) levels.push_back(change.level);
  EXPECT_THAT(levels, ElementsAre(2, 3, 4));
  EXPECT_THAT(List().completed_ids, ElementsAre(10, 20));
}

TEST_F(PracticeTasksTest, NothingIsTakenOutOfTurnOrHandedInUnfinished) {
  // The jump marks the trunk tasks before 50 as completed and leaves 50 open to accept, not yet
  // accepted.
  Gm("jumptotrunk", "50");
  EXPECT_THAT(bot_.Last<SCAcceptableTaskList>()->task_ids, ElementsAre(50));
  bot_.Send(CSTaskAccept{60});
  bot_.Send(CSTaskAccept{50});
  bot_.Send(CSTaskCommit{50});
  const SCTaskListAck list = List();
  EXPECT_THAT(list.completed_ids, ElementsAre(10, 20, 30, 40));
  EXPECT_THAT(list.accepted, ElementsAre(testing::Field(&TaskInfo::task_id, 50)));
}

TEST_F(PracticeTasksTest, EveryRewardExistsAndSuitsItsProfession) {
  // Rewards depend on the profession, so each task is asked for all four.
  for (const auto& [task_id, task] : server_->Table<TaskTable>().task_list) {
    for (int prof = 1; prof <= 4; ++prof) {
      for (const ItemDataWrapper& reward : task.Rewards(prof)) {
        const ItemConfig* item = server_->Use<Bag>().FindItem(reward.item_id);
        ASSERT_TRUE(item) << task_id << ": " << reward.item_id;
        EXPECT_THAT(item->limit_prof, testing::AnyOf(prof, kAnyProf)) << task_id;
      }
    }
  }
}

// A veteran's quest is one of his level: the side road is done below it, and its foes are his
// match.
TEST(PracticeVeteranTasksTest, TheVeteranIsOnTheStepOfHisLevelWithTheRoadBelowItDone) {
  const std::unique_ptr<Server> server = StartPracticeServer();
  PracticeBot veteran{*server, "veteran"};
  veteran.Send(CSAllInfoReq{});
  const SCTaskListAck list = veteran.Last<SCTaskListAck>().value();
  const int level = veteran.GetRole().level;
  const auto& tasks = server->Table<TaskTable>().task_list;
  ASSERT_EQ(list.accepted.size(), 1u);
  const TaskInfo& errand = list.accepted.front();
  const TaskConfig& task = tasks.at(errand.task_id);
  EXPECT_EQ(task.task_type, GameEnum::TASK_TYPE_ZHI);
  EXPECT_LE(task.min_level, level);
  EXPECT_FALSE(errand.is_complete);
  for (const auto& [task_id, other] : tasks) {
    if (other.task_type != GameEnum::TASK_TYPE_ZHI) continue;
    // With a quest from level 300 and a veteran at 350, another side quest from 320 would fail
    // this, while one from 400 is still above him.
    EXPECT_FALSE(other.min_level > task.min_level && other.min_level <= level)
        << task_id << " is nearer his level";
  }
  constexpr int kMatch = 50;
  const int foe = server->Table<MonsterTable>().monster_list.at(task.c_param1).level;
  EXPECT_NEAR(foe, level, kMatch) << "the quest's foes are his match";
  // A pretaskid of 0 ends the chain, so this walks back from the errand to the first task of its
  // road.
  for (int before = task.pretaskid; before != 0; before = tasks.at(before).pretaskid) {
    EXPECT_THAT(list.completed_ids, testing::Contains(before));
  }
}

}  // namespace
}  // namespace corvanth::practice
