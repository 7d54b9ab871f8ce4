#pragma once

#include <optional>

#include "features/social/marriage/marry_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class IntimacyAttrRender;

// The levels of friendship with the team bonus of each, and where a given intimacy stands.
class MarryIntimacyView : public XuiBaseView {
 public:
  explicit MarryIntimacyView(MarryData& data);
  ~MarryIntimacyView() override;

  // Keeps the value until the next one, and opens the window on it.
  void SetIntimacyView(int intimacy);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  MarryData& data_;
  ListView<IntimacyAttrRender>* list_ = nullptr;
  int role_intimacy_ = -1;  // -1 before any value.
};

}  // namespace corvanth
