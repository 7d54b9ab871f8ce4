#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "framework/tables/table.h"

// The exchange shops of convertshop_auto, which the client lists and the practice server trades by.

namespace corvanth {

// One exchange kind: the window page that lists it and the score it is paid in.
struct ExchangeClientRow {
  int conver_type = 0;
  int show_type = 1;  // The window page, 1 or 2.
  std::string title;
  std::string desc;
  int title_item_id = 0;
  std::string role_attr_name;  // The role's field that holds the score; empty: gold.
  int vir_item_id = 0;         // The item that stands for the score.
  std::string get_way_desc;
  FIELDS(conver_type, show_type, title, desc, title_item_id, role_attr_name, vir_item_id,
         get_way_desc)
};

struct ConvertOfferRow {
  int seq = 0;
  int conver_type = 0;
  int item_id = 0;
  int is_bind = 0;
  Json price;  // The score of one exchange at multiple 1: a number, or text holding one.
  int need_stuff_id = 0;
  int need_stuff_count = 0;
  int limit_convert_count = 0;       // A day; 0 shows no limit.
  int week_limit_convert_count = 0;  // A week; 0 for none.
  int multiple_cost_id = 0;
  int show_limit = 5;  // The base profession that sees it; 5: every one.
  int require_value = 0;
  int role_level = 0;  // Listed between these levels, both included.
  int role_level_2 = 0;
  FIELDS(seq, conver_type, item_id, is_bind, price, need_stuff_id, need_stuff_count,
         limit_convert_count, week_limit_convert_count, multiple_cost_id, show_limit, require_value,
         role_level, role_level_2)
};

// The cost multiple of the exchanges numbered `times_min` to `times_max` of a period.
struct MultipleCostRow {
  int multiple_cost_id = 0;
  int times_min = 0;
  int times_max = 0;
  int price_multile = 1;
  FIELDS(multiple_cost_id, times_min, times_max, price_multile)
};

struct ExchangeTable {
  static constexpr TableName kTable{.name = "convertshop_auto", .partial = true};
  std::vector<ExchangeClientRow> client_cfg;
  std::vector<ConvertOfferRow> convert_shop;
  std::vector<MultipleCostRow> multiple_cost_cfg;
  FIELDS(client_cfg, convert_shop, multiple_cost_cfg)
};

}  // namespace corvanth
