#pragma once

#include "features/events/server_activity/hall/act_page_bases.h"
#include "features/events/server_activity/hall/act_rows.h"
#include "ui/lists/list_view.h"

namespace corvanth {

// Collect items: each tier asks for a set of items and gives a reward for it; the rows are built
// anew from the activity's sheet and the server's flags at every refresh.
class ActCollectItemsView : public ActBaseListView {
 public:
  static constexpr float kRowInterval = 8;
  static constexpr float kMargin = 2;

  explicit ActCollectItemsView(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;

 private:
  std::string ProgressValue() const;

  Handle<ListView<ActRewardListRender>> list_;
};

}  // namespace corvanth
