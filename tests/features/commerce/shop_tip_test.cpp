#include "features/common/tips/tips_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/exchange.h"
#include "protocol/game_enum.h"
#include "protocol/shop.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

constexpr int kHonourKind = 2;
constexpr int kJade = 32012;   // Seq 3, 500 honour.
constexpr int kTonic = 22011;  // 20 gold in the shop.

class ShopTipTest : public ClientTest {
 protected:
  static ShopTip& Tip() { return TipsCtrl::GetShopTip(); }
  static int64_t Total() { return std::stoll(TextOf("ShopTip/lbl_total")); }
};

// Each change of the count asks the server; only the answer to the last question prices it, and
// until then the plain cost stands.
TEST_F(ShopTipTest, OnlyTheLastPriceAnswerPricesTheCountShown) {
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::honour, 5000);
  Tip().SetData(kJade, kHonourKind, GameEnum::EXCHANGE_GUILD);
  Wait(0.3);
  Play("tap ShopTip/btn_plus\ntap ShopTip/btn_plus");
  const std::vector<CSConvertItemPriceInfo> asked = Sent().All<CSConvertItemPriceInfo>();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked.back().num, 3);
  EXPECT_EQ(asked.back().index, 3);
  Push(SCConvertItemPriceInfo{500});
  Push(SCConvertItemPriceInfo{1000});
  Step();
  EXPECT_EQ(Total(), 3 * 500);
  Push(SCConvertItemPriceInfo{1600});
  Step();
  EXPECT_EQ(Total(), 1600);
  Tap("ShopTip/btn_buy");
  EXPECT_EQ(Sent().Last<CSScoreToItemConvert>()->num, 3);
}

// The shop sells what has a gold price, and nothing else opens the dialog.
TEST_F(ShopTipTest, TheShopSellsOnlyWhatItPrices) {
  Tip().SetData(kJade, 0, GameEnum::SHOP);
  Wait(0.3);
  EXPECT_FALSE(IsShown("ShopTip"));
  Tip().SetData(kTonic, 0, GameEnum::SHOP, 4);
  Wait(0.3);
  EXPECT_EQ(Total(), 4 * 20);
  Tap("ShopTip/btn_buy");
  const auto bought = Sent().Last<CSShopBuy>();
  ASSERT_TRUE(bought);
  EXPECT_EQ(std::pair(bought->item_id, bought->item_num), std::pair(kTonic, 4));
}

}  // namespace
}  // namespace corvanth
