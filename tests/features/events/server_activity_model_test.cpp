/*
 * Checks the model behind the events hall: when merged-server events end, which race runs today,
 * and what the roll, the daily shop and the group buy allow. The first fixture pushes server
 * messages at a fixed time and reads the answers from the one ServerActivityData instance. The
 * second sends requests through ServerActivityCtrl, waits until the model shows the result, and
 * then compares the role's money or the counts. Payments are requested twice on purpose, and a
 * short extra wait comes before the balance is read.
 */
#include <gmock/gmock.h>

#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/server_activity.h"
#include "protocol/server_time.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

// A double, as the server time is pushed in this form; the tests cast it to a whole number where
// they do integer arithmetic on seconds.
constexpr double kNow = 1'800'000'000;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

ServerActivityData& Data() { return ServerActivityData::Instance(); }

class ServerActivityModelTest : public ClientTest {
 protected:
  // Each test starts on a server that has not been merged, and sets a merge time itself if it
  // needs one.
  void SetUp() override {
    ClientTest::SetUp();
    SetTime(std::nullopt);
  }

  // The server started two days before kNow and reports open day 3, so the starting day counts as
  // day 1. A second call replaces the merge time and leaves the clock where it was.
  void SetTime(std::optional<int64_t> merged) {
    Push(SCTimeAck{.server_time = kNow,
                   .server_real_start_time = static_cast<int64_t>(kNow) - 2 * kDay,
                   .open_days = 3,
                   .server_real_combine_time = merged});
  }

  // The local midnight that begins the day of the merge, which fell at five in the morning.
  static int64_t MergeDayStart() {
    // Worked out from kNow and not from a pushed merge time, so a test can call it to build the
    // merge time that it then pushes.
    return TimeCtrl::NowDayTimeStart(kNow - 2 * static_cast<double>(kDay));
  }
};

TEST_F(ServerActivityModelTest, MergedServerSubActivitiesEndAtTheirOwnHourFromTheMergeDay) {
  const ActCombineData& combine = Data().combine;
  EXPECT_EQ(combine.GetCombineActEndTime(CSActSubType::CSA_SUB_TYPE_DOUBLE_EXP), 0) << "no merge";
  // The merge falls at five in the morning, but the ends below are counted from midnight. An end
  // counted from the merge itself would come out five hours late.
  SetTime(MergeDayStart() + 5 * kHour);
  struct Case {
    int sub_type;
    int64_t end;  // From the merge day's midnight.
  };
  // The double experience ends at 22:30 on the day after the merge day: 86400 + 79200 + 1800 =
  // 167400 seconds after its midnight. The other two end at a midnight, after three and seven
  // whole days, with the merge day as the first.
  for (const Case& c : {Case{CSActSubType::CSA_SUB_TYPE_DOUBLE_EXP, kDay + 22 * kHour + 30 * 60},
                        Case{CSActSubType::CSA_SUB_TYPE_CONSUME, 3 * kDay},
                        Case{CSActSubType::CSA_SUB_TYPE_LOGIN_REWARD, 7 * kDay}}) {
    EXPECT_EQ(combine.GetCombineActEndTime(c.sub_type), MergeDayStart() + c.end) << c.sub_type;
  }
  // A sub-type with no row gives 0, the same answer as a server with no merge, so a caller has to
  // take 0 as no end time.
  EXPECT_EQ(combine.GetCombineActEndTime(CSActSubType::TYPE_MAX), 0) << "no row";
  EXPECT_EQ(combine.GetCombineActTimeConfig(CSActSubType::CSA_SUB_TYPE_CONSUME)->name,
            "Big Spender");

  // The hall's time lines count to the sub-activity's end, not the celebration's.
  const std::optional<ActivityLeftTime> left = ServerActivityData::GetActivityLeftTime(
      ACTIVITY_TYPE::COMBINE_SERVER, CSActSubType::CSA_SUB_TYPE_CONSUME);
  ASSERT_TRUE(left.has_value());
  // The clock stands on the third day counted from the merge day, so this end still lies ahead, at
  // the midnight that closes the day.
  const int64_t seconds = MergeDayStart() + 3 * kDay - static_cast<int64_t>(kNow);
  // The left time has no seconds, so the expected value is rounded down to a whole minute by
  // integer division: 3725 seconds would become 3720.
  EXPECT_EQ(left->day * kDay + left->hour * kHour + left->min * 60, seconds / 60 * 60);
  // With the merge moved 30 days back, the three days of this sub-activity were over long before
  // kNow.
  SetTime(MergeDayStart() - 30 * kDay);
  EXPECT_EQ(ServerActivityData::GetActivityLeftTime(ACTIVITY_TYPE::COMBINE_SERVER,
                                                    CSActSubType::CSA_SUB_TYPE_CONSUME)
                ->day,
            0)
      << "an ended sub-activity has no time left, never less";
}

