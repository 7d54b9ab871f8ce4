#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "base/handle.h"
#include "framework/constants/tab_index.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class QuintupleExpData;

// The multiplied-experience panel: the experience counted, the time left of the activity, the
// two potions with their own count-downs, and the way to the hang-up spot.
class QuintupleExpView : public XuiBaseView {
 public:
  static constexpr int EXP = TabIndex::TabOf(TabIndex::quintuple_exp);
  static constexpr std::string_view kActivityKey = "quintuple_txt_end_countdown";
  static constexpr std::string_view kLeftKey = "quintuple_left_end_coundown";
  static constexpr std::string_view kRightKey = "quintuple_right_end_coundown";
  static constexpr int kItemIds[] = {23048, 23049};  // Left, then right.

  explicit QuintupleExpView(const QuintupleExpData& data);

  // Runs the activity's count-down to `end_time` (server seconds); `on_end` follows its end.
  void SetCountDown(int64_t end_time, std::function<void()> on_end);
  // Each potion keeps its own count-down, so both show while both are in force.
  void SetItemCountDown(std::string_view key, double seconds);
  void ChangeExpNum();
  // Open, and not put aside by the HUD's rule.
  bool IsPanelShown() const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  void UpDataItemState();
  void OnPotion(size_t slot);
  void ShowActivityLeft(double seconds);

  const QuintupleExpData& data_;
  Handle<BaseCell> cells_[2];
  bool is_gold_buy_[2] = {false, false};
  int64_t end_time_ = 0;
  std::function<void()> on_end_;
  Token activity_count_down_;
  Token left_count_down_;
  Token right_count_down_;
};

}  // namespace corvanth
