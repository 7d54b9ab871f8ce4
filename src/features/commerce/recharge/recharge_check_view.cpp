/*
 * Draws the small panel of tiers whose first bonus is still to be had. CheckOpen sets the z-order,
 * opens and flushes; OnFlush takes the tiers from RechargeData, hides the whole panel when there
 * is nothing to show, and otherwise fills the list and moves the foot to fit it.
 */
#include "features/commerce/recharge/recharge_check_view.h"

#include "framework/global_config.h"
#include "framework/resources/ui_folders.h"

namespace corvanth {
namespace {

// Right of the screen's centre, and a little below it.
constexpr Vec2 kOffset{460, -80};
// Where the panel's foot stands for one, two and three tiers.
constexpr float kFootHeights[RechargeCheckView::kMostTiers] = {197, 107, 20};

}  // namespace

void RechargeCheckItem::OnFlush() {
  const RechargeTierRow& tier = GetData();
  Show("img_reward", !tier.first_r_reward_icon.empty());
  Show("img_word", !tier.show_word.empty());
  if (!tier.first_r_reward_icon.empty()) {
    Image("img_reward").SetPicture(ResPath::GetRechargePath(tier.first_r_reward_icon));
  }
  if (!tier.show_word.empty())
    Image("img_word").SetPicture(ResPath::GetRechargePath(tier.show_word));
}

RechargeCheckView::RechargeCheckView(const RechargeData& data)
    : XuiBaseView({.name = "RechargeCheckView",
                   .config_tab = {{"recharge_ui_cfg", "layout_check"}},
                   .texture_path_list = {ResPath::GetRechargePath.Atlas()},
                   .is_modal = false,
                   .offset = kOffset,
                   .is_async_load = false}),
      data_(data) {}

void RechargeCheckView::CheckOpen(std::optional<int> above_z_order) {
  // A window at z-order 5 puts the panel at 6.
  SetZodaer(above_z_order ? *above_z_order + 1 : 0);
  Open();
  Flush();
}

void RechargeCheckView::LoadCallBack(int, int loaded_times) {
  // The list is placed on the first load only; later loads keep it.
  if (loaded_times > 1) return;
  list_ = Place<ListView<RechargeCheckItem>>("ph_check_list");
}

void RechargeCheckView::OnFlush(const FlushRequests&, int) {
  std::vector<RechargeTierRow> tiers;
  for (const RechargeTierRow* tier : data_.GetCheckTiers()) tiers.push_back(*tier);
  const bool shown = !IS_AUDIT_VERSION() && !tiers.empty();
  SetRealRootNodeVisible(shown);
  // Leaving here also protects the foot's index below, which would wrap around with no tiers.
  if (!shown) return;
  list_->SetDataList(tiers);
  Node& foot = GetNode("img_check_foot");
  // GetCheckTiers gives at most three tiers, so the index stays within the table. Two tiers take
  // 107, plus half the foot's height; x is kept.
  foot.SetPosition(
      {foot.Position().x, kFootHeights[tiers.size() - 1] + foot.ContentSize().height / 2});
}

}  // namespace corvanth
