#include "protocol/secret_shop.h"
#include "features/commerce/secret_shop/secret_shop_ctrl.h"
#include "features/commerce/secret_shop/secret_shop_data.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

// Summoned into town, the merchant stands beside the veteran and sells within each ware's limit.
TEST_F(PracticeTest, TheSummonedMerchantSellsWithinItsLimits) {
  Play("enter veteran\nwait 1");
  EXPECT_FALSE(Shows("Mysterious Merchant"));
  Play("/gm merchant:\nwait 1");
  EXPECT_TRUE(Shows("Mysterious Merchant"));
  Play("route mysterious_shop\nwait 1\nuntil MysteriousShop/ph_secretshop_item_1");
  const SecretShopData& data = SecretShopData::Instance();
  ASSERT_FALSE(data.GetBuyNumRecordList().empty());
  const MysteriousSaleItem first = data.GetBuyNumRecordList().front();
  const MysteriousShopItemRow* row = data.GetItemDataListByType(first.seq);
  ASSERT_TRUE(row);

  Play(
      "tap MysteriousShop/ph_secretshop_item_1\nwait 0.3\ntap ShopTip/btn_plus\ntap "
      "ShopTip/btn_buy\nwait 1");
  EXPECT_EQ(data.GetBuyNumRecordList().front().buynum, std::min(2, row->count_limit));
  // Past the limit the server sells nothing more.
  SecretShopCtrl::SendSecretShopBuy(MYSTERIOUSSHOP_OPERATE_TYPE::MYSTERIOUSSHOP_OPERATE_TYPE_BUY,
                                    first.seq, row->count_limit);
  Play("wait 1");
  EXPECT_EQ(data.GetBuyNumRecordList().front().buynum, std::min(2, row->count_limit));
}

}  // namespace
}  // namespace corvanth
