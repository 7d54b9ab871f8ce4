/*
 * Checks two of the hall's pages: the wheel of tomorrow's rewards and the daily login gifts.
 * RandPagesTest plays the server's part by pushing messages, so it can withhold an answer, delay
 * it or send one that nobody asked for. RandPagesPracticeTest sends its requests to the practice
 * server and checks what is paid. On the wheel a tap starts a spin if draws are left, the spin
 * sends the draw, and the answer names the cell to stop on. The gifts are driven by two words of
 * flags, which decide each row's place, button and mark.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/events/server_activity/close_beta/act_rand_pages.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/activity/server_act_client_id.h"
#include "player/role/role_data.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/cornucopia.h"
#include "protocol/daily_fb.h"
#include "protocol/server_activity.h"
#include "protocol/server_time.h"
#include "protocol/tomorrow_reward.h"
#include "support/client_fixture.h"
#include "support/hall_page_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr double kNow = 1'800'000'000;
constexpr int64_t kDay = 86400;
constexpr std::string_view kHall = "ActOpenServerView";

ServerActivityData& Data() { return ServerActivityData::Instance(); }

class RandPagesTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    Push(SCTimeAck{.server_time = kNow,
                   .server_real_start_time = static_cast<int64_t>(kNow) - 2 * kDay,
                   .open_days = 3});
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 70);
    for (const int type : {ACTIVITY_TYPE::OPEN_SERVER, ACTIVITY_TYPE::RAND_TOMORROW_REWARD,
                           ACTIVITY_TYPE::RAND_LOGIN_GIFT}) {
      // param_1 and param_2 give the activity's start and end, two days back and four ahead. The
      // gift rows need the start for their dates.
      const auto now = static_cast<int64_t>(kNow);
      Push(SCActivityStatus{.activity_type = type,
                            .status = static_cast<int>(ACTIVITY_STATUS::OPEN),
                            .next_status_switch_time = now + 4 * kDay,
                            .param_1 = now - 2 * kDay,
                            .param_2 = now + 4 * kDay});
    }
  }

  // Counts only the wheel's requests to draw. Opening the page sends a query in the same message
  // type, and that must not be taken for a draw.
  int DrawsSent() {
    int draws = 0;
    for (const CSRandActivityOperaReq& sent : Sent().All<CSRandActivityOperaReq>()) {
      if (sent.rand_activity_type == ACTIVITY_TYPE::RAND_TOMORROW_REWARD &&
          sent.opera_type == RendActOperaType::GET_ITEM) {
        ++draws;
      }
    }
    return draws;
  }

  // Opens the hall at the activity and gives its current page as the type asked for. Failures are
  // reported with EXPECT because the ASSERT macros work only in functions that return void.
  template <typename Page>
  Page& OpenPage(int act_id) {
    ServerActivityCtrl::Instance().OpenOpenserverAt(act_id);
    EXPECT_TRUE(WaitFor([] { return IsShown(Format("%s/ph_btn_select_list_1", kHall)); }, 5));
    Wait(0.2);
    auto* page =
        dynamic_cast<Page*>(ServerActivityCtrl::Instance().server_activity_view().GetCurView());
    EXPECT_NE(page, nullptr);
    return *page;
  }
};

TEST_F(RandPagesTest, TheTomorrowWheelDrawsOnceASpinAndStopsOnTheCellWon) {
  // Donation (needs 1) and quests (10) reach their need, welfare (4) falls short by one, the
  // equipment dungeons (3) go past it, and a kind without a reward counts for nothing.
  Push(SCActiveRewardTimes{.reward_times = {{.type = 0, .times = 1},
                                            {.type = 2, .times = 3},
                                            {.type = 3, .times = 10},
                                            {.type = 7, .times = 5},
                                            {.type = 99, .times = 9}}});
  // Emptied so that the last request found below is the one that opening the page sends.
  Sent().Clear();
  ActMorrowWelfareView& wheel =
      OpenPage<ActMorrowWelfareView>(ServerActClientId::RAND_TOMORROW_REWARD);
  EXPECT_EQ(Sent().Last<CSRandActivityOperaReq>()->opera_type, RendActOperaType::QUERY_INFO);
  const std::string button = Format("%s/btn_get_reward", kHall);
  EXPECT_THAT(PicturesUnder(FindNode(Format("%s/btn_check", kHall))),
              testing::Contains("res/xui/common/btn_104.png"))
      << "the view button's own picture";
  auto* view = dynamic_cast<PushButton*>(FindNode(Format("%s/btn_check", kHall)));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Caption().Text(), Lang("Rank", "ChaKan"));
  EXPECT_EQ(view->Caption().Style().size, 30) << "the view button speaks up";
  EXPECT_THAT(TextOf(Format("%s/rich_state", kHall)), testing::HasSubstr("1/3"))
      << "the rewards whose deeds are done";
  // reword_count is the number of draws left; at 0 a tap must not even start the spin.
  Push(SCRATomorrowRewardInfo{.reword_count = 0});
  Tap(button);
  EXPECT_FALSE(wheel.Spinning()) << "no draws: refused";

  Push(SCRATomorrowRewardInfo{.reword_count = 2});
  Sent().Clear();
  Tap(button);
  EXPECT_TRUE(wheel.Spinning());
  Wait(1);
  SaveShot("tomorrow_wheel");
  Wait(5);
  // The draw goes out during the spin and not on the tap, so the count is read after it has ended.
  EXPECT_EQ(DrawsSent(), 1) << "one draw a spin, at its 32nd step";
  EXPECT_FALSE(wheel.Spinning()) << "without an answer the spin ends by itself";
  // Nothing has been won yet, so the cell to fall back on is the first.
  EXPECT_EQ(wheel.Selected(), 1) << "on the last cell won";

  struct Case {
    int from;
    int won;
    double lasts;  // Seconds, about.
  };
  // From 6 to 2 the highlight passes the end of the eight cells: 7, 8, 1, 2, which is four steps.
  // From 2 to 2 there is no way to go, so it stands still at once.
  for (const Case& c : {Case{6, 2, 4 * ActMorrowWelfareView::kStepSeconds}, Case{2, 2, 0}}) {
    wheel.TurnToIndex(c.from);  // Puts the highlight where the case starts.
    Wait(0.6);
    ASSERT_EQ(wheel.Selected(), c.from);
    wheel.TurnToIndex(c.won);
    // The extra tenth of a second allows for frames that do not fall exactly on the last step.
    Wait(c.lasts + 0.1);
    EXPECT_FALSE(wheel.Spinning()) << c.from;
    EXPECT_EQ(wheel.Selected(), c.won) << c.from;
  }
  // The highlighted cell wears a mark that is seen; the others wear none.
  const auto mark = [](int cell) {
    return dynamic_cast<const Sprite*>(
        FindNode(Format("%s/ph_welfare_ring_%d/img_select_effect", kHall, cell)));
  };
  ASSERT_NE(mark(2), nullptr);
  EXPECT_TRUE(mark(2)->IsVisible());
  EXPECT_FALSE(mark(2)->PicturePath().empty());
  EXPECT_GT(mark(2)->ContentSize().width, 0);
  // A cell may have no mark at all or a hidden one; both count as not highlighted.
  EXPECT_TRUE(mark(1) == nullptr || !mark(1)->IsVisible());
  Tap(button);
  // The tap has just begun a new spin, and the wheel has eight cells, so 9 names none. The spin
  // must end and the highlight return to 2, the last valid cell.
  wheel.TurnToIndex(9);
  EXPECT_FALSE(wheel.Spinning()) << "a cell past the wheel stops it at once";
  EXPECT_EQ(wheel.Selected(), 2) << "on the last cell won";
}

// The cell that the server names goes to the page that drew, even when the player has turned to
// another page meanwhile; a cell that no draw of the page asked for moves nothing.
TEST_F(RandPagesTest, AWheelLeftForAnotherPageStillLandsOnTheCellWon) {
  ActMorrowWelfareView& wheel =
      OpenPage<ActMorrowWelfareView>(ServerActClientId::RAND_TOMORROW_REWARD);
  Push(SCRATomorrowRewardInfo{.reword_count = 2});
  Sent().Clear();
  Tap(Format("%s/btn_get_reward", kHall));
  // The answer counts only for a draw that was asked for, so the page is not left until its
  // request has gone out.
  ASSERT_TRUE(WaitFor([this] { return DrawsSent() == 1; }, 3));
  const ClientActivityRow* gifts = Data().GetClientActCfg(ServerActClientId::RAND_LOGIN_GIFT);
  ASSERT_NE(gifts, nullptr);
  // Finds the other page's button by its caption, which is taken from the configuration so that a
  // renamed activity does not break the test.
  Tap(Format("%s/\"%s\"", kHall, gifts->act_name));
  Wait(0.2);
  // The wheel is still used by reference after it has been left, so the test depends on the hall
  // keeping the page alive while another one is shown.
  ASSERT_NE(ServerActivityCtrl::Instance().server_activity_view().GetCurView(), &wheel);
  Push(SCRATomorrowRewardRollResult{.index = 5});
  Wait(1);
  EXPECT_FALSE(wheel.Spinning());
  EXPECT_EQ(wheel.Selected(), 5);
  // The first answer used up the only draw, so this one has no request behind it and the highlight
  // stays on 5.
  Push(SCRATomorrowRewardRollResult{.index = 3});
  Wait(1);
  EXPECT_EQ(wheel.Selected(), 5) << "no draw asked for that one";
}

TEST_F(RandPagesTest, LoginGiftsListUnclaimedDaysFirstAndClaimTheirDay) {
  // Here reward_flag marks the days whose gift has come and can_reward_flag those already taken,
  // one bit for each day from day 0. Day 0 is taken and days 1 and 2 are open, so day 1 heads the
  // list and day 0 goes behind.
  Push(SCRandActivityRewardInfo{.rand_activity_type = ACTIVITY_TYPE::RAND_LOGIN_GIFT,
                                .can_reward_flag = 0b001,
                                .reward_flag = 0b111});
  OpenPage<ActPictureRewardView>(ServerActClientId::RAND_LOGIN_GIFT);
  const auto row = [](int index, std::string_view node) {
    return Format("%s/ph_login_gift_list_%d/%s", kHall, index, node);
  };
  EXPECT_TRUE(IsShown(row(1, "btn_lingqu"))) << "day 1 waits";
  EXPECT_FALSE(IsShown(row(3, "btn_lingqu"))) << "day 3 has not come";
  EXPECT_TRUE(IsShown(row(3, "img_no_reward")));
  SaveShot("login_gifts");
  Sent().Clear();
  Tap(row(1, "btn_lingqu"));
  const std::optional<CSRandActivityOperaReq> claim = Sent().Last<CSRandActivityOperaReq>();
  ASSERT_TRUE(claim);
  EXPECT_EQ(claim->rand_activity_type, ACTIVITY_TYPE::RAND_LOGIN_GIFT);
  // The request carries the day, counted from 0, and not the row; both happen to be 1 here because
  // day 0 has left the first place.
  EXPECT_EQ(claim->param_1, 1);

  // A day that is claimable and claimed shows only the claimed mark, behind the unclaimed.
  Push(SCRandActivityRewardInfo{.rand_activity_type = ACTIVITY_TYPE::RAND_LOGIN_GIFT,
                                .can_reward_flag = 0b1111110,
                                .reward_flag = 0b1111111});
  // Bits 0 to 6 have come and bits 1 to 6 are taken, which leaves day 0 as the single open gift.
  Wait(0.1);
  EXPECT_TRUE(IsShown(row(1, "btn_lingqu"))) << "day 0, the only one unclaimed, comes first";
  EXPECT_TRUE(IsShown(row(2, "img_yes_reward")));
  EXPECT_FALSE(IsShown(row(2, "btn_lingqu")));
  EXPECT_FALSE(IsShown(row(2, "img_no_reward")));

  // Without the activity's start the date label says only that the gift can be claimed.
  EXPECT_THAT(TextOf(row(1, "lbl_desc")), testing::EndsWith(" can be claimed"));
  EXPECT_NE(TextOf(row(1, "lbl_desc")), " can be claimed") << "a date comes first";
  ActivityData::Instance().SetActivityStatus(
      {.type = ACTIVITY_TYPE::RAND_LOGIN_GIFT, .status = ACTIVITY_STATUS::OPEN});
  // The flags are the same as before; they are pushed again to have the rows rebuilt from a status
  // that has no start time.
  Push(SCRandActivityRewardInfo{.rand_activity_type = ACTIVITY_TYPE::RAND_LOGIN_GIFT,
                                .can_reward_flag = 0b1111110,
                                .reward_flag = 0b1111111});
  Wait(0.1);
  // The space before the words separates them from the date, so it goes when the date does.
  EXPECT_EQ(TextOf(row(1, "lbl_desc")), "can be claimed");
}

// Adds nothing to PracticeTest. The name of its own is needed because tests that share a suite
// name must share one fixture class.
class RandPagesPracticeTest : public PracticeTest {};

// Each day's gift is paid once however often it is asked for, and only on its own day, the one
// its row is dated (the third day of the calendar holds the gift of day 2); a draw takes one of
// the draws.
TEST_F(RandPagesPracticeTest, LoginGiftsPayOnceOnTheirOwnDayAndDrawsRunOut) {
  constexpr int kToday = 2;  // The gift of the calendar's third day.
  constexpr int64_t kTodaysGold = 80;
  Play("enter veteran");
  ServerActivityCtrl& ctrl = ServerActivityCtrl::Instance();
  ASSERT_TRUE(WaitFor([] { return Data().tomorrow_info.Received(); }, 10));
  // Fetches the record anew at each call. It is null until the first message, so it is not
  // dereferenced before the wait below has passed.
  const auto record = [] {
    return Data().GetCacheActRewardData(ServerActClientId::RAND_LOGIN_GIFT);
  };
  ASSERT_TRUE(WaitFor([&] { return record() != nullptr; }, 10));
  // Only bit 2 is set, a value of 4: of all the gifts just the one of the third day can be
  // claimed.
  EXPECT_EQ(record()->reward_flag, 1 << kToday) << "neither the days gone nor those to come";
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::RAND_LOGIN_GIFT);
  ASSERT_TRUE(status && status->start_time);
  // The start plus two days falls on the calendar's third day. Both sides go through the same
  // formatter, so the texts are compared and not the exact seconds.
  EXPECT_EQ(TimeUtil::FormatSecond2MY(static_cast<double>(*status->start_time + kToday * kDay)),
            TimeUtil::FormatSecond2MY(TimeCtrl::GetServerTime()))
      << "the claimable gift is dated today";
  const int64_t gold = RoleData::Instance().GetRoleInfo().gold;
  const auto claim = [&ctrl](int day) {
    ctrl.SendRandActivityOperaReq(
        {.rand_activity_type = ACTIVITY_TYPE::RAND_LOGIN_GIFT,
         .opera_type =
             RA_TOTAL_CHONGZHI_DAY_OPERA_TYPE::RA_TOTAL_CHONGZHI_DAY_OPERA_TYPE_FETCH_REWARD,
         .param_1 = day});
  };
  // The four requests go out without a wait between them and past the page's buttons, so refusing
  // three of them is up to the server. One payment of 80 is expected.
  claim(kToday);
  claim(kToday);
  claim(0);  // Its day has gone.
  claim(3);  // Its day has not come.
  ASSERT_TRUE(WaitFor([&] { return record()->can_reward_flag != 0; }, 10));
  // The flag shows that one claim was settled; the extra second gives the refused ones time to
  // show, should any have been paid.
  Play("wait 1");
  EXPECT_EQ(record()->can_reward_flag, 1 << kToday);
  // The server clears the claimable bit when it sets the claimed one, so a taken gift is not
  // always marked in both words as in the pushed messages above.
  EXPECT_EQ(record()->reward_flag, 0);
  EXPECT_EQ(RoleData::Instance().GetRoleInfo().gold, gold + kTodaysGold) << "paid once";

  const int draws = Data().tomorrow_info->reword_count;
  ASSERT_GT(draws, 0);
  int won = 0;
  // The handler writes to won by reference, so won is declared first and outlives the connection's
  // token.
  auto token = Data().tomorrow_rolled.Connect([&won](int index) {
    EXPECT_GE(index, 1);
    EXPECT_LE(index, 8);
    ++won;
  });
  // The loop runs one time more than there are draws: with 3 left it sends 4 requests. They go
  // straight to the server, without a spin of the wheel.
  for (int k = 0; k <= draws; ++k) {
    ctrl.SendRandActivityOperaReq({.rand_activity_type = ACTIVITY_TYPE::RAND_TOMORROW_REWARD,
                                   .opera_type = RendActOperaType::GET_ITEM});
  }
  ASSERT_TRUE(WaitFor([] { return Data().tomorrow_info->reword_count == 0; }, 10));
  // At a count of 0 the allowed draws are used up; the extra second would let a result for the one
  // too many arrive and be counted.
  Play("wait 1");
  EXPECT_EQ(won, draws) << "the draw past the last is refused";
  EXPECT_EQ(Data().tomorrow_info->reword_count, 0);
}

}  // namespace
}  // namespace corvanth
