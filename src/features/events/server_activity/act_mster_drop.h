#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/handle.h"
#include "base/token.h"
#include "features/events/server_activity/act_page_bases.h"

namespace corvanth {

class BaseCell;

// The monster-drop synthesis: monsters drop two materials that the bag's synthesis makes into
// the event's gift box. Shows the counts held against the counts needed, and offers to hunt, to
// take the most the bag allows and to synthesise.
class ActMsterDrop final : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_act_mster_drop";
  static constexpr int kMaterials = 2;
  static constexpr int kCountFont = 22;

  explicit ActMsterDrop(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;

 private:
  void OnClickMaxCount();
  void OnClickHeCheng() const;

  Handle<BaseCell> material_cells_[kMaterials];
  Handle<BaseCell> product_cell_;
  std::optional<int> product_id_;  // The gift box; none before a refresh found it.
  int64_t num_ = 0;                // The count to synthesise.
  Token bag_;                      // The counts follow the bag.
};

}  // namespace corvanth
