#include "base/base_services.h"
#include "base/format.h"
#include "base/local_time.h"
#include "engine/nodes/sprite.h"
#include "features/commerce/cangbaoge/cangbaoge_ctrl.h"
#include "features/commerce/cangbaoge/cangbaoge_data.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "protocol/server_time.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

constexpr int64_t kHour = 3600;
constexpr uint32_t kGift = 1u << 0;
constexpr uint32_t kFirst = 1u << 1;
constexpr uint32_t kSecond = 1u << 2;

// The shipped wording, without a client.
class CangBaoGeClock : public testing::Test {
 protected:
  BaseServices base_;
  Language language_;
};

TEST_F(CangBaoGeClock, TheRefreshTextCountsHoursAndMinutesToMidnight) {
  const struct {
    int hour;
    int minute;
    std::string_view text;
  } cases[] = {{0, 0, "24h0m"}, {22, 30, "1h30m"}, {23, 0, "1h0m"},
               {23, 1, "59m"},  {23, 59, "1m"},    {12, 5, "11h55m"}};
  for (const auto& c : cases) {
    EXPECT_EQ(CangBaoGeData::RefreshText(c.hour, c.minute), c.text) << c.hour << ":" << c.minute;
  }
}

class CangBaoGeTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    if (!table_.empty()) WriteContent("scripts/config/auto_new/cangbaoge_auto.json", table_);
    Play("enter veteran");
    ASSERT_TRUE(WaitFor([] { return Data().info.Received(); }, 10));
  }

  static CangBaoGeData& Data() { return CangBaoGeCtrl::Instance().Data(); }
  static bool IsOpen() {
    return ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::CANGBAOGE);
  }
  static int Dot() { return Remind::Instance().GetRemidNum("cangbaoge"); }
  static int64_t Gold() { return RoleData::Instance().GetRoleInfo().gold; }
  static int64_t Held(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }
  static std::string LabelOf(int seq) {
    const auto* label =
        dynamic_cast<Sprite*>(FindNode(Format("CangBaoGeView/img_buy_label_%d", seq)));
    return label ? label->PicturePath() : "";
  }

  // The record of a pavilion that opened with a top-up at that time, today being its day `day`.
  void PushPavilion(uint32_t taken, int day = 1, int64_t first_time = 0) {
    if (first_time == 0) first_time = TimeCtrl::GetServerSeconds() - kHour;
    Push(SCTreasureHouseInfo{
        .first_chongzhi_time = first_time, .fetch_reward_flag = taken, .interval_days = day});
  }

  // Read in place of the shipped table, when a test gives one.
  std::string table_;
};

// The pavilion's day counts calendar days from the first top-up's; the eighth closes it, and so
// does a record without a day.
TEST_F(CangBaoGeTest, ThePavilionDayTurnsAtMidnightAndTheEighthDayClosesIt) {
  EXPECT_TRUE(IsOpen()) << "the veteran's second day";
  EXPECT_TRUE(IsShown("MainuiView/btn_cangbaoge"));
  const double now = TimeCtrl::GetServerTime();
  const int64_t midnight = LocalMidnight(now);
  const int64_t ten_to = midnight - 10 * 60;  // 23:50 the evening before.
  const int today = TimeCtrl::GetCurOpenServerDay();
  const struct {
    double time;
    int day;
    bool open;
  } cases[] = {{midnight - 5 * 60.0, 1, true},
               {midnight + 10 * 60.0, 2, true},
               {midnight + 5 * 86400.0 + 60, 7, true},
               {midnight + 6 * 86400.0 + 60, 8, false}};
  for (const auto& c : cases) {
    Push(SCTimeAck{.server_time = c.time, .open_days = today});
    PushPavilion(0, 1, ten_to);
    EXPECT_EQ(Data().GetOpenGeDay(), c.day) << c.time - midnight;
    EXPECT_EQ(IsOpen(), c.open) << c.day;
  }
  Push(SCTimeAck{.server_time = now, .open_days = today});
  PushPavilion(0, 0);
  EXPECT_FALSE(IsOpen()) << "no pavilion day";
}

// Anything of today's left lights the dot; a purchase that today lacks is nothing left.
TEST_F(CangBaoGeTest, TheDotStaysWhileAnythingOfTodaysIsLeft) {
  const struct {
    uint32_t taken;
    int dot;
  } cases[] = {{0, 1},
               {kGift, 1},
               {kGift | kFirst, 1},
               {kFirst | kSecond, 1},
               {kGift | kFirst | kSecond, 0}};
  for (const auto& c : cases) {
    PushPavilion(c.taken);
    EXPECT_EQ(Dot(), c.dot) << c.taken;
  }
}

// A day that sells nothing has nothing to take but its gift, and no price.
class CangBaoGeGiftOnlyTest : public CangBaoGeTest {
 protected:
  CangBaoGeGiftOnlyTest() {
    table_ = R"({
    "treasurehouse_reward_default_table": {"open_day": 1, "seq": 0, "discount": 0, "need_gold": 0, "reward_item": []},
    "treasurehouse_reward": [{"open_day": 1, "seq": 0, "reward_item": [{"item_id": 22589, "num": 1, "is_bind": 1}]}]})";
  }
};

TEST_F(CangBaoGeGiftOnlyTest, APurchaseThatTodayLacksIsNothingLeft) {
  PushPavilion(0);
  EXPECT_EQ(Dot(), 1);
  PushPavilion(kGift);
  EXPECT_EQ(Dot(), 0);
  EXPECT_EQ(Data().GetPriceGold(1), -1);
  EXPECT_TRUE(Data().GetDalyReward(1).empty());
}

