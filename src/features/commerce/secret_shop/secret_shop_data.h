#pragma once

#include <optional>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/mysterious_shop_table.h"
#include "protocol/secret_shop.h"

namespace corvanth {

// The mysterious merchant: where it stands until it leaves, and what it sells the role now.
class SecretShopData : public Singleton<SecretShopData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[SecretShopData] Attempt to create singleton twice!";

  static constexpr int kPriceGold = 0;
  static constexpr int kPriceBindGold = 1;
  static constexpr int kPriceCoin = 2;

  Mirror<SCMysteriosNpcRefresh> mys_npc;
  Mirror<SCMysteriosshopInfo> info;

  const SCMysteriosNpcRefresh& GetMysteriousShopNpcInfo() const { return *mys_npc; }
  const std::vector<MysteriousSaleItem>& GetBuyNumRecordList() const { return info->saleitem_list; }
  const MysteriousShopItemRow* GetItemDataListByType(int seq) const;
  // What the role has bought of the ware on sale under that seq; null when it is not on sale.
  const MysteriousSaleItem* GetBuyNumListBySeq(int seq) const;
  int NpcId() const;
  // "glod", "bind_gold" or "coin".
  static std::string PricePicture(int price_type);

 private:
  Table<MysteriousShopTable> table_;
};

}  // namespace corvanth
