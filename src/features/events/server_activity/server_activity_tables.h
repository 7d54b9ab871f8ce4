#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "framework/tables/config_manager.h"
#include "protocol/common_struct.h"

namespace corvanth {

// One button of the events hall and the texts of its page. The `top_*` and `item_desc` texts are
// markup whose tags (<time_left>, <cur_value>, <limit_value_1>) the page fills.
struct ClientActivityRow {
  int id = 0;  // The client activity id: a member of ServerActClientId.
  std::string act_name;
  int view_type = 1;      // The page class, by OperatorEvents::pages.
  int classify = 0;       // The button group while the open-server event runs.
  int order = 5;          // Smaller buttons come first; then by id.
  std::string remind_id;  // Empty for none.
  std::string picture;    // The banner's painting; empty for none.
  int open_type = 0;      // The ACTIVITY_TYPE whose status says when the event runs.
  int get_type = 0;       // The merged-server sub-activity, for its end time.
  std::string big_type;   // The sheet of the random-activity table that holds its rewards.
  std::string top_desc;
  std::string top_btn;  // "title#module#tab": a button that opens a window.
  std::string top_time;
  std::string top_cur_state;
  std::string item_desc;
  std::string item_btn;  // Row button titles, "#"-separated per row when there are several.
  int is_adapt = 0;
  int show_btn_effect = 0;
  FIELDS(id, act_name, view_type, classify, order, remind_id, picture, open_type, get_type,
         big_type, top_desc, top_btn, top_time, top_cur_state, item_desc, item_btn, is_adapt,
         show_btn_effect)
};

struct ClientActivityTable {
  static constexpr TableName kTable{"client_activity_auto"};
  std::vector<ClientActivityRow> client_activity_list;
  FIELDS(client_activity_list)
};

// One reward tier of a random activity.
struct RandRewardRow {
  int seq = 0;                               // reward_seq, from 0.
  std::vector<int> need_item;                // Items that the tier takes, one of each.
  std::vector<ItemDataWrapper> reward_item;  // As many as the page's row has cells.
  FIELDS(seq, need_item, reward_item)
};

// The random activities' rewards, a sheet per activity, named by a row's big_type.
struct RandActivityTable {
  static constexpr TableName kTable{.name = "randactivityconfig_auto", .partial = true};
  std::vector<RandRewardRow> collect_items;
  std::vector<RandRewardRow> equip_exchange;
  std::vector<RandRewardRow> equip_jifen;
  std::vector<RandRewardRow> equip_gift;
  FIELDS(collect_items, equip_exchange, equip_jifen, equip_gift)

  // Null for a name that is no sheet.
  const std::vector<RandRewardRow>* Sheet(std::string_view name) const {
    if (name == "collect_items") return &collect_items;
    if (name == "equip_exchange") return &equip_exchange;
    if (name == "equip_jifen") return &equip_jifen;
    if (name == "equip_gift") return &equip_gift;
    return nullptr;
  }
};

// A phase of the discount sale.
struct DiscountPhaseRow {
  int phase = 1;  // From 0.
  int active_level = 88;
  int last_time = 172800;  // Seconds; the server's.
  FIELDS(phase, active_level, last_time)
};

// A good of the discount sale; seq counts from 0 without gaps.
struct DiscountItemRow {
  int seq = 1;
  int phase = 1;
  int item_seq = 0;  // Its place within its phase, from 0.
  int price = 500;
  int show_price = 300;
  int buy_limit_count = 1;
  int overbalance = 1;  // 1 marks a super bargain.
  ItemDataWrapper reward_item;
  FIELDS(seq, phase, item_seq, price, show_price, buy_limit_count, overbalance, reward_item)
};

struct DiscountBuyTable {
  static constexpr TableName kTable{"discountbuycfg_auto"};
  std::vector<DiscountPhaseRow> phase_cfg;
  std::vector<DiscountItemRow> item_cfg;
  FIELDS(phase_cfg, item_cfg)
};

}  // namespace corvanth
