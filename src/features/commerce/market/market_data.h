#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/other_config_table.h"
#include "protocol/market.h"

namespace corvanth {

struct MarketFatherRow {
  int father_id = 0;
  std::string father_name;
  int order = 0;
  FIELDS(father_id, father_name, order)
};

struct MarketChildRow {
  int child_id = 0;  // The `search_type` of the category's items.
  std::string child_name;
  int father_id = 0;
  FIELDS(child_id, child_name, father_id)
};

struct MarketTypeTable {
  static constexpr TableName kTable{"markettype_auto"};
  std::vector<MarketFatherRow> market_father;
  std::vector<MarketChildRow> market_child;
  FIELDS(market_father, market_child)
};

// The market's own settings among the shared ones.
using MarketOtherTable = OtherConfigTable;

// A group of the buy tab's category tree, in `father_id` order.
struct MarketGroup {
  MarketFatherRow row;
  std::vector<MarketChildRow> child;
};

// Where the buy tab stood, kept while its nodes are released. Positions count from 1; 0 is none.
struct MarketTreeState {
  int cur_tree_index = 1;
  int cur_child_index = 1;
  std::array<bool, 3> is_show_btnlist = {};
  std::array<int, 3> btnlist_index = {};
};

// The consignment market: the page of search results, the player's own listings, and the search
// settings that every search carries.
class MarketData : public Singleton<MarketData> {
 public:
  static constexpr const char* kSecondCopyLog = "[MarketData] attempt to create singleton twice!";

  static constexpr int64_t MaxPriceGold = 99999;
  static constexpr int PriceTypeCoin = 1;
  static constexpr int PriceTypeGold = 2;
  static constexpr int SaleItemTypeCoin = 1;
  static constexpr int SaleItemTypeItem = 2;
  // Own listings above which an item listing is refused.
  static constexpr int kMostListings = 10;
  // The VIP level from which a sale password may be set.
  static constexpr int kPasswordVipLevel = 4;

  Mirror<SCPublicSaleSearchAck> search;
  Mirror<SCGetPublicSaleItemListAck> own;

  int GetCurPage() const { return search->cur_page; }
  int GetTotalPage() const { return std::max(search->total_page, 0); }
  // Coin listings come as the coin item, with the coin as its count.
  std::vector<SaleItem> GetSaleitemListMarket() const { return AsItems(search->saleitem_list); }
  std::vector<SaleItem> GetSaleItemList() const { return AsItems(own->sale_item_list); }
  int GetSaleItemCount() const { return own->count; }

  CSPublicSaleSearch& GetSearchConfig() { return search_config_; }
  const CSPublicSaleSearch& GetSearchConfig() const { return search_config_; }

  // The lowest free listing slot; nothing when every slot is taken.
  std::optional<int> GetValidIndex() const;
  // The category tree, groups by `father_id`; a category whose group is missing is dropped.
  std::vector<MarketGroup> GetTree() const;
  // The name search: items of the category (0 any) whose name holds `name` byte for byte.
  std::vector<FuzzyType> FuzzySearch(std::string_view name, int item_type) const;

  MarketTreeState& TreeState() { return tree_state_; }

  // The listing that the item tip was opened for.
  void SetTipListing(SaleItem listing) { tip_listing_ = std::move(listing); }
  const std::optional<SaleItem>& TipListing() const { return tip_listing_; }

  static std::string GetPriceImgPath(int price_type);
  // 10000 and more as whole ten-thousands: 99999 is "9" and the unit.
  static std::string ConverMoney(int64_t money);
  int64_t OpenGoldLimit() const { return other_->other.market_open_gold_limit; }
  // An item stack's price of one, rounded up; a coin listing's whole price.
  static int64_t UnitPrice(const SaleItem& listing);
  static std::string PriceText(const SaleItem& listing, int64_t price);
  static void RewriteCoin(SaleItem& listing);
  // A filter list's entries: their indices, 0 to `count` less 1.
  static std::vector<int> GetBtnListData(int count);

 private:
  static std::vector<SaleItem> AsItems(std::vector<SaleItem> list);

  CSPublicSaleSearch search_config_;
  MarketTreeState tree_state_;
  std::optional<SaleItem> tip_listing_;
  Table<MarketTypeTable> table_;
  Table<MarketOtherTable> other_;
};

}  // namespace corvanth
