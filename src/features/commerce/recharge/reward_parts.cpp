/*
 * Holds the drawing steps that the reward windows share: the state of a button, the filling of
 * cells and the not-for-sale mark. The functions keep no state of their own and work on the nodes
 * handed to them, so they can be called again at each redraw.
 */
#include "features/commerce/recharge/reward_parts.h"

#include "base/maths.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/guide_module_name.h"
#include "framework/resources/ui_folders.h"
#include "player/unlock/fun_open.h"
#include "ui/layout/layout_nodes.h"

namespace corvanth::reward_parts {
namespace {

constexpr std::string_view kMarkName = "img_notsell";
// Above the item's icon, its frame and its count.
constexpr int kMarkZ = 50;
// How far the mark comes down over the cell.
constexpr float kMarkOnCell = 4;

}  // namespace

void SetButton(const LayoutNodes& window, std::string_view button,
               RechargeRewardData::ClaimState state, const Captions& captions) {
  using RechargeRewardData::ClaimState;
  const bool claimed = state == ClaimState::kClaimed;
  Node& layout = window.GetNode(button);
  // Set both ways on each call, as the same button serves several tiers or stages: one that was
  // claimed must take taps again when an unclaimed one is shown.
  layout.SetTouchEnabled(!claimed);
  const std::string path = std::string(button);
  Sprite& face = window.Image(path + "/img_btn_recharge");
  Sprite& caption = window.Image(path + "/img_btn_name");
  face.SetGray(claimed);
  caption.SetGray(claimed);
  const std::string_view name = state == ClaimState::kClaim   ? captions.claim
                                : state == ClaimState::kTopUp ? captions.top_up
                                                              : captions.claimed;
  caption.SetPicture(ResPath::GetRechargeReward(name));
}

void FillCells(std::span<const Handle<BaseCell>> cells, const std::vector<ItemDataWrapper>& items) {
  for (size_t place = 0; place < cells.size(); ++place) {
    BaseCell* cell = cells[place].Get();
    // A handle without a live cell is skipped, and the later cells still get their own items.
    if (!cell) continue;
    const ItemDataWrapper* item = At(items, static_cast<int64_t>(place));
    // Past the end of the list the cell gets an empty item, which clears what an earlier, longer
    // list left there.
    cell->SetData(item ? *item : ItemDataWrapper{});
  }
}

void MarkNotForSale(BaseCell& cell, bool shown) {
  // The mark is found again by its name, so repeated calls reuse one sprite instead of piling up
  // new ones.
  Node* mark = cell.FindByName(kMarkName);
  if (!mark) {
    auto& made = cell.Add<Sprite>(ResPath::GetCommon("notsell"));
    made.SetName(std::string(kMarkName));
    // Hung from the cell's top edge, clear of the grade in its corner.
    made.SetAnchor({1, 0});
    // The anchor is the mark's lower right corner. In a cell 80 high, that corner sits at 76, so
    // the mark covers the top 4 and the rest stands above the cell.
    made.SetPosition({cell.ContentSize().width, cell.ContentSize().height - kMarkOnCell});
    made.SetZOrder(kMarkZ);
    mark = &made;
  }
  mark->SetVisible(shown);
}

void OpenTopUp() { FunOpen::Instance().OpenViewByName(GuideModuleName::Recharge); }

}  // namespace corvanth::reward_parts
