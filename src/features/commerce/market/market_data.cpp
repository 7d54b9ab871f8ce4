/*
 * Works out what the market window shows from the two mirrored lists and the tables. Listings pass
 * through RewriteCoin on their way out, so that coin can be drawn like any item. The name search
 * runs over the local item tables and yields ids grouped by category.
 */
#include "features/commerce/market/market_data.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/english_sizes.h"
#include "player/items/item_data.h"

namespace corvanth {

std::optional<int> MarketData::GetValidIndex() const {
  // With slots 0, 1 and 3 taken the answer is 2.
  for (int slot = 0; slot < COMMON_CONSTS::PUBLICSALE_MAX_ITEM_COUNT; ++slot) {
    const bool taken = std::ranges::any_of(
        own->sale_item_list, [slot](const SaleItem& each) { return each.sale_index == slot; });
    if (!taken) return slot;
  }
  return std::nullopt;
}

std::vector<MarketGroup> MarketData::GetTree() const {
  std::map<int, MarketGroup> groups;
  for (const MarketFatherRow& row : table_->market_father) groups[row.father_id].row = row;
  for (const MarketChildRow& row : table_->market_child) {
    // A lookup with the index operator would create an empty group for an unknown father_id.
    const auto found = groups.find(row.father_id);
    if (found != groups.end()) found->second.child.push_back(row);
  }
  std::vector<MarketGroup> tree;
  for (auto& [id, group] : groups) tree.push_back(std::move(group));
  return tree;
}

std::vector<FuzzyType> MarketData::FuzzySearch(std::string_view name, int item_type) const {
  std::vector<FuzzyType> found;
  if (name.empty()) return found;
  for (const ItemTable* table : ItemData::GetItemAllConfig()) {
    for (const auto& [id, config] : table->rows) {
      if (config.search_type == 0) continue;
      if (item_type != 0 && config.search_type != item_type) continue;
      if (config.name.find(name) == std::string::npos) continue;
      auto group = std::ranges::find(found, config.search_type, &FuzzyType::item_sale_type);
      if (group == found.end()) {
        // Goes on instead of stopping, since later items may still belong to a category already
        // found.
        if (std::ssize(found) >= COMMON_CONSTS::FUZZY_SEARCH_ITEM_TYPE_COUNT) continue;
        group = found.insert(found.end(), FuzzyType{.item_sale_type = config.search_type});
      }
      // The cap applies before the sort: the ids kept are the first ones met, not the lowest.
      if (std::ssize(group->item_id_list) < COMMON_CONSTS::FUZZY_SEARCH_ITEM_ID_COUNT)
        group->item_id_list.push_back(id);
    }
  }
  for (FuzzyType& group : found) {
    std::ranges::sort(group.item_id_list);
    group.item_count = static_cast<int>(group.item_id_list.size());
  }
  return found;
}

std::string MarketData::GetPriceImgPath(int price_type) {
  return ResPath::GetCommon(price_type == PriceTypeGold ? "glod" : "coin");
}

std::string MarketData::ConverMoney(int64_t money) {
  constexpr int64_t kTenThousand = 10000;
  if (money < kTenThousand) return std::to_string(money);
  return InEnglishSizes(std::to_string(money / kTenThousand), "wan") + Lang("Common", "Wan");
}

int64_t MarketData::UnitPrice(const SaleItem& listing) {
  // The type is tested because a rewritten coin listing has its coin as the count; the count test
  // keeps the division below from dividing by zero.
  if (listing.sale_item_type != SaleItemTypeItem || listing.item.num <= 0)
    return listing.gold_price;
  // Rounded up, without adding to a price that a server may have sent near the type's end.
  const int64_t whole = listing.gold_price / listing.item.num;
  // A price of 10 for 3 items gives 3 and a remainder of 1, so 4.
  return whole + (listing.gold_price % listing.item.num > 0 ? 1 : 0);
}

std::string MarketData::PriceText(const SaleItem& listing, int64_t price) {
  return listing.price_type == PriceTypeGold ? std::to_string(price) : ConverMoney(price);
}

// The amount is read from sale_value, which stays as it is, so a second pass changes nothing.
void MarketData::RewriteCoin(SaleItem& listing) {
  if (listing.sale_item_type != SaleItemTypeCoin) return;
  listing.item.item_id = COMMON_CONSTS::VIRTUAL_ITEM_COIN;
  listing.item.num = listing.sale_value;
  listing.color = 0;
}

std::vector<int> MarketData::GetBtnListData(int count) {
  // A negative count would turn into a huge size; it gives an empty list instead.
  std::vector<int> entries(std::max(count, 0));
  std::iota(entries.begin(), entries.end(), 0);
  return entries;
}

// Takes the list by value, so the mirrored record stays as the server sent it.
std::vector<SaleItem> MarketData::AsItems(std::vector<SaleItem> list) {
  for (SaleItem& listing : list) RewriteCoin(listing);
  return list;
}

}  // namespace corvanth
