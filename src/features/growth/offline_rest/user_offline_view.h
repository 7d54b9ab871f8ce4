#pragma once

#include <cstdint>
#include <optional>

#include "base/handle.h"
#include "features/growth/offline_rest/batch_use.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class OfflineRestData;
class Slider;

// Uses several of one item at once: a count picked with a slider or the minus and plus buttons.
// Offline-time items that would pass the cap go to the over-cap confirmation first.
class UserOffLineView : public XuiBaseView {
 public:
  explicit UserOffLineView(const OfflineRestData& data);

  // Opens the dialog. `default_num` is the suggested count, if there is one.
  void SetData(int item_id, std::optional<int64_t> default_num);
  const BatchUseCount& Count() const { return count_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ShowCount();
  void OnConfirm();

  const OfflineRestData& data_;
  int item_id_ = 0;
  std::optional<int64_t> default_num_;
  BatchUseCount count_{0, std::nullopt, std::nullopt};
  Handle<BaseCell> cell_;
  Handle<Slider> slider_;
  float num_box_x_ = 0;     // Where the count's box stands with the slider at 0.
  float start_ball_x_ = 0;  // Where the ball stands then, in the slider's own space.
};

}  // namespace corvanth
