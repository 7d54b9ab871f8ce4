#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class NumberBar;

// What a hall tab asks the common sweep dialog to show, and what its confirm button does.
struct CommonSaoDangRecord {
  int sweep_mark_id = 0;   // The sweep item.
  int sweep_mark_num = 0;  // Sweep items that one sweep costs.
  int index = 0;           // The caller's own; kept, not read.
  std::function<void()> ok_func;
};

// Confirms a sweep of a dungeon already passed and shows whether the bag holds its items. The
// server decides whether the sweep happens, so confirming neither checks nor closes.
class CommonSaoDangView : public XuiBaseView {
 public:
  CommonSaoDangView();

  void SetData(CommonSaoDangRecord record);
  const CommonSaoDangRecord& Record() const { return record_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;

  CommonSaoDangRecord record_;
  Handle<BaseCell> cell_;
};

// What a hall tab asks the common buy dialog to sell: extra entries of the day.
struct CommonBuyRecord {
  int64_t need_gold = 0;          // For one purchase.
  int can_buy_times = 0;          // Purchases left today; the dialog counts them down.
  std::string buy_des1;           // Markup: what may be bought now.
  std::string buy_des2;           // Markup: what the next VIP level allows.
  std::function<void()> ok_func;  // One purchase request.
  int next_vip = 0;               // The VIP level shown as the next one.
};

// Sells extra daily entries and shows the VIP level now beside the next one. The remaining count
// lives here only and is replaced by every record the caller sends.
class CommonBuyView : public XuiBaseView {
 public:
  // How far the current level's block moves right when it stands alone.
  static constexpr float kAloneShift = 127;

  CommonBuyView();

  // Opens the dialog, or redraws it with the new record while it is open.
  void SetData(CommonBuyRecord record);
  const CommonBuyRecord& Record() const { return record_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;
  void OnBuy();
  // The level's title picture where the level has a name, else its digits and VIP picture.
  void ShowLevel(int level, NumberBar& digits, std::string_view vip_picture,
                 std::string_view title_picture);

  CommonBuyRecord record_;
  Handle<NumberBar> now_vip_;
  Handle<NumberBar> next_vip_;
  float now_vip_x_ = 0;
};

}  // namespace corvanth