TEST_F(ServerActivityModelTest, TodaysRaceNamesTheAdvancementKindItRunsOn) {
  // The view is asked for the name without being opened; the answer follows the last pushed race
  // type.
  ActOpenServerView& hall = ServerActivityCtrl::Instance().server_activity_view();
  // -1 stands for no advancement kind, and the hall turns it into an empty name.
  EXPECT_EQ(Data().GetOpenServerAdvancedType(), -1) << "nothing said yet";
  EXPECT_EQ(hall.GetCurAdvancedActName(), "");
  Push(SCOpenGameActivityInfo{.oga_today_rush_type = RUSH_TYPE::RUSH_TYPE_MOUNT});
  EXPECT_EQ(hall.GetCurAdvancedActName(), Lang("Advanced", "Mount"));
  Push(SCOpenGameActivityInfo{.oga_today_rush_type = RUSH_TYPE::RUSH_TYPE_LINGCHONG});
  EXPECT_NE(hall.GetCurAdvancedActName(), "");
  // The name must go away again after two races that had one, so an earlier name is not kept.
  Push(SCOpenGameActivityInfo{.oga_today_rush_type = RUSH_TYPE::RUSH_TYPE_LEVEL});
  EXPECT_EQ(hall.GetCurAdvancedActName(), "") << "a race on no advancement";
}

TEST_F(ServerActivityModelTest, TheRollNumbersRevealOnlyTheirDigitsAndOfferTheNextGoldDigit) {
  // Before the first message there is no record at all, which callers must tell apart from a
  // record with no digit revealed.
  EXPECT_FALSE(Data().GetRollMoneyDataList(RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_ROLL_GOLD));
  // -1 marks a digit that is not revealed. The 12 cannot be a digit and is treated the same way,
  // so of the coin's four only the 3 shows.
  Push(SCRollMoneyInfo{
      .coin = {.numbers = {3, -1, 12, -1}},
      .gold = {.numbers = {5, -1, -1}, .today_degree = 60, .total_need_degree = 60}});
  const std::optional<RollMoneyData> coin =
      Data().GetRollMoneyDataList(RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_ROLL_COIN);
  ASSERT_TRUE(coin.has_value());
  std::vector<int> shown;
  for (const LuckyRollDigit& digit : coin->number_data_list) {
    shown.push_back(digit.is_open ? digit.number : -1);
    EXPECT_FALSE(digit.has_oppertunity) << "the coin number is never rolled by hand";
  }
  EXPECT_THAT(shown, ElementsAre(3, -1, -1, -1)) << "a digit past 9 is none";

  // Reads the list anew at each call, so every check sees the last push. It returns a copy, since
  // the record it comes from is gone when the statement ends.
  const auto gold = [] {
    return Data()
        .GetRollMoneyDataList(RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_ROLL_GOLD)
        ->number_data_list;
  };
  // The 5 is already revealed and today's degree meets the 60 needed, so the second digit can be
  // rolled. The third must wait until the second is known.
  EXPECT_TRUE(gold()[1].is_canroll);
  EXPECT_TRUE(gold()[1].has_oppertunity);
  EXPECT_FALSE(gold()[2].is_canroll) << "one digit at a time";
  // One point short of the 60 needed is enough to withhold the roll.
  Push(SCRollMoneyInfo{
      .gold = {.numbers = {5, -1, -1}, .today_degree = 59, .total_need_degree = 60}});
  EXPECT_FALSE(gold()[1].is_canroll) << "not active enough today";
  Push(SCRollMoneyInfo{.gold = {.numbers = {5, 2, 4}, .is_gotten = 1}});
  EXPECT_TRUE(
      Data().GetRollMoneyDataList(RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_ROLL_GOLD)->is_gotten);
}

