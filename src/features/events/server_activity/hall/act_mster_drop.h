#pragma once

#include <optional>
#include <string_view>

#include "features/events/server_activity/hall/act_synthesis_page.h"

namespace corvanth {

// The monster-drop synthesis: monsters drop two materials that the bag's synthesis makes into
// the event's gift box, the item that the event's first reward row names.
class ActMsterDrop final : public ActSynthesisPage {
 public:
  static constexpr std::string_view kLayout = "layout_act_mster_drop";
  static constexpr int kTagAboveId = 100;

  explicit ActMsterDrop(const OperatorPageArgs& args);

 private:
  std::optional<ItemDataWrapper> Prize() const override;
};

}  // namespace corvanth
