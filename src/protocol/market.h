#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "protocol/common_struct.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth::COMMON_CONSTS {

// A player's listing slots, 0 to this less 1.
inline constexpr int PUBLICSALE_MAX_ITEM_COUNT = 10;
// The caps of a name search: categories, and ids in each.
inline constexpr int FUZZY_SEARCH_ITEM_TYPE_COUNT = 8;
inline constexpr int FUZZY_SEARCH_ITEM_ID_COUNT = 32;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

// A name search's matches of one market category: the ids, ascending.
struct FuzzyType {
  int item_sale_type = 0;  // The items' `search_type`.
  int item_count = 0;
  std::vector<int> item_id_list;
  FIELDS(item_sale_type, item_count, item_id_list)
};

// One listing, in a search's page or among the player's own.
struct SaleItem {
  int64_t seller_uid = 0;
  std::string seller_name;
  int sale_index = 0;      // The seller's slot.
  int sale_item_type = 0;  // 1 coin, 2 an item stack.
  int64_t sale_value = 0;  // The coin of a coin listing.
  ItemDataWrapper item;    // The stack of an item listing.
  int color = 0;
  int price_type = 0;      // 1 coin, 2 gold.
  int64_t gold_price = 0;  // Of the whole listing.
  int is_need_password = 0;
  FIELDS(seller_uid, seller_name, sale_index, sale_item_type, sale_value, item, color, price_type,
         gold_price, is_need_password)
};

struct CSPublicSaleSearch {
  static constexpr MessageType kType = MessageBlock::kMarket + 1;
  int item_type = 0;  // A category's `child_id`; 0 for every category.
  int level = 0;
  int level_interval = 0;
  int prof = 0;
  int order = 0;
  int order_interval = 0;
  int color = 0;
  int color_interval = 0;
  int password = 0;  // 0 all, 1 only without a password, 2 only with one.
  int req_page = 1;  // From 1.
  int total_page = 0;
  int fuzzy_type_count = 0;
  std::vector<FuzzyType> fuzzy_type_list;
  FIELDS(item_type, level, level_interval, prof, order, order_interval, color, color_interval,
         password, req_page, total_page, fuzzy_type_count, fuzzy_type_list)
};

struct SCPublicSaleSearchAck {
  static constexpr MessageType kType = MessageBlock::kMarket + 2;
  int cur_page = 1;
  int total_page = 0;
  std::vector<SaleItem> saleitem_list;
  FIELDS(cur_page, total_page, saleitem_list)
};

// What an item listing without a sale password carries in its password.
inline constexpr std::string_view kNoSalePassword = "-1";

// Puts an item stack or an amount of coin up for sale. An item listing's password is six digits,
// or kNoSalePassword; a coin listing leaves it empty.
struct CSAddPublicSaleItem {
  static constexpr MessageType kType = MessageBlock::kMarket + 3;
  int sale_index = 0;
  int knapsack_index = 0;
  int item_num = 0;
  int64_t gold_price = 0;
  int64_t sale_value = 0;
  int price_type = 2;
  int sale_item_type = 2;
  Secret sale_password;
  FIELDS(sale_index, knapsack_index, item_num, gold_price, sale_value, price_type, sale_item_type,
         sale_password)
};

struct SCAddPublicSaleItemAck {
  static constexpr MessageType kType = MessageBlock::kMarket + 4;
  FIELDS()
};

struct CSRemovePublicSaleItem {
  static constexpr MessageType kType = MessageBlock::kMarket + 5;
  int sale_index = 0;
  FIELDS(sale_index)
};

struct SCRemovePublicSaleItemAck {
  static constexpr MessageType kType = MessageBlock::kMarket + 6;
  FIELDS()
};

struct CSPublicSaleGetUserItemList {
  static constexpr MessageType kType = MessageBlock::kMarket + 7;
  FIELDS()
};

struct SCGetPublicSaleItemListAck {
  static constexpr MessageType kType = MessageBlock::kMarket + 8;
  std::vector<SaleItem> sale_item_list;
  int count = 0;
  FIELDS(sale_item_list, count)
};

// What the buyer saw is sent back, so that a listing changed meanwhile is refused.
struct CSBuyPublicSaleItem {
  static constexpr MessageType kType = MessageBlock::kMarket + 9;
  int64_t seller_uid = 0;
  int sale_index = 0;
  int item_id = 0;
  int item_num = 0;
  int64_t gold_price = 0;
  int64_t sale_value = 0;
  int sale_item_type = 0;
  int price_type = 0;
  Secret sale_password;
  FIELDS(seller_uid, sale_index, item_id, item_num, gold_price, sale_value, sale_item_type,
         price_type, sale_password)
};

struct SCBuyPublicSaleItemAck {
  static constexpr MessageType kType = MessageBlock::kMarket + 10;
  FIELDS()
};

}  // namespace corvanth
