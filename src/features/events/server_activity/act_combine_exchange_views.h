#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/handle.h"
#include "features/events/server_activity/act_group_buying_view.h"
#include "features/events/server_activity/act_page_bases.h"

namespace corvanth {

class BaseCell;

// The celebration's exchange: two materials made into its prize by the bag's synthesis, with a
// button that sets the most that the bag allows and one that sends the role off to hunt for more.
class Act_Combine_ExchangeView : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_combine_exchange";
  static constexpr int kMaterials = 2;
  static constexpr int kCountFont = 22;

  explicit Act_Combine_ExchangeView(const OperatorPageArgs& args);
  void RefreshView(std::string_view flush_param) override;
  int64_t MaxNum() const { return max_num_; }

 private:
  void OnClickMaxCount();
  void OnClickHeCheng() const;

  Handle<BaseCell> material_cells_[kMaterials];
  Handle<BaseCell> reward_cell_;
  std::optional<int> compose_id_;  // The prize, which a recipe makes; none before a refresh.
  int64_t max_num_ = 0;
};

// The celebration's group buy: the day's rewards by the server's first top-ups, a tab for each
// count needed.
class ActHeFuGroupBuyingView : public ActGroupBuyingView {
 public:
  explicit ActHeFuGroupBuyingView(const OperatorPageArgs& args);
};

}  // namespace corvanth
