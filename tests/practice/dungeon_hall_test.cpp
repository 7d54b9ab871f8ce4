#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/bizuo.h"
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

}  // namespace
}  // namespace corvanth::practice
