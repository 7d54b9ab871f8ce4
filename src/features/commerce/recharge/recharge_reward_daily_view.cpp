/*
 * Draws a modal window of daily top-up tiers together with a list of day-count rewards, both read
 * from RechargeRewardData. LoadCallBack places the controls once, and OnFlush redraws them once a
 * record is there. The chosen tier lives in selected_, which only OnTierChange writes; the cells,
 * the button, the weapon and the press handler read it. Tiers, cells and list rows count from 1
 * here, while the claims sent through RechargeRewardCtrl count from 0.
 */
#include "features/commerce/recharge/recharge_reward_daily_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/maths.h"
#include "base/text.h"
#include "features/commerce/recharge/recharge_reward_ctrl.h"
#include "features/commerce/recharge/reward_parts.h"
#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "protocol/recharge_reward.h"
#include "ui/controls/number_bar.h"
#include "ui/widgets/button.h"
#include "ui/widgets/radio_button.h"

namespace corvanth {
namespace {

namespace Data = RechargeRewardData;

constexpr std::string_view kTierButtons = "radio_daily_tier";
constexpr std::string_view kButton = "layout_recharge_some";
// Stands in the weapon's place from loading until ShowWeapon finds a row for the selected tier.
constexpr int kFirstEffect = 10007;
constexpr double kFrameSeconds = 0.13;
constexpr float kWeaponScale = 0.8F;
constexpr float kDigitSpacing = -2;

// "x|y", x first; a text that is no such pair places the weapon where it stands.
Vec2 OffsetOf(std::string_view pos_x_y) {
  // "12|-5" gives {12, -5}. "12" has a single part and "12|a" has no second number, so both give
  // {0, 0}.
  const std::vector<std::string> parts = Split(pos_x_y, "|");
  if (parts.size() != 2) return {};
  const std::optional<int> x = ParseInt(parts[0]);
  const std::optional<int> y = ParseInt(parts[1]);
  return x && y ? Vec2{static_cast<float>(*x), static_cast<float>(*y)} : Vec2{};
}

// Cells count from 1, so of the six it is cells 3 and 6 that get the quality background.
bool IsQualityCell(int cell) { return cell % 3 == 0; }

}  // namespace

void RechargeRewardDailyRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_cell_reward", ItemTipOrigin::FROM_RECHARGE);
  cell_->SetCellBg(ResPath::GetCommon("cell_quality_bg3"));
  days_ = Place<NumberBar>("ph_num_days", ResPath::GetCommon("num_132_"));
  days_->SetSpace(kDigitSpacing);
  OnClick("btn_fetch_daily", [this] {
    // The index is read at the press, not when the row is built, so a reused row claims the entry
    // it shows now. Row 3 sends 2, the same place whose flag bit GetDailyTotalRechargeRightReward
    // reads.
    RechargeRewardCtrl::SendChongzhiFetchReward(RECHARGEREWARD_REQ_TYPE::TOTAL_RECHARGE_DAY,
                                                GetIndex() - 1);
  });
}

// Rows are reused, and the band decides the rewards: everything is drawn from the entry each time.
void RechargeRewardDailyRender::OnFlush() {
  const RechargeDayEntry& entry = GetData();
  days_->SetNumber(std::clamp(Data::GetTotalRechargeTotalDay(), 0, kMostDaysShown));
  cell_->SetData(entry.reward_item);
  Image("image_daily__reward_title")
      .SetPicture(ResPath::GetRechargeReward(
          Format("word_daily_recharge_level_%d", entry.total_recharge_day)));
  PushButton& button = Button("btn_fetch_daily");
  // Only 0 enables the button. An entry out of reach (-1) shows the claim caption but stays
  // disabled; a claimed one (1) is disabled under the claimed caption.
  button.SetEnabled(entry.fetch_flag == 0);
  button.SetCaption(Lang("RechargeReward", entry.fetch_flag < 1 ? "DayClaim" : "DayClaimed"));
}

RechargeRewardDailyView::RechargeRewardDailyView()
    : XuiBaseView({.view_name = std::string(GuideModuleName::DailyRecharge),
                   .title = Lang("RechargeReward", "DailyTitle"),
                   .config_tab = {{"rechargereward_ui_cfg", 2}},
                   .texture_path_list = {ResPath::GetRechargeReward.Atlas()},
                   .is_modal = true}) {}

