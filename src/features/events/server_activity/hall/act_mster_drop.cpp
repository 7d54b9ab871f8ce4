#include "features/events/server_activity/hall/act_mster_drop.h"

#include <vector>

#include "engine/nodes/node.h"

#include "features/events/server_activity/server_activity_data.h"

namespace corvanth {

ActMsterDrop::ActMsterDrop(const OperatorPageArgs& args)
    : ActSynthesisPage(args, kLayout,
                       {.count_text = "rich_material%d", .count_label = "lbl_cell3"}) {
  // Tagged as it is ordered: above the hall's other pages by its id.
  if (Node* root = Root()) root->SetTag(act_id_ + kTagAboveId);
}

std::optional<ItemDataWrapper> ActMsterDrop::Prize() const {
  const std::vector<RandRewardRow>* rows = data_.GetActRewardListByActId(act_id_);
  if (!rows || rows->empty()) return std::nullopt;
  return ItemDataWrapper{.item_id = rows->front().add_attr_item_id, .num = 1};
}

}  // namespace corvanth
