/*
 * Plays the veteran through the client's own singletons and checks the records of server
 * activities that they hold: standings, title owners, an exchange, a seven-day rebate and the
 * start times of events. Requests leave through the controller or as console lines, and their
 * effects show up later in the client's data. So a test first waits for the data to arrive, and
 * only then reads it.
 */
#include <gmock/gmock.h>

#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/hall_records.h"
#include "protocol/server_activity.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

constexpr int kRose = 26903;
// The rebate pays a tenth of a day's spending, so day 1 is worth 1200 / 10 = 120 gold.
constexpr int64_t kVeteranDay1Spent = 1200;

int64_t Gold() { return RoleData::Instance().GetRoleInfo().gold; }
ActHallRecordsData& Hall() { return ServerActivityData::Instance().hall; }
ServerActivityCtrl& Ctrl() { return ServerActivityCtrl::Instance(); }

// Cards count from 0: card 0 stands for day 1 and card 2 for day 3.
void Claim(int card) {
  Ctrl().SendRandActivityOperaReq(
      {.rand_activity_type = ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_SEVENDAY,
       .opera_type = RA_QITIAN_XIAOFEI_FANLI_OPE_TYPE::QITIAN_XIAOFEI_FANLI_FRETCH_REWARD,
       .param_1 = card});
}

TEST_F(PracticeTest, TheStandingsNameRealAndStandingRoles) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return Hall().GetZhanchangzhenbaInfo() != nullptr; }, 5));
  const int64_t self = RoleData::Vo().role_id;
  // The reference is taken only after the wait has shown that the pointer is set.
  const SCZhanchangZhengbaInfo& winners = *Hall().GetZhanchangzhenbaInfo();
  EXPECT_GT(winners.qunxianluandou_first, 0);
  EXPECT_NE(winners.qunxianluandou_first, self) << "one of the standing crowd";
  EXPECT_EQ(winners.gongchengzhan_first, self);
  EXPECT_EQ(winners.xianmengzhan_first, 0);
  EXPECT_GT(winners.xianmengzhan_begintime, 0);

  Ctrl().SendOpenGameBossHunterReq();
  Ctrl().SendGetTitleOwnerInfo();
  ASSERT_TRUE(WaitFor([] { return Hall().GetBossHunterInfo() && Hall().GetTitleOwnerInfo(); }, 5));
  EXPECT_FALSE(Hall().GetBossHunterInfo()->rank_list.empty());
  const auto owners = *Hall().GetTitleOwnerInfo();
  ASSERT_TRUE(owners.contains("arena_first"));
  EXPECT_EQ(owners.at("arena_first").uid, self);
  EXPECT_GT(owners.at("power_first").uid, 0);
  // A title that nobody holds is still listed, with uid 0.
  EXPECT_EQ(owners.at("charm_first").uid, 0);
}

TEST_F(PracticeTest, AnExchangeKeepsItsLimitAndARebatePaysOnceOnTheEighthDay) {
  // 25 roses cover all four tries below at five each, 20 in sum, so the fourth can fail only by
  // the offer's limit and not for want of roses.
  Play("enter veteran\n/gm setopenday:3\n/gm additem:26903 25");
  ASSERT_TRUE(WaitFor([] { return Hall().convert_crazy.Received(); }, 5));
  ASSERT_TRUE(WaitFor([] { return ItemData::Instance().GetItemNumInBagById(kRose) >= 25; }, 5));
  const int64_t roses = ItemData::Instance().GetItemNumInBagById(kRose);
  // Offer 0 takes five roses, three times at most.
  for (int k = 0; k < 4; ++k) {
    // Three exchanges go through and take 3 * 5 = 15 roses; the fourth must change nothing.
    Ctrl().SendRandActivityOperaReq(
        {.rand_activity_type = ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_CONVERT_CRAZY,
         .opera_type = RandActOperaType::FETCH_REWARD,
         .param_1 = 0});
    Wait(0.5);
  }
  EXPECT_TRUE(
      WaitFor([&] { return ItemData::Instance().GetItemNumInBagById(kRose) == roses - 15; }, 5));
  EXPECT_EQ(Hall().ConvertCrazyLeft(0), 0);

  // Before the eighth day nothing is paid.
  const int64_t before = Gold();
  Claim(0);
  // A refused claim leaves nothing to wait for, so a fixed pause gives a wrong payment time to
  // show.
  Wait(1);
  EXPECT_EQ(Gold(), before);

  Play("/gm setopenday:8");
  ASSERT_TRUE(WaitFor(
      [] {
        const SCRAQitianXiaofeiInfo* info = Hall().GetQitianXiaofeiInfo();
        return info && info->activity_day_index == 8;
      },
      5));
  EXPECT_EQ(Hall().SevenDayRemindNum(), 6) << "the veteran spent on six of the seven days";
  // Read anew after the day has changed, so that the difference below holds the claims alone.
  const int64_t gold = Gold();
  Claim(0);
  Claim(0);
  Claim(2);  // Nothing was spent on day 3.
  ASSERT_TRUE(WaitFor([] { return Hall().GetFetchFlagByIndex(0) == 1; }, 5));
  // The flag can be set by the first claim while the second is still under way; the pause lets a
  // double payment, 240 instead of 120, come to light.
  Wait(1);
  EXPECT_EQ(Gold(), gold + kVeteranDay1Spent / 10) << "paid once";
  EXPECT_EQ(Hall().GetFetchFlagByIndex(2), 0);
  // Only card 0 was taken off the six; the refused card 2 never counted among them.
  EXPECT_EQ(Hall().SevenDayRemindNum(), 5);
}

// The opening week's events are told as opened at the server's opening, so that a page dating
// them counts the same day as the calendar and the seven-day rebate.
TEST_F(PracticeTest, TheWeeksEventsStartAtTheServersOpeningAndCountItsDays) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return Hall().GetQitianXiaofeiInfo() != nullptr; }, 5));
  const int64_t opened = TimeCtrl::GetServerRealStartTime();
  // Without this, an opening time left at 0 could match start times that are also 0.
  ASSERT_GT(opened, 0);
  for (const int type : {ACTIVITY_TYPE::OPEN_SERVER, ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_SEVENDAY,
                         ACTIVITY_TYPE::RAND_CORNUCOPIA}) {
    const std::optional<ActivityStatus> status =
        ActivityData::Instance().GetActivityStatuByType(type);
    ASSERT_TRUE(status && status->start_time) << type;
    EXPECT_EQ(*status->start_time, opened) << type;
    // Whole days since the start, counted from 1: 90000 seconds give 1 + 1 = day 2.
    const int day = 1 + static_cast<int>((TimeCtrl::GetServerTime() - *status->start_time) / 86400);
    EXPECT_EQ(day, TimeCtrl::GetCurOpenServerDay()) << type;
  }
  EXPECT_EQ(Hall().GetQitianXiaofeiInfo()->activity_day_index, TimeCtrl::GetCurOpenServerDay());
}

}  // namespace
}  // namespace corvanth
