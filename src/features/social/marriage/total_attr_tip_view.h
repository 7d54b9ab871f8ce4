#pragma once

#include <optional>
#include <string>

#include "base/handle.h"
#include "protocol/attribute.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class NumberBar;

// What the total-attribute tip shows. `model` true lists every attribute above 0, false only
// attack, maximum HP and defence, and absent none; the power always weighs the whole record.
struct TotalAttrTipData {
  Attribute attr;
  std::string title;
  std::optional<bool> model;
};

// A small tip over the windows with a sum of attributes and its combat power; any tap closes it.
class TotalAttrTipView : public XuiBaseView {
 public:
  TotalAttrTipView();

  // Keeps the record and opens the tip on it.
  void SetData(TotalAttrTipData data);
  // The lines that the tip lists, in the record's own order.
  static std::string AttrText(const TotalAttrTipData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  std::optional<TotalAttrTipData> data_;
  Handle<NumberBar> power_;
};

}  // namespace corvanth
