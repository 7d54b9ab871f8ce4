#pragma once

#include <optional>
#include <string_view>

#include "features/events/server_activity/hall/act_synthesis_page.h"
#include "features/events/server_activity/opening/act_group_buying_view.h"

namespace corvanth {

// The celebration's exchange: two materials made into its prize by the bag's synthesis, with a
// button that sets the most that the bag allows and one that sends the role off to hunt for more.
class Act_Combine_ExchangeView : public ActSynthesisPage {
 public:
  static constexpr std::string_view kLayout = "layout_combine_exchange";

  explicit Act_Combine_ExchangeView(const OperatorPageArgs& args);

 private:
  std::optional<ItemDataWrapper> Prize() const override;
};

// The celebration's group buy: the day's rewards by the server's first top-ups, a tab for each
// count needed.
class ActHeFuGroupBuyingView : public ActGroupBuyingView {
 public:
  explicit ActHeFuGroupBuyingView(const OperatorPageArgs& args);
};

}  // namespace corvanth
