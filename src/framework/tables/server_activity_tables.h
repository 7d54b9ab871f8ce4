#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/fields.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The operator's events that the events hall shows and the practice server runs: the hall's rows,
// the random activities' reward tiers, the cornucopia, the atlas exchange, the opening week's shop
// and group buy, and the discount sale.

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
  // The merged-server sub-activity, for its end time. The operator's default row leaves it an
  // empty text, which as a whole number reads 0: none.
  int get_type = 0;
  std::string big_type;  // The sheet of the random-activity table that holds its rewards.
  std::string top_desc;
  std::string top_btn;  // "title#module#tab": a button that opens a window.
  std::string top_time;
  std::string top_cur_state;
  std::string item_desc;
  std::string item_btn;  // Row button titles, "#"-separated per row when there are several.
  int is_adapt = 0;
  int show_btn_effect = 0;  // 0, for the default row's empty text: no button effect.
  std::string limit;        // The fields that fill limit_value_1, limit_value_2 ..., ","-joined.
  std::string top_btn_pos;  // "x#y": where a description page puts its button; empty for its own.
  int is_limit_show = 0;
  int is_unpack_gift = 0;  // 1: gift bags in the reward lists show their contents.
  FIELDS(id, act_name, view_type, classify, order, remind_id, picture, open_type, get_type,
         big_type, top_desc, top_btn, top_time, top_cur_state, item_desc, item_btn, is_adapt,
         show_btn_effect, limit, top_btn_pos, is_limit_show, is_unpack_gift)
};

struct ClientActivityTable {
  static constexpr TableName kTable{"client_activity_auto"};
  std::vector<ClientActivityRow> client_activity_list;
  FIELDS(client_activity_list)
};

// Rows of the operator's catalogue that this game ships but does not run. Their activity
// numbers belong to other activities here or to none (1026 is the closed test, 2052 the
// cornucopia; 2056 and 2161 are run by nothing), and their page kinds are numbered otherwise in
// this hall (1 is the discount sale, 60 a merged-server page, 14 none). Listing one would open a
// page that cannot show it, so the hall leaves them out and the practice server opens none of
// their activities; their rows still answer a look-up by id.
inline constexpr int kUnrunClientActivities[] = {33, 35, 39, 147};

inline bool IsUnrunClientActivity(int id) {
  for (const int unrun : kUnrunClientActivities) {
    if (unrun == id) return true;
  }
  return false;
}

// One reward tier of a random activity.
struct RandRewardRow {
  int seq = 0;                               // reward_seq, from 0.
  std::vector<int> need_item;                // Items that the tier takes, one of each.
  int need_level = 0;                        // The role's least level.
  std::vector<ItemDataWrapper> reward_item;  // As many as the page's row has cells.
  int rank = 0;                              // A ranked tier's last place.
  int min_gold = 0;                          // The least gold that a ranked tier asks for.
  int add_attr_item_id = 0;                  // The item that a synthesis event makes.
  FIELDS(seq, need_item, need_level, reward_item, rank, min_gold, add_attr_item_id)
};

// A step of the daily online lottery: a draw for so long online.
struct DailyOnlineLotteryRow {
  int online_time_limit = 0;  // Minutes.
  int max_times = 0;
  FIELDS(online_time_limit, max_times)
};

// The random activities' rewards, a sheet per activity, named by a row's big_type.
// A cell of the tomorrow reward's wheel.
struct TomorrowRewardRow {
  ItemDataWrapper reward_item;
  FIELDS(reward_item)
};

// A stage of the cornucopia: what it takes put in, and the bound gold each of its draws pays.
struct CornucopiaLunRow {
  int lun = 0;
  int64_t need_put_gold = 0;
  int64_t reward_bind_gold = 0;
  FIELDS(lun, need_put_gold, reward_bind_gold)
};

// A cell of the cornucopia's wheel.
struct CornucopiaCellRow {
  int seq = 0;
  int reward_rate = 0;  // Hundredths of what was put in.
  int weight = 1;       // Its share of the draws.
  FIELDS(seq, reward_rate, weight)
};

struct CornucopiaTable {
  static constexpr TableName kTable{.name = "randactivityconfig_auto", .partial = true};
  std::vector<CornucopiaLunRow> cornucopia_lun;
  std::vector<CornucopiaCellRow> cornucopia_roller;
  FIELDS(cornucopia_lun, cornucopia_roller)
};

