#pragma once

#include <optional>

#include "features/events/server_activity/hall/act_page_bases.h"
#include "features/events/server_activity/hall/act_rows.h"
#include "ui/lists/list_view.h"

namespace corvanth {

// The discount sale: the goods of the running phases with their buy buttons, under the sale's
// texts. A purchase that leaves as many goods redraws the rows in place; a closed phase rebuilds
// the list from the top.
class ActPurchaseListView : public ActBaseListView {
 public:
  static constexpr float kRowInterval = 20;

  explicit ActPurchaseListView(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;
  void RefreshViewQuietly(const std::vector<DiscountGoods>& goods);

 private:
  void InitSubView();
  void CreateListView();
  void CreateRecommand();

  Handle<ListView<ActOnSellListRender>> list_;
  std::optional<size_t> data_count_;  // Unset: the first refresh rebuilds.
};

}  // namespace corvanth
