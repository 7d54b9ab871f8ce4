/*
 * Finds the merchant's wares and the role's purchases by seq, and picks the picture for a price
 * type; callers must expect null from both lookups.
 */
#include "features/commerce/secret_shop/secret_shop_data.h"

#include "base/maths.h"
#include "framework/resources/res_path.h"

namespace corvanth {

const MysteriousShopItemRow* SecretShopData::GetItemDataListByType(int seq) const {
  return FindBy(table_->shopitem, &MysteriousShopItemRow::seq, seq);
}

const MysteriousSaleItem* SecretShopData::GetBuyNumListBySeq(int seq) const {
  return FindBy(GetBuyNumRecordList(), &MysteriousSaleItem::seq, seq);
}

int SecretShopData::NpcId() const {
  // An empty table gives 0, since front() on an empty list is undefined.
  return table_->other.empty() ? 0 : table_->other.front().npcid;
}

std::string SecretShopData::PricePicture(int price_type) {
  if (price_type == kPriceBindGold) return ResPath::GetCommon("bind_gold");
  // Any type other than bound gold or coin falls back to "glod".
  return ResPath::GetCommon(price_type == kPriceCoin ? "coin" : "glod");
}

}  // namespace corvanth
