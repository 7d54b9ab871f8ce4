#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/server_activity_tables.h"
#include "protocol/server_activity.h"

namespace corvanth {

class ServerActivityData;

// A good on sale, as the discount page's rows show it.
struct DiscountGoods {
  int seq = 0;
  int phase = 0;
  int item_seq = 0;
  int price = 10;
  int show_price = 100;
  ItemDataWrapper reward_item{.item_id = 28101, .num = 1, .is_bind = 1};
  int remain_buy = 0;  // Purchases left, never below 0.
  std::string remain_time;
  int cur_value = 0;   // The role's level.
  int need_value = 0;  // The level at which the phase starts.
  std::string instruction;
  std::pair<std::string, std::string> residue;  // The count and time lines.
  int is_super = 0;
  std::string btn_name;
  bool is_can_buy = false;
};

// The open-server discount sale: phases that the server starts by the role's level, each with its
// close time and the purchases of its goods, turned into the goods on sale with their texts.
class ActDiscountData {
 public:
  explicit ActDiscountData(const ServerActivityData& owner) : owner_(owner) {}

  // The server's phases, in phase order from 0, started or not. ServerActivityCtrl registers it.
  Mirror<SCDiscountBuyInfo> info;
  // The seq + 1 of the good that a row asked to buy; the next reply of the sale clears it.
  std::optional<int> cur_purchase_index;

  // 0 when the phase has not started, or the server sent no count for the good.
  int GetPurchaseCount(int phase, int item_seq) const;
  // May fall below 0; 0 for a good without a row.
  int GetPurchaseNumLeft(int phase, int item_seq) const;
  // 0 for a phase that has not started.
  int64_t GetPurchaseEndTime(int phase) const;
  int GetActiveValue(int phase) const;

  // Phases highest first, then by item_seq; goods that can still be bought before the sold out.
  std::vector<DiscountGoods> GetPurchaseDiscountData() const;
  static bool DiscountUpperSorters(const DiscountGoods& a, const DiscountGoods& b);
  std::string GetDiscountItemDesc(int phase, int item_seq) const;
  std::pair<std::string, std::string> GetDiscountItemDescResidue(int phase, int item_seq) const;

  bool GetIsDiscountOpen() const;
  int GetDiscountRemindNum() const;
  bool CheckPurchaseDiscountCanBuy() const;
  void SetDishasOpen(bool flag) { dis_has_open_ = flag; }
  bool GetDishasOpen() const { return dis_has_open_; }

  const DiscountBuyTable& Table() const { return *table_; }

 private:
  const DiscountPhase* Phase(int phase) const;
  const DiscountItemRow* Row(int phase, int item_seq) const;
  std::string PhaseTimeText(int phase) const;
  // The event's own row text, when its client activity row has one.
  const std::string* ConfiguredDesc() const;

  const ServerActivityData& owner_;
  corvanth::Table<DiscountBuyTable> table_;
  bool dis_has_open_ = false;
};

}  // namespace corvanth
