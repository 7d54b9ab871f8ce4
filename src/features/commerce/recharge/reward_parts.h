#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "features/commerce/recharge/recharge_reward_data.h"

namespace corvanth {

class BaseCell;
class LayoutNodes;

// What the recharge reward windows share: their one picture button, the mark of rewards that no
// shop sells, and the way to the top-up.
namespace reward_parts {

// The caption pictures of a button, of the reward atlas.
struct Captions {
  std::string_view claim = "btn_name_lqjl";
  std::string_view top_up = "btn_name_cdxq";
  std::string_view claimed = "btn_name_ylq";
};

// The button is a layout with a face "img_btn_recharge" and a caption "img_btn_name". Claimed, it
// is greyed and takes no taps.
void SetButton(const LayoutNodes& window, std::string_view button,
               RechargeRewardData::ClaimState state, const Captions& captions = {});
// Cell j shows item j of the list, and the cells past its end show none.
void FillCells(std::span<const Handle<BaseCell>> cells, const std::vector<ItemDataWrapper>& items);
// Made once, in the cell's top right corner, above the item.
void MarkNotForSale(BaseCell& cell, bool shown);
// The top-up tab of the recharge window.
void OpenTopUp();

}  // namespace reward_parts
}  // namespace corvanth
