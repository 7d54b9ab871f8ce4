#include <gmock/gmock.h>

#include "base/format.h"
#include "features/commerce/baiyuan_gift/baiyuan_gift_ctrl.h"
#include "features/commerce/baiyuan_gift/baiyuan_gift_data.h"
#include "features/commerce/recharge/recharge_api.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "features/hud/mainui_icon_name.h"
#include "platform/sdk_bridge.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "player/vip/money_path.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

// The month-card tier stands first, then the tiers by price: 6, 30, 68, 98 and 100.
constexpr int kDearestTierPlace = 6;

class BaiYuanGiftTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    Play("enter veteran");
    ASSERT_TRUE(WaitFor([] { return Data().info.Received() && MoneyPath::HistoryRecharge(); }, 10));
    calls_ = static_cast<DesktopSdk&>(SdkBridge::Instance())
                 .on_call.Connect([this](const std::string& name, const std::string& argument) {
                   if (name == "pay") orders_.push_back(argument);
                 });
  }

  static BaiYuanGiftData& Data() { return BaiYuanGiftCtrl::Instance().Data(); }
  static int64_t History() { return MoneyPath::HistoryRecharge().value_or(-1); }
  static int64_t Chests() {
    return ItemData::Instance().GetItemNumInBagById(Data().GetRechargeReward().item_id);
  }

  std::vector<std::string> orders_;
  Token calls_;
};

TEST_F(BaiYuanGiftTest, TheChestShowsItsFirstFiveItemsAndTheOfferNeverLightsADot) {
  EXPECT_FALSE(Data().IsBought()) << "not bought today";
  EXPECT_EQ(Data().GetPayMoney(), Data().GetRechargeMoney() / 10);
  Play("tap MainuiView/btn_baiyuan_gift\nuntil BaiYuanGiftView/btn_recharge");
  const std::vector<ItemDataWrapper> items = Data().GetShownItems();
  ASSERT_EQ(items.size(), 5u);
  EXPECT_FALSE(IsShown("BaiYuanGiftView/img_has_complet"));
  EXPECT_EQ(Remind::Instance().GetRemidNum("baiyuangift"), 0);
  MainUiIcon* icon = hud::GetUiIcon(MainuiIconName::BaiYuanGift);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetRemindNum(), 0);
  SaveShot("baiyuan_gift");
}

// The top-up asks once, as every payment does, and goes through the one paid path; the chest and
// the done mark arrive with the server's word, once a day however often the channel is asked.
TEST_F(BaiYuanGiftTest, TheOfferIsBoughtOnceADayThroughTheOnePaidPath) {
  const int64_t history = History();
  const int64_t chests = Chests();
  Play("route bai_yuan_gift\nuntil BaiYuanGiftView/btn_recharge");
  EXPECT_FALSE(IsShown("BaiYuanGiftView/img_has_complet"));
  const std::string price = Format("¥%d", Data().GetPayMoney());
  EXPECT_THAT(TextOf("BaiYuanGiftView/lbl_price"), testing::HasSubstr(price));
  Tap("BaiYuanGiftView/btn_recharge");
  EXPECT_TRUE(orders_.empty()) << "nothing is paid before the player agrees";
  EXPECT_THAT(TextOf("Alert"), testing::HasSubstr(price));
  EXPECT_THAT(TextOf("Alert"), testing::HasSubstr(Format("%d gold", Data().GetRechargeMoney())));
  SaveShot("baiyuan_gift_confirm");
  Tap("Alert/btn_ok");
  EXPECT_FALSE(IsShown("Alert")) << "asked once";
  ASSERT_TRUE(WaitFor([] { return Data().IsBought(); }, 10));
  ASSERT_EQ(orders_.size(), 1u);
  ASSERT_TRUE(WaitFor([&] { return Chests() == chests + 1; }, 10));
  EXPECT_EQ(History(), history + Data().GetRechargeMoney());
  EXPECT_FALSE(IsShown("BaiYuanGiftView/btn_recharge"));
  EXPECT_TRUE(IsShown("BaiYuanGiftView/img_has_complet"));
  SaveShot("baiyuan_gift_bought");

  // The same order again pays nothing, nor does a second purchase of the offer today: no list tier
  // costs as much, and a second offer the same day buys nothing.
  const std::string again = orders_.front();  // Paying again adds to the list.
  SdkBridge::Instance().Pay(again);
  Wait(2);
  EXPECT_EQ(History(), history + Data().GetRechargeMoney());
  recharge::Pay(PayKind::kGold, Data().GetPayMoney());
  Wait(3);
  EXPECT_EQ(History(), history + Data().GetRechargeMoney());
  EXPECT_EQ(Chests(), chests + 1) << "one chest a day";
}

// The offer's amount is its own: a tier of the top-up list, however dear, buys gold and no chest.
TEST_F(BaiYuanGiftTest, ATierOfTheTopUpListIsNoPurchaseOfTheOffer) {
  const int64_t history = History();
  const int64_t chests = Chests();
  Play("route recharge\nuntil RechargeView/ph_top_up_list_1");
  EXPECT_FALSE(IsShown(Format("RechargeView/\"¥%d\"", Data().GetPayMoney())));
  Tap(Format("RechargeView/ph_top_up_list_%d", kDearestTierPlace));
  Tap("Alert/btn_ok");
  ASSERT_TRUE(WaitFor([&] { return History() > history; }, 10));
  Wait(2);
  EXPECT_FALSE(Data().IsBought());
  EXPECT_EQ(Chests(), chests);
}

}  // namespace
}  // namespace corvanth
