/*
 * Ties the pet dungeon's tab, dialogs and win panel rule to the hall's model. Opening a dialog
 * first sets what it should show, and both ways to sweep again, from the dialog and from the win
 * panel, share one test of whether to buy an entry first. The registrations live in scope_, which
 * is declared last and so is destroyed before the dialogs they refer to.
 */
#include "features/dungeons/hall/pet_fb_hall.h"

#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/dungeons/hall/fuben_tab_type.h"
#include "features/dungeons/hall/pet_dialogs.h"
#include "features/dungeons/hall/pet_page.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/constants/guide_module_name.h"
#include "player/remind/remind_id.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"

namespace corvanth {

PetFbHall::PetFbHall(FuBenPanelData& data)
    : data_(data),
      buy_(std::make_unique<PetBuyView>(data, *this)),
      saodang_(std::make_unique<PetSaoDangView>(data, *this)) {
  scope_ += TabRegistry::AddPage(
      std::string(GuideModuleName::FuBenPanel),
      FuBenPanelTab(FUBEN_TAB_TYPE::CW, PageOf<PetPage>(std::ref(data_)),
                    {{"pet_fb_ui_cfg", "layout_chongwu_fuben"}}, RemindId::fb_pet));
  // A new record redraws the buy dialog while it is open.
  scope_ += data_.pet_info.Follow(*buy_);
  scope_ += Tour::Add(*buy_);
  scope_ += Tour::Add(*saodang_, [this] { SetPetSaoDangIndex(1); });
}

// Defined here because the header only declares the dialog classes, and unique_ptr needs the whole
// types to delete them.
PetFbHall::~PetFbHall() = default;

// An unknown number of entries counts as none left.
bool PetFbHall::CheckPetCount() const { return data_.PetEntriesLeft().value_or(0) > 0; }

void PetFbHall::OpenPetBuy(bool is_once, PetFbRules::BuyKind kind) {
  buy_->SetIsOnce(is_once);
  buy_->SetFubenInfo(kind);
  buy_->Open();
  buy_->Flush();
}

void PetFbHall::SetPetSaoDangIndex(int position) { saodang_->SetPetIndex(position); }

void PetFbHall::OnSweepResult(bool passed) {
  if (passed) saodang_->Close();
}

Token PetFbHall::RegisterWinRule() {
  // Read when the win panel asks, not when the rule is registered, so the latest reward decides.
  const auto swept = [this] {
    const std::optional<SCNewPetFbRewarInfo>& reward = data_.GetPetFBReward();
    return reward && reward->is_sweep_fb == 1;
  };
  CommonWinRule rule{.opening = [swept] { return CommonWinOpening{.swept = swept()}; },
                     .redraw =
                         [this, swept] {
                           // A win that was fought gets an empty redraw, without the sweep's cost.
                           if (!swept()) return CommonWinRedraw{};
                           const PetFbTable::Other& other = data_.GetPetOtherCfg();
                           return CommonWinRedraw{.sweep_cost = CommonWinRedraw::SweepCost{
                                                      other.sweep_mark_id, other.sweep_mark_num}};
                         },
                     .again = [this] { PetAgain(); }};
  return dungeon::RegisterCommonWinRule(SceneType::PET_FB, std::move(rule));
}

void PetFbHall::PetAgain() {
  const std::optional<SCNewPetFbRewarInfo>& reward = data_.GetPetFBReward();
  if (!reward) return;
  if (PetFbRules::SweepBuysFirst(data_.PetBuysLeft(), CheckPetCount())) return OpenPetBuy(true);
  // The reward carries a level, not a list position, so nothing is subtracted here, unlike in
  // PetSaoDangView::OnOk.
  FuBenPanelCtrl::SendChongWuFbOperate(NEW_PETFB_REQ_TYPE_AUTO_FB, reward->level);
}

}  // namespace corvanth
