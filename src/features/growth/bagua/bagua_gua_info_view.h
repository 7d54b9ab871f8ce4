#pragma once

#include <functional>

#include "base/handle.h"
#include "features/growth/bagua/bagua_ctrl.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaguaCell;

// One piece: name, quality, attributes, power, description, effect and stars, with the one or
// two actions of the place it was opened from.
class BaguaGuaInfoView : public XuiBaseView {
 public:
  explicit BaguaGuaInfoView(BaguaData& data);
  ~BaguaGuaInfoView() override;

  void SetData(BaguaInfoKind kind, const BaguaPiece& piece,
               std::function<void(const BaguaPiece&)> use = {});
  BaguaInfoKind Kind() const { return kind_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;

  void FlushEffect();
  void FlushStars(bool has_effect);
  void OnClickOprate();
  void OnClickXiexia();

  BaguaData& data_;
  BaguaInfoKind kind_ = BaguaInfoKind::COMMON;
  BaguaPiece item_data_;
  std::function<void(const BaguaPiece&)> use_callback_;
  Handle<BaguaCell> cell_;
  Token tuiyan_alert_;
};

}  // namespace corvanth