// The gift hides the purchases until it is taken. A purchase taken reads "bought" and takes no
// taps; when the day's marks clear it reads as a purchase again.
TEST_F(CangBaoGeTest, ABoughtLabelGoesWithItsMarkAndTheGiftComesFirst) {
  PushPavilion(0);
  Play("route cang_bao_ge\nuntil CangBaoGeView/layout_btn_cbg_lingqu");
  EXPECT_FALSE(IsShown("CangBaoGeView/layout_shop"));
  EXPECT_EQ(TextOf("CangBaoGeView/lbl_register_day"), "1d");
  SaveShot("cangbaoge_gift");

  PushPavilion(kGift | kFirst);
  EXPECT_FALSE(IsShown("CangBaoGeView/layout_reward"));
  EXPECT_EQ(TextOf("CangBaoGeView/lbl_num_1"), "1160");
  EXPECT_EQ(LabelOf(1), "res/xui/cangbaoge/yigoumai_img.png");
  EXPECT_FALSE(FindNode("CangBaoGeView/layout_buy_1")->IsTouchEnabled());
  EXPECT_TRUE(FindNode("CangBaoGeView/img_buy_bg_1")->IsGray());
  EXPECT_EQ(LabelOf(2), "res/xui/cangbaoge/goumai_img.png");
  SaveShot("cangbaoge_shop");

  PushPavilion(kGift);
  EXPECT_EQ(LabelOf(1), "res/xui/cangbaoge/goumai_img.png");
  EXPECT_TRUE(FindNode("CangBaoGeView/layout_buy_1")->IsTouchEnabled());
  EXPECT_FALSE(FindNode("CangBaoGeView/img_buy_bg_1")->IsGray());
  EXPECT_FALSE(IsShown("CangBaoGeView/img_zhe_point_1")) << "a whole discount has no point";

  // Day 2's second purchase has a discount of 7.5.
  PushPavilion(kGift, 2);
  EXPECT_TRUE(IsShown("CangBaoGeView/img_zhe_point_2"));
  EXPECT_EQ((Data().GetShopDiscount(2)), (ShopDiscount{7, 5}));
  EXPECT_EQ((Data().GetShopDiscount(0)), (ShopDiscount{}));
}

// The veteran is on the pavilion's second day. The gift and a purchase both go at a tap, with no
// question; the purchase is paid for once however often it is sent, and reads as bought only once
// the server's record says so.
TEST_F(CangBaoGeTest, TheGiftAndAPurchaseGoAtATapAndArePaidOnce) {
  ASSERT_EQ(Data().GetOpenDay(), 2);
  const ItemDataWrapper gift = Data().GetDalyReward(0).front();
  const ItemDataWrapper first = Data().GetDalyReward(1).front();
  const int64_t gifts = Held(gift.item_id);
  Play("route cang_bao_ge\nuntil CangBaoGeView/layout_btn_cbg_lingqu");
  Tap("CangBaoGeView/layout_btn_cbg_lingqu");
  ASSERT_TRUE(WaitFor([] { return Data().GetRewardState(0) == 1; }, 10));
  EXPECT_EQ(Held(gift.item_id), gifts + gift.num);
  ASSERT_TRUE(IsShown("CangBaoGeView/layout_shop"));

  const int64_t gold = Gold();
  const int64_t held = Held(first.item_id);
  Sent().Clear();
  Tap("CangBaoGeView/layout_buy_1");
  EXPECT_FALSE(IsShown("Alert"));
  const std::optional<CSFetchTreasureHouseRewardReq> sent =
      Sent().Last<CSFetchTreasureHouseRewardReq>();
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(sent->seq, 1);
  CangBaoGeCtrl::SendRewardReq(1);
  CangBaoGeCtrl::SendRewardReq(0);
  ASSERT_TRUE(WaitFor([] { return Data().GetRewardState(1) == 1; }, 10));
  Wait(2);
  EXPECT_EQ(Gold(), gold - Data().GetPriceGold(1));
  EXPECT_EQ(Held(first.item_id), held + first.num);
  EXPECT_EQ(Held(gift.item_id), gifts + gift.num);
  EXPECT_EQ(LabelOf(1), "res/xui/cangbaoge/yigoumai_img.png");
  SaveShot("cangbaoge_bought");
}

// Short of gold the request goes at once: the server's refusal is what the player sees.
class CangBaoGeDearTest : public CangBaoGeTest {
 protected:
  CangBaoGeDearTest() {
    table_ = R"({
    "treasurehouse_reward_default_table": {"open_day": 3, "seq": 0, "discount": 0, "need_gold": 0, "reward_item": []},
    "treasurehouse_reward": [
      {"seq": 0, "reward_item": [{"item_id": 22589, "num": 1, "is_bind": 1}]},
      {"seq": 1, "discount": 5, "need_gold": 9000000, "reward_item": [{"item_id": 22753, "num": 1, "is_bind": 1}]}]})";
  }
};

TEST_F(CangBaoGeDearTest, APurchaseTheRoleCannotPayGoesToTheServerUnasked) {
  PushPavilion(kGift, 3);
  Play("route cang_bao_ge\nuntil CangBaoGeView/layout_buy_1");
  Sent().Clear();
  Tap("CangBaoGeView/layout_buy_1");
  EXPECT_FALSE(IsShown("Alert"));
  const std::optional<CSFetchTreasureHouseRewardReq> sent =
      Sent().Last<CSFetchTreasureHouseRewardReq>();
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(sent->seq, 1);
}

}  // namespace
}  // namespace corvanth
