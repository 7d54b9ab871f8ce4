#pragma once

#include <vector>

#include "features/events/server_activity/server_activity_api.h"
#include "framework/mirror.h"
#include "protocol/combine_server.h"

namespace corvanth {

// What the lucky buy reads of the merged-server celebration, whose model keeps the server's two
// records and the limited-buying sheets: the records to follow and the rows of a batch.
class LuckyBuyCombine {
 public:
  static const Mirror<SCCSAActivityInfo>& activity_info();
  static const Mirror<SCCSARoleInfo>& role_info();

  static const SCCSAActivityInfo& GetCombineActivityInfo() { return *activity_info(); }
  static const SCCSARoleInfo& GetCombineRoleInfo() { return *role_info(); }
  static server_activity::LuckyBuyOther GetCombineActivityOtherConfig() {
    return server_activity::GetLuckyBuyOther();
  }
  // The batch's prizes of the day group that the celebration began in, in table order.
  static std::vector<server_activity::LuckyBuyPrize> GetLuckyBuyCommonCfg(int batch) {
    return server_activity::GetLuckyBuyCommonCfg(batch);
  }
  // The batch's top-prize rows, chosen the same way.
  static std::vector<server_activity::LuckyBuyPrize> GetLuckyBuySpecialCfg(int batch) {
    return server_activity::GetLuckyBuySpecialCfg(batch);
  }
  // The valid head of the server's purchase records, in its order.
  static std::vector<CloudBuyRecord> GetLuckyBuyRank() {
    return server_activity::GetLuckyBuyRank();
  }
};

}  // namespace corvanth
