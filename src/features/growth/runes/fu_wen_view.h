#pragma once

#include <string_view>

#include "features/growth/runes/fu_wen_data.h"
#include "framework/constants/tab_index.h"
#include "player/guide/guide_targets.h"
#include "ui/windows/flush_requests.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

// The rune window: inlay, decompose, exchange, hunt, awakening and compose. The second rune
// system plugs its tabs in through TabRegistry under this window's module name.
class FuWenView : public TabbedView {
 public:
  static constexpr int XQ = TabIndex::TabOf(TabIndex::fuwen_xiangqian);
  static constexpr int FJ = TabIndex::TabOf(TabIndex::fuwen_fenjie);
  static constexpr int DH = TabIndex::TabOf(TabIndex::fuwen_duihuan);
  static constexpr int XB = TabIndex::TabOf(TabIndex::fuwen_xunbao);
  static constexpr int AW = TabIndex::TabOf(TabIndex::fuwen_awaken);
  static constexpr int HC = TabIndex::TabOf(TabIndex::fuwen_hecheng);
  // The decompose grid reloads from a new bag.
  static constexpr std::string_view kFenJieKey = "fuwen_fenjie";
  // The floor passed changed: the compose locks and the compose tab's toggle.
  static constexpr std::string_view kHeChengKey = "fuwen_hecheng";
  // The wheel position, from 0, that the awakening wheel stops at.
  static constexpr FlushKey<int> kAwakenKey{"fuwen_awaken"};
  // The floor from which the compose tab shows.
  static constexpr int kComposeFloor = 80;

  explicit FuWenView(FuWenData& data);
  ~FuWenView() override;

  FuWenData& Data() const { return data_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void SetTabVisible();
  std::optional<GuideTarget> GetGuideUiCallBack(std::string_view ui_name);
  void SetAwakenVisible();

  FuWenData& data_;
};

}  // namespace corvanth
