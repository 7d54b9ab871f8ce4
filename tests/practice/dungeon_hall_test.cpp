#include "framework/tables/copper_fb_table.h"
#include "framework/tables/daily_work_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/bizuo.h"
#include "protocol/fuben.h"
#include "protocol/fuben_panel.h"
#include "protocol/login.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kSweepSeal = 26416;
constexpr int64_t kEntryPrice = 800;
constexpr int kCopperWork = 3;  // The daily work's kind of copper vault runs.

class PracticeDungeonHallTest : public testing::Test {
 protected:
  PracticeDungeonHallTest() : bot_(*server_, "veteran") { bot_.Send(CSAllInfoReq{}); }

  Player& Me() { return *server_->FindPlayer(bot_.GetRole().role_id); }
  int64_t Gold() { return Roles::Balance(Me(), Money::kGold); }
  void Copper(int opera_type, int param = 0) {
    bot_.Send(CSCoinFBReq{.opera_type = opera_type, .param = param});
  }
  SCRoleCoinFBInfo Record() { return bot_.Last<SCRoleCoinFBInfo>().value_or(SCRoleCoinFBInfo{}); }
  int CopperRunsDone() {
    const std::optional<SCDailyWorkAllInfo> work = bot_.Last<SCDailyWorkAllInfo>();
    if (!work) return -1;
    for (const DailyWorkTimes& times : work->complete_times_list) {
      if (times.index == kCopperWork) return times.complete_times;
    }
    return -1;
  }

  std::unique_ptr<Server> server_ = StartPracticeServer();
  PracticeBot bot_;
};

TEST_F(PracticeDungeonHallTest, TheVeteranBuysAsManyEntriesAsHisVipRowAllowsForGold) {
  Copper(COIN_FB_OPERA_TYPE_GET_FB_INFO);
  EXPECT_EQ(Record().max_pass_layer, 3);
  EXPECT_EQ(Record().star_num_list, (std::vector<int>{3, 3, 3, 2, 0}));
  const int64_t gold = Gold();
  Copper(COIN_FB_OPERA_TYPE_BUY_FB_TIMES);
  Copper(COIN_FB_OPERA_TYPE_BUY_FB_TIMES);
  EXPECT_EQ(Record().day_buy_times, 2);
  Copper(COIN_FB_OPERA_TYPE_BUY_FB_TIMES);  // VIP 6 buys two a day.
  EXPECT_EQ(Record().day_buy_times, 2);
  EXPECT_EQ(Gold(), gold - 2 * kEntryPrice);
}

TEST_F(PracticeDungeonHallTest, ASweepTakesItsSealsAndAnEntryAndAnswersAsASweep) {
  const int64_t seals = Bag::Count(Me(), kSweepSeal);
  const int runs = CopperRunsDone();
  Copper(COIN_FB_OPERA_TYPE_SWEEP_FB, 4);  // Never won.
  EXPECT_FALSE(bot_.Last<SCCoinFBInfo>());
  Copper(COIN_FB_OPERA_TYPE_SWEEP_FB, 3);
  ASSERT_TRUE(bot_.Last<SCCoinFBInfo>());
  EXPECT_EQ(bot_.Last<SCCoinFBInfo>()->is_sweep, 1);
  EXPECT_EQ(bot_.Last<SCCoinFBInfo>()->cur_star_num, 2);
  EXPECT_FALSE(bot_.Last<SCCoinFBInfo>()->item_list.empty());
  EXPECT_EQ(Bag::Count(Me(), kSweepSeal), seals - 3);
  EXPECT_EQ(Record().day_has_enter_times, 1);
  EXPECT_EQ(CopperRunsDone(), runs + 1) << "the daily work counts the run";
}

// A layer nobody fights keeps losing its stars; the last rating then holds until the run's time is
// up, when the player is put out with the layer lost.
TEST_F(PracticeDungeonHallTest, ACopperRunLeftUnfoughtHoldsItsLastRatingUntilItsTimeIsUp) {
  bot_.Send(CSEnterFB{.fb_type = FBCT_TONGBIBEN, .param_1 = 0});
  ASSERT_TRUE(bot_.Last<SCCoinFBInfo>());
  const int64_t run_end = bot_.Last<SCCoinFBInfo>()->time_out_timestamp;
  bot_.Wait(200);
  const SCCoinFBInfo unrated = *bot_.Last<SCCoinFBInfo>();
  EXPECT_EQ(unrated.cur_star_num, 0);
  EXPECT_EQ(unrated.next_star_timestamp, run_end);
  EXPECT_EQ(unrated.cur_wave, 1);

  bot_.Wait(static_cast<double>(run_end) - server_->Now() + 2);
  const SCCoinFBInfo end = *bot_.Last<SCCoinFBInfo>();
  EXPECT_EQ(end.is_leave_fb, 1);
  EXPECT_EQ(end.is_pass, 0);
}

// The to-do list's copper vault work asks for the day's free entries, and each entry used, swept
// here, counts once on both: the hall's entries left and the work done read the same day.
TEST_F(PracticeDungeonHallTest, TheDailyWorkAsksAsManyCopperRunsAsTheDayHasFreeEntries) {
  const auto& works = server_->Table<DailyWorkTable>().work;
  const auto work = std::ranges::find(works, kCopperWork, &DailyWorkRow::type);
  ASSERT_NE(work, works.end());
  const int free_entries = server_->Table<CopperFbTable>().other.fb_day_free_times;
  EXPECT_EQ(work->complete_max_times - work->buy_times, free_entries);

  Copper(COIN_FB_OPERA_TYPE_GET_FB_INFO);
  ASSERT_EQ(Record().day_has_enter_times, 0);
  ASSERT_EQ(CopperRunsDone(), 0);
  for (int entry = 1; entry <= free_entries; ++entry) {
    Copper(COIN_FB_OPERA_TYPE_SWEEP_FB, 0);
    EXPECT_EQ(Record().day_has_enter_times, entry);
    EXPECT_EQ(CopperRunsDone(), entry);
  }
}

}  // namespace
}  // namespace corvanth::practice
