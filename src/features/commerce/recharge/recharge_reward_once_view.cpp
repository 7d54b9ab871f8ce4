/*
 * Runs the window of a one-time recharge reward, with a OnceRewardSpec supplying what differs:
 * names, layout, gift, state and which claim to send. Loading places the cells and fills them from
 * the gift once, while OnFlush updates only the button. Drawing and pressing both turn
 * spec_.state() into a ClaimState, so the caption and the action follow the same rule.
 */
#include "features/commerce/recharge/recharge_reward_once_view.h"

#include "base/format.h"
#include "base/maths.h"
#include "features/commerce/recharge/recharge_reward_ctrl.h"
#include "features/commerce/recharge/recharge_reward_data.h"
#include "features/commerce/recharge/reward_parts.h"
#include "features/common/items/base_cell.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "ui/controls/number_bar.h"

namespace corvanth {
namespace {

namespace Data = RechargeRewardData;

constexpr std::string_view kButton = "layout_recharge_some";
constexpr int kFirstCellEffect = 3403;
// Must not exceed kCells, because FillCells uses it to index cells_ directly.
constexpr int kMarkedCells = 3;
constexpr float kPowerDigitSpacing = -1;

}  // namespace

// The base class is built before spec_, so its settings are taken from the parameter and not from
// the member.
RechargeRewardOnceView::RechargeRewardOnceView(const OnceRewardSpec& spec)
    : XuiBaseView({.view_name = std::string(spec.view_name),
                   .title = Lang("RechargeReward", spec.title_key),
                   .config_tab = {{"rechargereward_ui_cfg", spec.layout_entry}},
                   .texture_path_list = {ResPath::GetRechargeReward.Atlas()},
                   .is_modal = true,
                   .open_close_sound = false}),
      spec_(spec) {}

void RechargeRewardOnceView::LoadCallBack(int, int loaded_times) {
  // A repeated load keeps the cells and the handler of the first.
  if (loaded_times > 1) return;
  OnClick(kButton, [this] { OnPress(); });
  for (int cell = 1; cell <= kCells; ++cell) {
    cells_[cell - 1] = Place<BaseCell>(Format("ph_item_%d", cell), ItemTipOrigin::FROM_RECHARGE);
  }
  MakeShowcase();
  // Has to follow the loop above, since it writes into the cells placed there.
  FillCells();
}

void RechargeRewardOnceView::FillCells() {
  const std::vector<ItemDataWrapper> items = spec_.gift();
  // An empty gift leaves the cells blank, without effect or marks.
  if (items.empty()) return;
  reward_parts::FillCells(cells_, items);
  if (cells_[0]) cells_[0]->SetQualityEffect(kFirstCellEffect);
  for (int cell = 1; cell <= kMarkedCells; ++cell) {
    if (BaseCell* shown = cells_[cell - 1].Get()) reward_parts::MarkNotForSale(*shown, true);
  }
}

void RechargeRewardOnceView::PlacePower(std::string_view placeholder, int power) {
  auto& digits = Place<NumberBar>(placeholder, ResPath::GetCommon("num_107_"));
  digits.SetSpace(kPowerDigitSpacing);
  digits.SetNumber(power);
}

void RechargeRewardOnceView::OnFlush(const FlushRequests&, int) {
  if (!Data::HasRecord()) return;
  reward_parts::SetButton(*this, kButton, Data::OnceRewardState(spec_.state()));
}

void RechargeRewardOnceView::OnPress() {
  // A state of 0 counts as out of reach, so without this test a press before the record arrives
  // could open the top-up.
  if (!Data::HasRecord()) return;
  // The state is asked again at the press, as a new record may have come since the button was
  // drawn.
  switch (Data::OnceRewardState(spec_.state())) {
    case Data::ClaimState::kTopUp:
      return reward_parts::OpenTopUp();
    case Data::ClaimState::kClaim:
      return RechargeRewardCtrl::SendZaiChongzhiFetchReward(spec_.is_third);
    case Data::ClaimState::kClaimed:
      return;
  }
}

}  // namespace corvanth
