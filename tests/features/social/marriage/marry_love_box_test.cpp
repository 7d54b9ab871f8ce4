/*
 * Drives the love box tab of the marriage window as a player would: server records are pushed in,
 * the tab is opened, its buttons are tapped, and the tests read the captions, the button states,
 * the red dot and the requests sent. The fixture fixes the server clock and a lover before each
 * test, since the days left are counted from that clock and the questions name the lover. A test
 * pushes its box record before it opens the tab, and the opening empties the request log, so what
 * is found there afterwards comes from the test's own taps.
 */
#include <string>

#include "engine/nodes/label.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/marry.h"
#include "protocol/marry_love_box.h"
#include "support/client_fixture.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

// A double, so the message fields below need a cast: braces refuse a narrowing conversion from
// double to int64_t.
constexpr double kNow = 1'800'000'000;
constexpr int64_t kDay = 86400;
constexpr int kPrice = 198;
// A name in the shape of rich-text mark-up. A dialog that parsed it would not show it whole, and
// the substring check in the last test would fail.
constexpr std::string_view kForger = "Ash{wordcolor;ff0000;x}";

std::string Path(std::string_view node) { return std::string("MarryView/").append(node); }

class MarryLoveBoxTest : public ClientTest {
 protected:
  void SetUp() override {
    StartClient();
    TimeCtrl::SetServerTime(kNow);
    RoleData& role = RoleData::Instance();
    role.SetMainRoleVoValue(&RoleVo::lover_name, std::string(kForger));
    role.SetMainRoleVoValue(&RoleVo::lover_uid, 501);
  }

  // The log is emptied last, so that requests made by the opening itself cannot satisfy a later
  // check on the last request sent.
  void Open() {
    MarryCtrl::Instance().Open(MARRY_TAB_TYPE::BX);
    Wait(0.3);
    ASSERT_TRUE(IsShown(Path("btn_buytolover")));
    Sent().Clear();
  }

  static bool Enabled(std::string_view button) {
    return static_cast<PushButton*>(FindNode(Path(button)))->IsEnabled();
  }

  static int RedDot() { return Remind::Instance().GetRemidNum(RemindId::marry_baoxia); }
};

// No box record is pushed here, so the tab draws from a state in which the server has said nothing
// about boxes.
TEST_F(MarryLoveBoxTest, BeforeAnyWordTheTabShowsNoBoxAndOffersToAsk) {
  Open();
  EXPECT_TRUE(IsShown(Path("btn_send")));
  for (const std::string_view button : {"btn_buy_get", "btn_day_get"}) {
    EXPECT_EQ(TextOf(Path(button)), Lang("Marry", "NoBuy"));
    EXPECT_FALSE(Enabled(button));
  }
  EXPECT_EQ(TextOf(Path("rich_buylover_passdays")), Lang("Marry", "BuyBaoXiaTip"));
  for (const std::string_view note :
       {"rich_baoxia_tips", "rich_buylover_passdays", "rich_buy_passdays"}) {
    const auto* rich = dynamic_cast<const RichText*>(FindNode(Path(note)));
    ASSERT_NE(rich, nullptr) << note;
    EXPECT_EQ(rich->Style().color, COLOR3B::LIGHT_BROWN) << note;
  }
  EXPECT_EQ(dynamic_cast<const Label&>(*FindNode(Path("lbl_baoxia_desc"))).Style().color,
            COLOR3B::LIGHT_BROWN);
  SaveShot("love_box");
  EXPECT_TRUE(Enabled("btn_buytolover"));
  Tap(Path("btn_send"));
  // The operation 1 asks the lover for a box; buying one for the lover sends 0, as the last test
  // shows.
  EXPECT_EQ(Sent().Last<CSLoveboxBuyReq>()->opera_type, 1);
}

