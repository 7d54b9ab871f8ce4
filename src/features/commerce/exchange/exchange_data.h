#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/exchange_table.h"
#include "protocol/common_struct.h"
#include "protocol/exchange.h"

namespace corvanth {

// An offer as the role may take it now, its cost raised by the exchanges already made.
struct ExchangeOffer {
  int producd_seq = 0;
  int conver_type = 0;
  int product_id = 0;
  int is_bind = 0;
  int64_t price = 0;
  int stuff_id_1 = 0;
  int stuff_count_1 = 0;
  int stuff_id_2 = 0;  // The score's item, when the kind has a client row.
  int64_t stuff_count_2 = 0;
  int limit_convert_count = 0;
  int multiple_cost_id = 0;
  int role_level = 0;
  int role_level_2 = 0;
  int cur_multiple = 1;
  int next_double_times = 0;  // Exchanges left at `cur_multiple`; 0 past every band.
};

struct PriceBand {
  int multiple = 1;
  int left = 0;
};

// The exchange shops: the offers of each kind, and the role's exchanges today and this week,
// which the server pushes whole. The server judges every exchange.
class ExchangeData : public Singleton<ExchangeData> {
 public:
  // ExchangeCtrl registers both; a later record of one kind and item replaces an earlier one.
  Mirror<SCConvertRecordInfo> day_records;
  Mirror<SCConvertWeekRecordInfo> week_records;
  // The cost that the last price query was answered with.
  Mirror<SCConvertItemPriceInfo> price_info;

  // The offers of one kind that the role's level and profession let it see, in table order.
  std::vector<ExchangeOffer> GetExchangeConfigByType(int convert_type) const;
  // The multiple of exchange number `next` of a period, and how many more are made at it.
  PriceBand GetCurMultipleAndNextDoubleTime(int next, int group) const;

  // The weekly kind counts by the week, every other kind by the day.
  int GetExchangeRecord(int convert_type, int item_id) const;

  std::optional<int> GetTabIndexByStuffId(int item_id) const;
  const std::vector<ExchangeClientRow>& GetExchangeClientCfg() const { return table_->client_cfg; }
  const ExchangeClientRow* ClientRow(int convert_type) const;
  // The kinds of one window page; of three or more, the second and third change places.
  std::vector<ExchangeClientRow> GetClientCfgByType(int page) const;
  std::optional<ItemParamData> GetEquipMentParam(int item_id, int convert_type) const;
  const ConvertOfferRow* GetExchangeItemConfig(int convert_type, int item_id) const;
  // The most the role can exchange at once: what it owns over the price, within the week's
  // allowance, and never below 0.
  int64_t GetMaxExchangeTimes(int item_id, int convert_type) const;

  int64_t GetConvertItemPriceInfo() const { return price_info->price; }

  // A money of the role information ("gold") or a number field of the role's record ("honour").
  static int64_t RoleBalance(const std::string& name);
  // A price that is not a whole number above 0 reads as 0.
  static int64_t PriceOf(const Json& price);

 private:
  Table<ExchangeTable> table_;
};

}  // namespace corvanth
