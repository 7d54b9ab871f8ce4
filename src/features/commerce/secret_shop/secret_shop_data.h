#pragma once

#include <optional>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "protocol/secret_shop.h"

namespace corvanth {

struct MysteriousShopItemRow {
  int seq = 0;
  int itemid = 0;
  int isbind = 0;
  int64_t price = 0;
  int64_t show_price = 0;  // Shown beside the price, for comparison.
  int count_limit = 0;     // How many one role may buy.
  int price_type = 0;      // 0 gold, 1 bound gold, 2 coin.
  FIELDS(seq, itemid, isbind, price, show_price, count_limit, price_type)
};

struct MysteriousShopOtherRow {
  int npcid = 0;
  int existtime = 0;    // The server's: hours the merchant stays.
  int refreshtime = 0;  // The server's: seconds between visits.
  FIELDS(npcid, existtime, refreshtime)
};

// Where the server may place the merchant; the client reads none of it.
struct MysteriousShopPosRow {
  FIELDS()
};

struct MysteriousShopTable {
  static constexpr TableName kTable{"mysteriousshop_auto"};
  std::vector<MysteriousShopOtherRow> other;
  std::vector<MysteriousShopItemRow> shopitem;
  std::vector<MysteriousShopPosRow> refreshpos;
  FIELDS(other, shopitem, refreshpos)
};

// The mysterious merchant: where it stands until it leaves, and what it sells the role now.
class SecretShopData : public Singleton<SecretShopData> {
 public:
  static constexpr int kPriceGold = 0;
  static constexpr int kPriceBindGold = 1;
  static constexpr int kPriceCoin = 2;

  Mirror<SCMysteriosNpcRefresh> mys_npc;
  Mirror<SCMysteriosshopInfo> info;

  const SCMysteriosNpcRefresh& GetMysteriousShopNpcInfo() const { return *mys_npc; }
  const std::vector<MysteriousSaleItem>& GetBuyNumRecordList() const { return info->saleitem_list; }
  const MysteriousShopItemRow* GetItemDataListByType(int seq) const;
  int NpcId() const;
  // "glod", "bind_gold" or "coin".
  static std::string PricePicture(int price_type);

 private:
  Table<MysteriousShopTable> table_;
};

}  // namespace corvanth