TEST_F(ServerActivityModelTest, ShopAndGroupBuyCountsComeFromTheServerAndStayInRange) {
  // No value means that the server has not spoken yet; after a message, a good without a count
  // gives 0 instead.
  EXPECT_EQ(Data().GetEveryDayShopBuyNum(1), std::nullopt) << "not counted yet";
  ASSERT_GE(Data().GetEveryDayShopList().size(), 2U);
  // The counts are read by seq from 1, so good 1 takes the first entry, 2. The -3 of good 2 is
  // raised to 0.
  Push(SCOpenGameActivityInfo{.oga_daily_limit_buy_times = {2, -3},
                              .oga_first_charge_person_num = 10,
                              .oga_group_buy_fetch_flag = 0b1});
  EXPECT_EQ(Data().GetEveryDayShopBuyNum(1), 2);
  EXPECT_EQ(Data().GetEveryDayShopBuyNum(2), 0) << "below 0 is none";
  EXPECT_EQ(Data().GetEveryDayShopBuyNum(9), 0) << "past the list";
  // The flag is spread into a list with the highest bit first, so bit n is found at index 31 - n
  // and bit 0 at 31.
  EXPECT_EQ(Data().GetBuyRewardFlag()[31], 1) << "seq 0 is the last entry";

  struct Case {
    int need;
    std::vector<bool> effects;
  };
  // Ten players have topped up, so the groups of 5 and 10 are reached and that of 20 is not. An
  // entry has its effect while its group is reached and its reward not fetched; bit 0 marks the
  // first entry of the group of 5 as fetched, which leaves {false, true}.
  for (const Case& c : {Case{5, {false, true}}, Case{10, {true, true}}, Case{20, {false, false}}}) {
    std::vector<bool> effects;
    for (const GroupBuyEntry& entry : Data().GetCurrentActivityDataList(c.need)) {
      effects.push_back(entry.effect);
    }
    EXPECT_EQ(effects, c.effects) << c.need;
    // The title is flagged when the group has an entry with the effect, so 5 still counts with one
    // of its two.
    EXPECT_EQ(Data().GetGroupBuyingTitleFlag(c.need), c.need != 20);
  }
}

class ServerActivityPracticeTest : public PracticeTest {};

