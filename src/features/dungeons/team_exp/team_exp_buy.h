#pragma once

#include "base/maths.h"
#include "features/dungeons/hall/copper_dialogs.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class WuJinJiTanData;

// What the buy dialog shows for a dungeon kind: the role's allowance today, what it bought, and
// the next VIP level that allows more with its allowance.
struct TeamExpBuyCounts {
  int allowance = 0;       // A.
  int bought = 0;          // B.
  int next_level = 0;      // N: the role's own level when no level allows more.
  int next_allowance = 0;  // NA.

  int Left() const { return ClampToInt(int64_t{allowance} - bought); }
};

// Buys one more team experience entry for gold. It knows the counts of the copper, pet and tower
// defence dungeons too, but buys only for the team experience dungeon.
class TeamExpBuy : public XuiBaseView {
 public:
  // The flush of a changed count of bought entries: the dialog closes once no buy is left.
  static constexpr std::string_view kBuyCountKey = "buy_count";

  explicit TeamExpBuy(WuJinJiTanData& data);

  // Kept after closing; each opening sets it again.
  void SetFbType(int fb_type) { fb_type_ = fb_type; }
  int FbType() const { return fb_type_; }
  static TeamExpBuyCounts CountsOf(int fb_type, const WuJinJiTanData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override { FlushIndex(index); }
  void OnFlush(const FlushRequests& requests, int index) override;
  void BuyCount() const;
  void OnClickCancel() { Close(); }

  WuJinJiTanData& data_;
  int fb_type_ = 0;
  VipBuyBoxes boxes_{{.now = "img_vip_now", .next = "img_vip_next"}};
};

}  // namespace corvanth
