/*
 * Checks when the experience pool is open, what its window shows and who may claim from it. The
 * tests push a server clock, an optional VIP state and a pool amount, then open the window and
 * read its nodes or tap its button. The clock comes first, because the end of the pool and the
 * VIP's expiry are both reckoned from it.
 */
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/nodes/sprite.h"
#include "features/growth/exp_pool/exp_pool_ctrl.h"
#include "features/growth/exp_pool/exp_pool_view.h"
#include "features/growth/exp_pool/pool_number_bar.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/server_time.h"
#include "protocol/vip.h"
#include "support/client_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

double LocalTime(int month, int day, int hour) {
  // The struct counts months from 0 and years from 1900, so 127 is 2027.
  std::tm moment{.tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = 127};
  // A negative value makes mktime work out for itself whether summer time applies; the zero left
  // by the initialiser would claim standard time and shift summer dates by an hour.
  moment.tm_isdst = -1;
  return static_cast<double>(std::mktime(&moment));
}

class ExpPoolTest : public ClientTest {
 protected:
  static ExpPoolCtrl& Ctrl() { return ExpPoolCtrl::Instance(); }

  // The server opened at 15:00 on 1 May; now is noon of the given day.
  void SetDay(int open_day) {
    // Day 0 works too: mktime turns 0 May into 30 April, which is before the opening.
    Push(SCTimeAck{.server_time = LocalTime(5, open_day, 12),
                   .server_real_start_time = static_cast<int64_t>(LocalTime(5, 1, 15)),
                   .open_days = open_day});
  }

  // A VIP's membership runs for a day more.
  void SetVip(int level) {
    RoleData::Instance().role_vo.vip_level = level;
    // The expiry is taken from the server clock at this moment, so a test that moved the clock
    // forward afterwards could find the membership lapsed.
    Push(SCVipInfo{.vip_level = level,
                   .vip_end_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 86400});
  }

  void OpenWindow() {
    Ctrl().Open();
    // A failed assertion here leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(WaitFor([] { return IsShown("ExpPoolView/btn_pick"); }, 5));
  }

  static std::string Word() {
    const auto* word = dynamic_cast<Sprite*>(FindNode("ExpPoolView/img_word_2"));
    return word ? word->PicturePath() : "";
  }

  static PushButton* Pick() { return dynamic_cast<PushButton*>(FindNode("ExpPoolView/btn_pick")); }
};

TEST_F(ExpPoolTest, ThePoolEndsAtMidnightThreeDaysAfterTheStartDate) {
  SetDay(1);
  // The hour of opening does not count: a server opened at 15:00 on 1 May ends its pool at 00:00
  // on 4 May.
  EXPECT_EQ(ExpPoolData::GetExppoolEndTime(), LocalTime(5, 4, 0));
}

// Three calendar days: the night the clocks go forward, among them, does not move the end.
TEST_F(ExpPoolTest, ThePoolEndsAtMidnightAcrossAChangeOfTheClocks) {
  const char* zone = std::getenv("TZ");
  // The value is copied, because the pointer from getenv may no longer hold after setenv.
  const std::optional<std::string> saved = zone ? std::optional<std::string>(zone) : std::nullopt;
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);  // Summer time from 28 March 2027.
  tzset();
  // The night of 28 March is an hour short, so adding 72 hours to the midnight that began 27 March
  // would give 01:00 on 30 March instead of 00:00.
  Push(SCTimeAck{.server_time = LocalTime(3, 27, 16),
                 .server_real_start_time = static_cast<int64_t>(LocalTime(3, 27, 15)),
                 .open_days = 1});
  const double end = ExpPoolData::GetExppoolEndTime();
  // Worked out while the test's zone is still in force; after the restore below, the same call
  // could give another moment.
  const double expected = LocalTime(3, 30, 0);
  saved ? setenv("TZ", saved->c_str(), 1) : unsetenv("TZ");
  tzset();
  EXPECT_EQ(end, expected);
}

TEST_F(ExpPoolTest, ThePoolShowsOnTheFirstThreeDaysOnlyAndOnlyWhileThereIsOne) {
  // Days 1 and 3 are the edges of the open period, and 0 and 4 lie just outside it.
  const std::pair<int, bool> days[] = {{0, false}, {1, true}, {3, true}, {4, false}};
  Push(SCExpPoolInfo{.total_exp = 0});
  for (const auto& [day, shows] : days) {
    SetDay(day);
    EXPECT_EQ(Ctrl().CanShowExpPool(), shows) << day;
  }
  SetDay(2);
  // Zero is a pool that happens to be empty, while -1 means there is none, even on an open day.
  Push(SCExpPoolInfo{.total_exp = -1});
  EXPECT_FALSE(Ctrl().CanShowExpPool());
}