struct RandActivityTable {
  static constexpr TableName kTable{.name = "randactivityconfig_auto", .partial = true};
  std::vector<RandRewardRow> collect_items;
  std::vector<RandRewardRow> equip_exchange;
  std::vector<RandRewardRow> equip_jifen;
  std::vector<RandRewardRow> equip_gift;
  std::vector<RandRewardRow> daily_consume_rank;   // Tiers by place, in reward_seq order.
  std::vector<RandRewardRow> level_gift;           // One reward, by level.
  std::vector<RandRewardRow> boss_prize;           // One reward, for a boss's token.
  std::vector<RandRewardRow> login_gift;           // A gift for each day: seq is the day from 0.
  std::vector<TomorrowRewardRow> tomorrow_reward;  // The wheel's eight cells, in cell order.
  std::vector<RandRewardRow> monster_drop;         // Its first row names the box made.
  std::vector<RandRewardRow> daily_chongzhi_rank;  // Tiers by place, in reward_seq order.
  FIELDS(collect_items, equip_exchange, equip_jifen, equip_gift, daily_consume_rank, level_gift,
         boss_prize, login_gift, tomorrow_reward, monster_drop, daily_chongzhi_rank)

  // Null for a name that is no sheet.
  const std::vector<RandRewardRow>* Sheet(std::string_view name) const {
    if (name == "collect_items") return &collect_items;
    if (name == "equip_exchange") return &equip_exchange;
    if (name == "equip_jifen") return &equip_jifen;
    if (name == "equip_gift") return &equip_gift;
    if (name == "daily_consume_rank") return &daily_consume_rank;
    if (name == "level_gift") return &level_gift;
    if (name == "boss_prize") return &boss_prize;
    if (name == "login_gift") return &login_gift;
    if (name == "monster_drop") return &monster_drop;
    if (name == "daily_chongzhi_rank") return &daily_chongzhi_rank;
    return nullptr;
  }
};

// An exchange of the atlas exchange: up to four kinds of item handed in for one reward, so often.
struct ConvertRow {
  int seq = 1;
  int convert_type = 0;
  int limit_level = 1;  // The server's to check.
  int limit_times = 1;
  int stuff_id1 = 22000;  // 0: an empty slot.
  int stuff_id2 = 22000;
  int stuff_id3 = 22000;
  int stuff_id4 = 22000;
  int stuff_num1 = 4;
  int stuff_num2 = 4;
  int stuff_num3 = 4;
  int stuff_num4 = 4;
  ItemDataWrapper reward_item;
  FIELDS(seq, convert_type, limit_level, limit_times, stuff_id1, stuff_id2, stuff_id3, stuff_id4,
         stuff_num1, stuff_num2, stuff_num3, stuff_num4, reward_item)

  // The items handed in, in slot order, without the empty slots.
  std::vector<ItemDataWrapper> Stuff() const {
    std::vector<ItemDataWrapper> stuff;
    const std::pair<int, int> slots[] = {{stuff_id1, stuff_num1},
                                         {stuff_id2, stuff_num2},
                                         {stuff_id3, stuff_num3},
                                         {stuff_id4, stuff_num4}};
    for (const auto& [id, num] : slots) {
      if (id != 0) stuff.push_back({.item_id = id, .num = num});
    }
    return stuff;
  }
};

// The rows in table order: an exchange's reward_seq is its position from 0.
struct ActivityConvertTable {
  static constexpr TableName kTable{"activityconvert_auto"};
  std::vector<ConvertRow> plates_convert;
  FIELDS(plates_convert)
};

// A good of the opening week's daily shop, bought so often a day.
struct DailyLimitBuyRow {
  int seq = 0;
  std::vector<ItemDataWrapper> reward_item;  // The first is the good.
  int need_gold = 0;
  int limit_buy = 1;
  int zheshu = 10;  // The discount shown, in tenths of the price.
  FIELDS(seq, reward_item, need_gold, limit_buy, zheshu)
};

// A reward of a group buy, unlocked once the server counts as many buyers: of the first top-up
// group buy (as many first top-ups; `seq` 0 to 31, the bit of its fetched flag) and of the
// opening week's group buying (`seq` its reward_seq from 0, `des` markup).
struct GroupBuyRow {
  int seq = 0;
  int groupbuy_active_need_person = 0;
  std::vector<ItemDataWrapper> reward_item;  // Up to three.
  std::string des;
  FIELDS(seq, groupbuy_active_need_person, reward_item, des)
};

// A reward of the guild founding event, for a guild of so many members at so high a level.
struct GuildFoundingRewardRow {
  int reward_level = 1;
  int reward_condition = 1;
  int reward_num = 0;  // The server's whole stock.
  std::vector<ItemDataWrapper> reward_item;
  FIELDS(reward_level, reward_condition, reward_num, reward_item)
};

struct OpeningWeekTable {
  static constexpr TableName kTable{.name = "opengameactivity_auto", .partial = true};
  std::vector<DailyLimitBuyRow> daily_limit_buy;
  std::vector<GroupBuyRow> first_chongzhi_group_buy;  // In tab order.
  std::vector<GuildFoundingRewardRow> create_guild;   // By place, from 1.
  FIELDS(daily_limit_buy, first_chongzhi_group_buy, create_guild)
};

struct GroupBuyingTable {
  static constexpr TableName kTable{.name = "randactivityconfig_auto", .partial = true};
  std::vector<GroupBuyRow> group_buying;
  FIELDS(group_buying)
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
