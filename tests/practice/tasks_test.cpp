#include <gmock/gmock.h>

#include "framework/tables/task_table.h"
#include "practice/features/inventory/bag.h"
#include "protocol/role.h"
#include "protocol/system.h"
#include "protocol/task.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

using testing::ElementsAre;

class PracticeTasksTest : public testing::Test {
 protected:
  PracticeTasksTest() { bot_.Send(CSAllInfoReq{}); }

  void Gm(std::string type, std::string text = "") { bot_.Send(CSGMCommand{type, text}); }
  // As the next login would report them.
  SCTaskListAck List() {
    bot_.Send(CSAllInfoReq{});
    return bot_.Last<SCTaskListAck>().value();
  }

  std::unique_ptr<Server> server_ = StartPracticeServer();
  PracticeBot bot_{*server_, "novice"};
};

TEST_F(PracticeTasksTest, ATaskPaysOnceAndOnlyWhereItsNpcIs) {
  Gm("toscene", "102");
  bot_.Send(CSTaskCommit{10});
  EXPECT_EQ(bot_.GetRole().level, 1);

  Gm("toscene", "101");
  for (const int task_id : {10, 10, 20, 30}) bot_.Send(CSTaskCommit{task_id});
  std::vector<int> levels;
  for (const SCLevelChange& change : bot_.All<SCLevelChange>()) levels.push_back(change.level);
  EXPECT_THAT(levels, ElementsAre(2, 3, 4));
  EXPECT_THAT(List().completed_ids, ElementsAre(10, 20));
}

TEST_F(PracticeTasksTest, NothingIsTakenOutOfTurnOrHandedInUnfinished) {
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

}  // namespace
}  // namespace corvanth::practice