// The lucky roll's gold number is rolled digit by digit and paid once; the daily shop sells
// within its limit; a group-buy reward comes once; the closed test's record is answered.
TEST_F(ServerActivityPracticeTest, TheOpeningWeeksRollsShopAndGroupBuyPayOnce) {
  Play("enter veteran");
  ServerActivityCtrl& ctrl = ServerActivityCtrl::Instance();
  // Counts the revealed gold digits, and gives 0 while there is no record, so it can be polled at
  // any moment.
  const auto gold_digits = [] {
    const auto record = Data().GetRollMoneyDataList(RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_ROLL_GOLD);
    int open = 0;
    if (record) {
      for (const LuckyRollDigit& digit : record->number_data_list) open += digit.is_open ? 1 : 0;
    }
    return open;
  };
  ASSERT_TRUE(WaitFor([&] { return Data().roll_money.Received(); }, 10));
  // One roll reveals one digit, and the next is offered only after that. Each pass therefore waits
  // for its digit before it asks again.
  for (int roll = 1; roll <= 3; ++roll) {
    ctrl.SendRollMoneyOperaReq(RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_ROLL_GOLD);
    ASSERT_TRUE(WaitFor([&] { return gold_digits() == roll; }, 10)) << roll;
  }
  const auto record = Data().GetRollMoneyDataList(RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_ROLL_GOLD);
  const std::vector<LuckyRollDigit>& digits = record->number_data_list;
  // The first two digits form a number that the third multiplies: 5, 2 and 4 would pay 52 * 4 =
  // 208.
  const int64_t won = (digits[0].number * 10 + digits[1].number) * digits[2].number;
  // Read before the fetch requests; afterwards the reward might already be in it.
  const int64_t bind_gold = RoleData::Instance().GetRoleInfo().bind_gold;
  ctrl.SendRollMoneyOperaReq(RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_FETCH_GOLD_REWARD);
  ctrl.SendRollMoneyOperaReq(RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_FETCH_GOLD_REWARD);
  ASSERT_TRUE(WaitFor(
      [] {
        return Data()
            .GetRollMoneyDataList(RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_ROLL_GOLD)
            ->is_gotten;
      },
      10));
  // The flag shows only that the reward was fetched; the extra second lets a second payment
  // appear, if there were one.
  Play("wait 1");
  EXPECT_EQ(RoleData::Instance().GetRoleInfo().bind_gold, bind_gold + won) << "paid once";

  // Index 1 is the second good, the one whose count is read below under number 2.
  const DailyLimitBuyRow& good = Data().GetEveryDayShopList()[1];  // One a day.
  const int64_t gold = RoleData::Instance().GetRoleInfo().gold;
  ctrl.SendOpenGameActivityFetchReward(OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_DAILY_LIMIT_BUY,
                                       good.seq);
  ctrl.SendOpenGameActivityFetchReward(OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_DAILY_LIMIT_BUY,
                                       good.seq);
  ASSERT_TRUE(WaitFor([] { return Data().GetEveryDayShopBuyNum(2) == 1; }, 10));
  Play("wait 1");
  EXPECT_EQ(Data().GetEveryDayShopBuyNum(2), 1);
  // Two purchases were asked for, and only one price may have left the gold.
  EXPECT_EQ(RoleData::Instance().GetRoleInfo().gold, gold - good.need_gold);

  // Reward 2 belongs to the group of 10 and reward 4 to the group of 20. Only the first may be
  // granted.
  ctrl.SendOpenGameActivityFetchReward(
      OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_FIRST_CHONGZHI_GROUP_BUY, 2);
  ctrl.SendOpenGameActivityFetchReward(
      OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_FIRST_CHONGZHI_GROUP_BUY, 4);  // Needs 20.
  // The effect is also off while a group is not reached, so the fetched flag is checked afterwards
  // to tell the two apart.
  ASSERT_TRUE(WaitFor([] { return !Data().GetCurrentActivityDataList(10)[0].effect; }, 10));
  Play("wait 1");
  EXPECT_TRUE(Data().GetCurrentActivityDataList(10)[0].fetched);
  EXPECT_FALSE(Data().GetCurrentActivityDataList(20)[0].fetched) << "too few first top-ups";

  ctrl.SendCloseBetaActivityOperaReq({.opera_type = CBA_OPERA_TYPE::REQ_INFO});
  ASSERT_TRUE(WaitFor([] { return Data().close_beta_info.Received(); }, 10));
  EXPECT_EQ(Data().close_beta_info->total_login_days, 1);
}

// The server opens the random activity of every row of the catalogue but those that no page of
// the game shows; the cornucopia, whose number one of them names, still runs for its window.
TEST_F(ServerActivityPracticeTest, TheServerOpensNoActivityForTheCataloguesUnrunRows) {
  Play("enter veteran\nwait 1");
  const ActivityData& activities = ActivityData::Instance();
  // If no status had arrived, the two closed checks below would hold for nothing; this open
  // activity shows that the statuses are in.
  EXPECT_TRUE(activities.GetActivityIsOpen(2073)) << "the glyph collector's, as a control";
  EXPECT_TRUE(activities.GetActivityIsOpen(ACTIVITY_TYPE::RAND_CORNUCOPIA));
  EXPECT_FALSE(activities.GetActivityIsOpen(2056));
  EXPECT_FALSE(activities.GetActivityIsOpen(2161));
}

}  // namespace
}  // namespace corvanth
