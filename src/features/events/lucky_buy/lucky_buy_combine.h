#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "features/events/lucky_buy/lucky_buy_table.h"
#include "framework/mirror.h"
#include "protocol/combine_server.h"

namespace corvanth {

// What the lucky buy reads of the merged-server celebration: the server's two records and the
// limited-buying sheets of the celebration's table. LuckyBuyCtrl registers the records; the
// celebration's own model takes them over once it is here, and answers these same questions.
class LuckyBuyCombine {
 public:
  Mirror<SCCSAActivityInfo> activity_info;
  Mirror<SCCSARoleInfo> role_info;

  const SCCSAActivityInfo& GetCombineActivityInfo() const { return *activity_info; }
  const SCCSARoleInfo& GetCombineRoleInfo() const { return *role_info; }
  // The first row of the sheet, or a row of zeros.
  CombineOtherRow GetCombineActivityOtherConfig() const;
  // The batch's prizes of the day group that the celebration began in, in table order.
  std::vector<CloudBuyRow> GetLuckyBuyCommonCfg(int batch) const;
  // The batch's top-prize rows, chosen the same way.
  std::vector<CloudBuyRow> GetLuckyBuySpecialCfg(int batch) const;
  // The valid head of the server's purchase records, in its order.
  std::vector<CloudBuyRecord> GetLuckyBuyRank() const;

  // The server day, from 1, on which the celebration began; none while it has no status.
  static std::optional<int64_t> CelebrationStartDay();

 private:
  static std::vector<CloudBuyRow> RowsOfBatch(const std::vector<CloudBuyRow>& sheet, int batch);

  Table<CombineLuckyBuyTable> table_;
};

}  // namespace corvanth
