#pragma once

#include <string>

#include "base/handle.h"
#include "features/growth/bagua/bagua_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// For the board shown on the board tab, the bonus each slot's piece gives through the effect
// that multiplies its own attributes.
class GuaQianSpecificAttrView : public XuiBaseView {
 public:
  explicit GuaQianSpecificAttrView(BaguaData& data);
  ~GuaQianSpecificAttrView() override;

  // Caption and bonus of a slot's line: "5%", or "0" without a bonus.
  static std::string LineText(const BaguaData& data, const std::string& caption, int slot);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  struct Line {
    int slot = 0;
    std::string caption;
  };

  BaguaData& data_;
  Handle<ListView<Line>> list_;
};

}  // namespace corvanth
