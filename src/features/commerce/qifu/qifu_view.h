#pragma once

#include <array>

#include "base/handle.h"
#include "features/commerce/qifu/qifu_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;

// The two prayers side by side: coin, with its free prayer, and experience.
class QiFuView : public XuiBaseView {
 public:
  static constexpr char kFreeCountDown[] = "welfart_qifu_cion_free";

  explicit QiFuView(QiFuData& data);

  // The effects of the last prayer's reward multiple; 0 plays none.
  void OnFlushEffect(int multiple);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason) override;
  void ReleaseCallBack() override { free_count_down_.Reset(); }

  void DrawCell(const QiFuCell& cell);
  void StartFreeCountDown(int64_t free_time);
  void Pray(int index);
  void PlayOnce(int effect_id, int z_order, float scale);
  void ShowTipHighlight();

  QiFuData& data_;
  Handle<AnimateSprite> tip_highlight_;  // Made once, on the first opening from a tip.
  Token free_count_down_;
};

}  // namespace corvanth