TEST_F(MarryLoveBoxTest, DaysLeftKeepTheirFractionAndNeverGoBelowZero) {
  // A box runs for 30 days. The own box was bought 129600 seconds ago, which is 1.5 days and
  // leaves 28.5; the given one is 45 days old, and its -15 is shown as 0.0. The product kDay * 3
  // is taken before the halving, as 3 / 2 alone would be 1 in integers.
  Push(SCLoveboxBuyInfo{.lovebox_buy_flag = 1,
                        .lovebox_buy_loverflag = 1,
                        .lovebox_buytime = static_cast<int64_t>(kNow) - kDay * 3 / 2,
                        .lovebox_lover_buytime = static_cast<int64_t>(kNow) - 45 * kDay});
  Open();
  EXPECT_THAT(TextOf(Path("rich_buy_passdays")), testing::HasSubstr(" 28.5 "));
  EXPECT_THAT(TextOf(Path("rich_buylover_passdays")), testing::HasSubstr(" 0.0 "));
  EXPECT_FALSE(IsShown(Path("btn_send")));
  EXPECT_EQ(TextOf(Path("btn_buytolover")), Lang("Marry", "GiveBuy")) << "its 30 days are over";
  EXPECT_FALSE(Enabled("btn_buytolover")) << "the flag still stands";
}

// The given-box line asks only for a flag above 0; the button's test is for the flag 1 alone.
TEST_F(MarryLoveBoxTest, AnyPositiveGivenFlagShowsTheGivenBoxDays) {
  // The flag 2 passes the line's test but not the button's, so the days show, 30 - 1 = 29.0, while
  // the button goes on offering to buy.
  Push(SCLoveboxBuyInfo{.lovebox_buy_loverflag = 2,
                        .lovebox_lover_buytime = static_cast<int64_t>(kNow) - kDay});
  Open();
  EXPECT_THAT(TextOf(Path("rich_buylover_passdays")), testing::HasSubstr(" 29.0 "));
  EXPECT_TRUE(Enabled("btn_buytolover"));
  EXPECT_EQ(TextOf(Path("btn_buytolover")), Lang("Marry", "GiveBuy"));
}

TEST_F(MarryLoveBoxTest, ClaimsFollowTheFlagsAndTheRedDotCountsWhatIsLeft) {
  Push(SCLoveboxBuyInfo{.lovebox_buy_flag = 1, .lovebox_buytime = static_cast<int64_t>(kNow)});
  Open();
  // Neither reward is reported as fetched, yet the dot reads 1 and not 2.
  EXPECT_EQ(RedDot(), 1);
  Tap(Path("btn_day_get"));
  EXPECT_EQ(Sent().Last<CSLoveboxFetchReward>()->fetch_reward_type, BAOXIA_TYPE::EVERYDAY_GET);
  // The tap only sends the request; it is the server's record that marks both rewards as taken and
  // clears the dot.
  Push(
      SCLoveboxFetchReward{.fetch_lovebox_buy_reward_flag = 1, .fetch_lovebox_day_reward_flag = 1});
  Step(2);
  for (const std::string_view button : {"btn_buy_get", "btn_day_get"}) {
    EXPECT_EQ(TextOf(Path(button)), Lang("Marry", "YiLingQu"));
    EXPECT_FALSE(Enabled(button));
  }
  EXPECT_EQ(RedDot(), 0);
}

// Both questions name the price; the lover's name stays plain text.
TEST_F(MarryLoveBoxTest, BuyingForTheLoverNamesThePriceOnEitherSide) {
  Open();
  Tap(Path("btn_buytolover"));
  EXPECT_THAT(TextOf("Alert/rich_dialog"), testing::HasSubstr(std::to_string(kPrice)));
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSLoveboxBuyReq>()->opera_type, 0);

  // Without this the request from the first question would still be the last one, and the check
  // below would pass even if the second question sent nothing.
  Sent().Clear();
  Push(SCQingYuanAllInfo{.info_type =
                             QINGYUAN_INFO_TYPE::QINGYUAN_INFO_TYPE_REQ_LOVER_BUY_LOVE_BOX});
  Wait(0.3);
  const std::string question = TextOf("Alert/rich_dialog");
  EXPECT_THAT(question, testing::HasSubstr(std::to_string(kPrice)));
  EXPECT_THAT(question, testing::HasSubstr(std::string(kForger)));
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSLoveboxBuyReq>()->opera_type, 0);
}

}  // namespace
}  // namespace corvanth
