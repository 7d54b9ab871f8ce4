#include "features/events/server_activity/hall/act_mster_drop.h"

#include <vector>

#include "features/events/server_activity/server_activity_data.h"

namespace corvanth {

ActMsterDrop::ActMsterDrop(const OperatorPageArgs& args)
    : ActSynthesisPage(args, kLayout,
                       {.count_text = "rich_material%d", .count_label = "lbl_cell3"}) {
  refuse_nothing_ = true;
}

std::optional<ItemDataWrapper> ActMsterDrop::Prize() const {
  const std::vector<RandRewardRow>* rows = data_.GetActRewardListByActId(act_id_);
  if (!rows || rows->empty()) return std::nullopt;
  return ItemDataWrapper{.item_id = rows->front().add_attr_item_id, .num = 1};
}

}  // namespace corvanth
