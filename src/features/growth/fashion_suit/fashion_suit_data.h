#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/fashion_suit_table.h"
#include "framework/tables/table.h"
#include "protocol/appearance_suit.h"
#include "protocol/common_struct.h"

namespace corvanth {

// The suits, the exchange offers and how far the role has come with each suit.
class FashionSuitData : public Singleton<FashionSuitData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[FashionSuitData] Attemp to create a singleton twice !";

  // The server's state: value-initialised until its first report, then replaced by each one.
  Mirror<SCShiZhuangSuitAllInfo> info;

  const std::vector<FashionSuitRow>& GetSuitCfg() const { return table_->suit_cfg; }
  const std::vector<SuitExchangeRow>& GetExchangeCfg() const { return table_->exchange_cfg; }

  // The suit chosen last in the suit page; an empty row until then.
  const FashionSuitRow& GetSelectSuitData() const { return select_suit_; }
  void SetSelectSuitData(const FashionSuitRow& row) { select_suit_ = row; }

  const SCShiZhuangSuitAllInfo& GetShiZhuangSuitAllInfo() const { return *info; }
  const std::vector<ShiZhuangSuitActiveInfo>& GetSuitInfoList() const {
    return info->suit_active_info_list;
  }
  // Nothing before the server's first report.
  std::optional<int> GetSuitInfoCount() const;

  // Nothing for a suit without progress, and for every suit before the first report.
  const ShiZhuangSuitActiveInfo* GetShiZhuangSuitInfoBySuitId(int suit_id) const;
  const FashionSuitRow* GetShiZhuangSuitCfgBySuitId(int suit_id) const;
  // The pieces of the suit that the role has activated; 0 without progress.
  int ActiveNum(int suit_id) const;
  bool IsSuitActivated(const FashionSuitRow& row) const;

  // 1 while the suits are open and either no reminder has been shown yet or the bag holds the
  // tokens for some offer. The controller knows whether they are open.
  int CheckGoodsRemNumIsOk(bool suits_open) const;
  void SetOnceRemind() { ++is_once_remind_; }

 private:
  Table<FashionSuitTable> table_;
  FashionSuitRow select_suit_;
  int is_once_remind_ = 0;
};

}  // namespace corvanth
