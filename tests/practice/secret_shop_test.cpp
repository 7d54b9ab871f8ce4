#include <set>

#include "features/commerce/secret_shop/secret_shop_ctrl.h"
#include "features/commerce/secret_shop/secret_shop_data.h"
#include "protocol/secret_shop.h"
#include "support/client_fixture.h"
#include "support/node_looks.h"
#include "ui/render_unit.h"
#include "world/actors/scene_obj.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kMerchantNpc = 191;
// Above the feet, on the merchant's body.
constexpr float kChestHeight = 40;

// Soon after the server starts, the merchant comes to town beside the veteran; a tap on him opens
// his shop, which sells within each ware's limit.
TEST_F(PracticeTest, TheMerchantComesSoonAfterTheStartAndATapOnHimOpensHisShop) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return Scene::Instance().GetNpcByNpcId(kMerchantNpc) != nullptr; }, 10));
  const SceneObj& merchant = *Scene::Instance().GetNpcByNpcId(kMerchantNpc);
  const Vec2 body = HandleRenderUnit().WorldToScreen(merchant.GetRealPos() + Vec2{0, kChestHeight});
  Play(Format("tap %d %d\nuntil MysteriousShop/ph_secretshop_item_1", static_cast<int>(body.x),
              static_cast<int>(body.y)));
  EXPECT_THAT(TitlePictures("MysteriousShop"), testing::Contains("res/xui/shop/t_secretshop.png"));
  // One tab, in the bar's own picture and chosen.
  EXPECT_EQ(TextOf("MysteriousShop/ph_tabbar/tab_1"), "Wares");
  EXPECT_FALSE(IsShown("MysteriousShop/ph_tabbar/tab_2"));
  const SecretShopData& data = SecretShopData::Instance();
  ASSERT_FALSE(data.GetBuyNumRecordList().empty());
  const MysteriousSaleItem first = data.GetBuyNumRecordList().front();
  const MysteriousShopItemRow* row = data.GetItemDataListByType(first.seq);
  ASSERT_TRUE(row);
  EXPECT_EQ(std::tuple(row->itemid, row->isbind), std::tuple(22000, 1)) << "the default row's";
  // Every round sells in each of the sheet's three currencies, each ware with its currency's
  // picture on both of its prices.
  std::set<int> currencies;
  for (size_t at = 0; at < data.GetBuyNumRecordList().size(); ++at) {
    const MysteriousShopItemRow* ware =
        data.GetItemDataListByType(data.GetBuyNumRecordList()[at].seq);
    ASSERT_TRUE(ware);
    currencies.insert(ware->price_type);
    const std::string item = Format("MysteriousShop/ph_secretshop_item_%d/", at + 1);
    const std::string picture = SecretShopData::PricePicture(ware->price_type);
    for (const char* node : {"img_price", "img_showprice"}) {
      const Node* image = FindNode(item + node);
      ASSERT_TRUE(image) << item << node;
      EXPECT_THAT(looks::PicturesUnder(*image), testing::Contains(testing::HasSubstr(picture)))
          << item << node;
    }
  }
  EXPECT_EQ(currencies, (std::set<int>{SecretShopData::kPriceGold, SecretShopData::kPriceBindGold,
                                       SecretShopData::kPriceCoin}));

  Play(
      "tap MysteriousShop/ph_secretshop_item_1\nwait 0.3\ntap ShopTip/btn_plus\ntap "
      "ShopTip/btn_buy\nwait 1");
  EXPECT_EQ(data.GetBuyNumRecordList().front().buynum, std::min(2, row->count_limit));
  // The ware's label holds the count left alone; its caption stands beside it.
  EXPECT_EQ(TextOf("MysteriousShop/ph_secretshop_item_1/label_limitnum"),
            std::to_string(row->count_limit - std::min(2, row->count_limit)));
  EXPECT_THAT(TextOf("MysteriousShop/lbl_time"), testing::MatchesRegex("[0-9:]+"));
  SaveShot("secret_shop");
  // Past the limit the server sells nothing more.
  SecretShopCtrl::SendSecretShopBuy(MYSTERIOUSSHOP_OPERATE_TYPE::MYSTERIOUSSHOP_OPERATE_TYPE_BUY,
                                    first.seq, row->count_limit);
  Play("wait 1");
  EXPECT_EQ(data.GetBuyNumRecordList().front().buynum, std::min(2, row->count_limit));
}

}  // namespace
}  // namespace corvanth
