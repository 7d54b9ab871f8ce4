/*
 * Feeds the daily activity model with server messages or direct setters and checks what its
 * getters derive from them: tabs, entry counts, scores, goal lines and rewards. The tests share
 * one model instance, so a later step in a test builds on what an earlier one set, such as a
 * status that outlives a new plaza record. No window is opened here; the checks stop at the data.
 */
#include "features/events/daily_activity/daily_activity_data.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/day_counter.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

class DailyActivityDataTest : public ClientTest {
 protected:
  static DailyActivityData& Model() { return DailyActivityData::Instance(); }
  // Sends the counter as a server message, so the value reaches the model through the client's own
  // handling of it.
  void Count(DAY_COUNT id, int value) {
    Push(SCDayCounterItemInfo{.day_counter_id = id, .day_counter_value = value});
  }
};

TEST_F(DailyActivityDataTest, TheShowTableMakesSevenTabsInItsOwnOrder) {
  EXPECT_THAT(Model().GetActTabStringList(),
              ElementsAre("Daily Quests", "Chaos Brawl", "Leisure", "Outlands", "Camp Events",
                          "Cross-Realm", "Realm War"));
  // Tabs count from 1: index 3 is Leisure, the third name above, and with seven tabs index 8 finds
  // nothing.
  std::vector<int> leisure;
  for (const DailyActShowRow& row : Model().GetActDataByIndex(3)->rows)
    leisure.push_back(row.act_type);
  EXPECT_THAT(leisure, ElementsAre(5, 17));
  EXPECT_EQ(Model().GetActDataByIndex(8), nullptr);
}

TEST_F(DailyActivityDataTest, ScoresNeedValidDataAndAFreeEntryCountsOnlyWhileItHolds) {
  const int64_t now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  Model().SetDailyActStatus(Day_Act_Type::SuoYaoTa, {.status = 2,
                                                     .datais_valid = 1,
                                                     .syt_max_score = 90,
                                                     .next_freetimes_invalid_time = now + 60});
  EXPECT_EQ(Model().GetDailyActStatus(Day_Act_Type::SuoYaoTa)->syt_max_score, 90);
  // Two entries less the free one, which holds for another 60 seconds, give 1. The subtraction
  // stops at 0, so a day without entries does not turn into -1.
  Count(DAYCOUNT_ID_JOIN_SUOYAOTA, 2);
  EXPECT_EQ(Model().GetEnterCount(Day_Act_Type::SuoYaoTa), 1);
  Count(DAYCOUNT_ID_JOIN_SUOYAOTA, 0);
  EXPECT_EQ(Model().GetEnterCount(Day_Act_Type::SuoYaoTa), 0);

  Model().SetDailyActStatus(Day_Act_Type::SuoYaoTa, {.status = 2, .datais_valid = 0});
  EXPECT_FALSE(Model().GetDailyActStatus(Day_Act_Type::SuoYaoTa)->syt_max_score);
  // This status has invalid data and carries no free entry, so both entries count.
  Count(DAYCOUNT_ID_JOIN_SUOYAOTA, 2);
  EXPECT_EQ(Model().GetEnterCount(Day_Act_Type::SuoYaoTa), 2);
}

TEST_F(DailyActivityDataTest, TheTowerFollowsItsFirstUnfinishedTaskAndKeepsAnAbsentPlayersScore) {
  RoleData::Instance().role_vo.role_id = 7;
  Model().SetSuoYaoTaInfo({.task_list = {{.task_index = 1, .param_num = 5, .param_max = 5},
                                         {.task_index = 2, .param_num = 1, .param_max = 4}},
                           .user_list = {{7, 30}}});
  EXPECT_EQ(Model().GetCurSYTTaskInfo()->task_index, 2);
  // The list now names player 8 alone, so the score of 30 from the first message stays for player
  // 7.
  Model().SetSuoYaoTaInfo({.task_list = {{.task_index = 1, .param_num = 5, .param_max = 5},
                                         {.task_index = 2, .param_num = 4, .param_max = 4}},
                           .user_list = {{8, 99}}});
  EXPECT_EQ(Model().GetCurSYTTaskInfo()->task_index, 2);  // All done: the last.
  EXPECT_EQ(Model().GetSuoYaoTaInfo().own_score, 30);
}

// The plaza's goals: who waits and when it begins while it stands by, the run's progress otherwise.
TEST_F(DailyActivityDataTest, ThePlazasRowsShowTheWaitThenTheRun) {
  const auto lines = [] {
    std::vector<std::string> texts;
    const TaskFollowPages pages = Model().GetYaoShouPlazaData();
    EXPECT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages.front().tab_img, "word_fuben_info");
    for (const TaskFollowText& line : pages.front().text_t) texts.push_back(line.str);
    return texts;
  };
  Model().SetYaoShouPlazaInfo({.monster_num = 12, .role_num = 4, .wave_index = 3});
  EXPECT_EQ(lines().size(), 4u) << "no status yet counts as running";
  Model().SetDailyActStatus(Day_Act_Type::YaoShouPlaza, {.status = 1, .next_status_time = 5000});
  EXPECT_THAT(lines(), ElementsAre("Players here: 4", testing::StartsWith("Begins in")));
  EXPECT_EQ(Model().GetYaoShouPlazaData().front().text_t.back().timer, 5000);
  Model().SetDailyActStatus(Day_Act_Type::YaoShouPlaza, {.status = 2});
  EXPECT_THAT(lines(), ElementsAre("Your score: 0", "Wave: 3", "Monsters left: 12",
                                   testing::StartsWith("Slay the beasts")));
  // The status of 2 survives the reset, so the second line is still the wave and now reads 0.
  Model().InitYaoShouPlazaInfo();
  EXPECT_EQ(lines()[1], "Wave: 0");
}

TEST_F(DailyActivityDataTest, DemonSlayingPaysOnlyTheExactLevelAndCrystalsCountDownToNone) {
  RoleData::Instance().role_vo.level = 400;
  EXPECT_EQ(Model().GetZhuxieTaskReward(1).item.size(), 2u);
  // One level past the row is enough to lose the reward: no nearest lower row stands in.
  RoleData::Instance().role_vo.level = 401;
  EXPECT_TRUE(Model().GetZhuxieTaskReward(1).item.empty());

  // Here 31 gathers use up the day's allowance, and the remainder shown stops at 0.
  Count(DAYCOUNT_ID_SHUIJING_GATHER, 31);
  EXPECT_EQ(Model().GetShuiJingData().front().text_t.front().str, "Gathers left today: 0");
}

}  // namespace
}  // namespace corvanth
