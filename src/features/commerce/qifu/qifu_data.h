#pragma once

#include <optional>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/qifu_table.h"
#include "protocol/qifu.h"
#include "protocol/vip.h"

namespace corvanth {

// One prayer cell: coin (1) or experience (2).
struct QiFuCell {
  int index = 1;
  int64_t free_buycoin_time = 0;
  int gold_buy_times = 0;
  int qifu_reward_mutiple = 0;
};

// Prayer: gold turned into coin or experience as often as the VIP level allows, and a free coin
// prayer whenever the server's time for it has passed. The VIP record carries its counts.
class QiFuData : public Singleton<QiFuData> {
 public:
  static constexpr const char* kSecondCopyLog = "[QiFuData] Attempt to create singleton twice!";

  void SetWelfareQiFuData(const SCVipInfo& info) { info_ = info; }
  bool HasData() const { return info_.has_value(); }

  std::vector<QiFuCell> GetWelfareQiFuDataList() const;
  int GetWelfareQiFuData() const { return info_ ? info_->qifu_reward_mutiple : 0; }
  // The row that prices prayer `number`; nothing where no row does.
  std::optional<QiFuCostRow> GetWelfareQiFuBuyCost(int number) const;
  int64_t GetWelfareQiFuExpReward() const;
  int64_t GetWelfareQiFuCoinReward() const;
  // The free coin prayer: strictly after its second.
  bool IsFreeNow() const;
  int RemindTip() const { return IsFreeNow() ? 1 : 0; }
  int RemainQifuTime() const;
  // Opened from an experience tip, the window lights the experience prayer while any is left.
  void SetOpenFromExpTipView(bool from_tip) { from_tip_view_ = from_tip; }
  bool IsOpenFromExpTipView() const { return from_tip_view_; }

 private:
  std::optional<SCVipInfo> info_;
  bool from_tip_view_ = false;
  Table<QiFuTable> table_;
};

}  // namespace corvanth