TEST_F(ExpPoolTest, BeforeAnyReportThereIsNothingToClaim) {
  SetDay(2);
  OpenWindow();
  EXPECT_FALSE(IsShown("ExpPoolView/layout_des"));
  ASSERT_NE(Pick(), nullptr);
  EXPECT_FALSE(Pick()->IsEnabled());
  EXPECT_THAT(Word(), testing::HasSubstr("word_des4"));
}

TEST_F(ExpPoolTest, AmountsReadInTheLargestUnitThatTheyReach) {
  // The number is divided by its unit and shown with at most two decimals: 123456789 in units of
  // 100000000 reads 1.23, and a whole 5 gets no decimal point.
  const std::tuple<int64_t, int64_t, std::string> cases[] = {
      {9999, 1, "9999"}, {123456789, 100000000, "1.23"}, {50000, 10000, "5"}};
  for (const auto& [amount, unit, shown] : cases) {
    PoolNumberBar bar("res/xui/common/num_136_");
    bar.SetAmount(amount, unit);
    EXPECT_EQ(bar.ShownText(), shown) << amount;
  }
  SetDay(2);
  SetVip(2);
  Push(SCExpPoolInfo{.total_exp = 123456789});
  OpenWindow();
  EXPECT_THAT(TextOf("ExpPoolView/ph_num"), testing::HasSubstr("123M")) << "1.23 hundred million";
  EXPECT_TRUE(IsShown("ExpPoolView/layout_des"));
}

TEST_F(ExpPoolTest, AVipClaimsAndOthersAreSentToBecomeOne) {
  SetDay(2);
  Push(SCExpPoolInfo{.total_exp = 0});
  OpenWindow();
  EXPECT_EQ(TextOf("ExpPoolView/btn_pick"), "Become a VIP");
  ASSERT_TRUE(Pick()->IsEnabled()) << "a pool of 0 is still a pool";
  // Earlier messages are cleared so that the count below can only come from the tap.
  Sent().Clear();
  Tap("ExpPoolView/btn_pick");
  EXPECT_EQ(Sent().Count<CSGetExpFromExpPool>(), 0);
  // It leads to the recharge window.
  ASSERT_TRUE(WaitFor([] { return IsShown("RechargeView"); }, 2));
  Tap("RechargeView/btn_close_window");

  SetVip(1);
  // Written straight into the role data, so the window is told to redraw before its button is
  // read.
  RoleData::Instance().role_vo.level = 40;  // The reward level.
  Ctrl().View().Flush();
  Wait(0.2);
  EXPECT_EQ(TextOf("ExpPoolView/btn_pick"), "Claim");
  Tap("ExpPoolView/btn_pick");
  EXPECT_EQ(Sent().Count<CSGetExpFromExpPool>(), 1);
}

TEST_F(ExpPoolTest, AVipBelowTheRewardLevelSeesTheClaimButCannotUseIt) {
  SetDay(2);
  SetVip(1);
  Push(SCExpPoolInfo{.total_exp = 5000});
  OpenWindow();
  EXPECT_EQ(TextOf("ExpPoolView/btn_pick"), "Claim");
  EXPECT_FALSE(Pick()->IsEnabled()) << "a new role is below level 40";
}

TEST_F(ExpPoolTest, WhenTheTimeRunsOutTheWindowClosesThePool) {
  // 3590 seconds after 23:00 is 23:59:50, ten seconds before the pool ends, so the wait of 12
  // seconds below carries the open window past midnight.
  Push(SCTimeAck{.server_time = LocalTime(5, 3, 23) + 3590,
                 .server_real_start_time = static_cast<int64_t>(LocalTime(5, 1, 15)),
                 .open_days = 3});
  SetVip(1);
  Push(SCExpPoolInfo{.total_exp = 5000});
  OpenWindow();
  EXPECT_TRUE(IsShown("ExpPoolView/layout_des"));
  Wait(12);
  EXPECT_FALSE(IsShown("ExpPoolView/layout_des"));
  EXPECT_FALSE(Pick()->IsEnabled());
  // A pool that has run out shows a different picture from one that was never reported, which uses
  // word_des4.
  EXPECT_THAT(Word(), testing::HasSubstr("word_des5"));
}

}  // namespace
}  // namespace corvanth