void RechargeRewardDailyView::LoadCallBack(int, int loaded_times) {
  // Controls and handlers are set up on the first load only; going on would place a second set.
  if (loaded_times > 1) return;
  Radio(kTierButtons).SetSelectCallback([this](int tier) { OnTierChange(tier); });
  for (int cell = 1; cell <= kCells; ++cell) {
    BaseCell& made = Place<BaseCell>(Format("ph_item_%d", cell), ItemTipOrigin::FROM_RECHARGE);
    made.SetCellBg(ResPath::GetCommon(IsQualityCell(cell) ? "cell_quality_bg3" : "cell_100"));
    cells_[cell - 1] = made;
  }
  weapon_ = Place<ModelAnimate>("ph_anim_pos", ResPath::GetEffectAnimPath);
  weapon_->SetScale(kWeaponScale);
  weapon_->SetFrameInterval(kFrameSeconds);
  weapon_->Show(kFirstEffect);
  days_ = Place<ListView<RechargeRewardDailyRender>>("ph_daily_list");
  OnClick(kButton, [this] { OnPress(); });
}

void RechargeRewardDailyView::OnFlush(const FlushRequests& requests, int) {
  if (!Data::HasRecord()) return;
  // A record chooses the tier again; a new day or band keeps the player's own.
  if (!requests.Has(kKeepTier) || requests.All()) {
    // With tier 1 claimed and tiers 2 and 3 to claim, this selects 2. With nothing to claim, the
    // current tier is selected again.
    Radio(kTierButtons).SelectIndex(Data::LowestClaimableDailyTier().value_or(selected_));
  }
  ShowDots();
  ShowCells();
  ShowButton();
  ShowDays();
  ShowWeapon();
}

void RechargeRewardDailyView::OnTierChange(int tier) {
  // selected_ has to stay within 1 to 3, because row lookups and claims take it less 1 as their
  // number.
  if (tier < 1 || tier > kTiers) return;
  selected_ = tier;
  ShowCells();
  ShowButton();
  ShowWeapon();
}

void RechargeRewardDailyView::ShowDots() {
  for (int tier = 1; tier <= kTiers; ++tier) {
    Show(Format("img_daily_remind_%d", tier),
         Data::DailyTierState(tier) == Data::ClaimState::kClaim);
  }
}

void RechargeRewardDailyView::ShowCells() {
  const std::optional<DailyTotalRechargeRow> row = Data::GetDailyTotalRechargeReward(selected_);
  if (row) reward_parts::FillCells(cells_, row->reward_item);
}

void RechargeRewardDailyView::ShowButton() {
  // A tier can be picked before the first record arrives; until then the button is left alone.
  if (Data::HasRecord()) reward_parts::SetButton(*this, kButton, Data::DailyTierState(selected_));
}

void RechargeRewardDailyView::ShowDays() {
  const std::vector<RechargeDayEntry> entries = Data::GetDailyTotalRechargeRightReward();
  days_->SetDataList(entries);
  // Entries out of reach and entries to claim both count as open. Flags 1, 1, 0, -1 give offset 2,
  // and the list counts from 1, so it jumps to 3. Once all are claimed, no jump is made.
  const auto first_open = std::ranges::find_if(
      entries, [](const RechargeDayEntry& entry) { return entry.fetch_flag != 1; });
  if (first_open != entries.end()) {
    days_->JumpToIndex(static_cast<int>(first_open - entries.begin()) + 1);
  }
}

void RechargeRewardDailyView::ShowWeapon() {
  const std::optional<DailyTotalRechargeRow> row = Data::GetDailyTotalRechargeReward(selected_);
  // The radio callback is set before weapon_ is placed, so the handle is tested as well as the
  // row.
  if (!row || !weapon_) return;
  // The control was placed with the path function of the first effect, so the weapon's own has to
  // be set before its id is shown.
  weapon_->SetPathFunc(ResPath::GetShowWuqiAnimPath);
  weapon_->SetAnimPosition(OffsetOf(row->pos_x_y));
  // The base profession is added to the row's number: a show_effect of 200 and profession 3 show
  // 203.
  weapon_->Show(row->show_effect + RoleData::BaseProf());
}

// A tier that the role's band lacks is out of reach. Counted as needing nothing, it would light the
// claim caption and send the claim of a tier that does not exist; it offers the top-up instead.
void RechargeRewardDailyView::OnPress() {
  switch (Data::DailyTierState(selected_)) {
    case Data::ClaimState::kClaim:
      return RechargeRewardCtrl::SendChongzhiFetchReward(
          RECHARGEREWARD_REQ_TYPE::DAILY_TOTAL_RECHARGE, selected_ - 1, 0);
    case Data::ClaimState::kTopUp:
      return reward_parts::OpenTopUp();
    case Data::ClaimState::kClaimed:
      return;
  }
}

}  // namespace corvanth
