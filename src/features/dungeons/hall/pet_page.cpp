/*
 * Builds the pet dungeon's tab once and redraws its counts whenever the followed record changes.
 * Choosing a level, by tap or by default, runs through the list's select callback, which stores
 * the position that entering and sweeping use later. Each redraw also stores the entries left,
 * which the enter button and the buy button's glow then read. Buying and sweeping are handed to
 * PetFbHall, while entering is requested here.
 */
#include "features/dungeons/hall/pet_page.h"
#include "features/common/dungeons/buy_count_glow.h"
#include "features/dungeons/hall/layer_card.h"

#include "base/format.h"
#include "base/timers.h"
#include "engine/nodes/animate_sprite.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/dungeons/hall/pet_fb_hall.h"
#include "features/dungeons/hall/pet_fb_rules.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr double kFirstChoiceDelay = 0.05;
// From this position on, the list scrolls so that the chosen level is the third in view.
constexpr int kPositionsInView = 3;
// Positions up to this one name their role level; those after it are the top levels.
constexpr int kLastLevelWithLimitText = 6;

PetFbRules::StarsOfPosition PetStars(const FuBenPanelData& data) {
  // The function holds the model by reference, so it must not outlive it.
  return [&data](int position) { return data.SetPetStarDisplay(position); };
}

}  // namespace

// ---- Level item -------------------------------------------------------------------------------

LayerCardFace PetFbitemRender::Face(const PetLevelItem& item, int position) const {
  // The picture follows the list position, so the third card uses pet_img_item_3.
  return {.icon_node = "img_pet_icon",
          .icon = ResPath::GetFuBenPanel(Format("pet_img_item_%d", position)),
          .is_open = item.is_open,
          .required_level = item.row.role_level,
          .stars = FuBenPanelData::Instance().SetPetStarDisplay(position),
          .lock_node = "img_pet_lock"};
}

// ---- Tab --------------------------------------------------------------------------------------

void PetPage::LoadCallBack() {
  InitPetView();
  UntilRelease() += data_.pet_info.Follow(*this);
}

void PetPage::OnFlush(const FlushRequests&) { OnFlushPetView(); }

void PetPage::InitPetView() {
  pet_layer_ = -1;
  CreatePetFbCells();
  CreatePetFbList();
  // The choice is made again shortly after the list is built; the tab holds the timer, so it does
  // not run on a released tab.
  UntilRelease() +=
      GlobalTimerQuest::AddDelayTimer([this] { SelectPetFbListIndex(); }, kFirstChoiceDelay);
  // Decided at load only: a role that reaches the level while the tab stays loaded does not change
  // the button.
  Show("btn_saodang", data_.GetPetOtherCfg().sweep_role_level <= RoleData::Level());
  OnClick("btn_add_pet", [this] { OnClinkBuyHandler(); });
  OnClick("btn_enter_tb", [this] { GoToPetFb(); });
  OnClick("btn_saodang", [this] { OnClinkSaoDangHandler(); });
}

void PetPage::OnClinkBuyHandler() { FuBenPanelCtrl::Instance().Pet().OpenPetBuy(); }

void PetPage::OnClinkSaoDangHandler() {
  // Before any choice this passes -1; the dialog's OK sends no sweep for a position below 1.
  FuBenPanelCtrl::Instance().Pet().SetPetSaoDangIndex(pet_layer_);
}

void PetPage::CreatePetFbCells() {
  for (int k = 0; k < kRewardCells; ++k) {
    // The cells' placeholders count from 0, unlike the list positions.
    pet_fb_cells_[static_cast<size_t>(k)] = Place<BaseCell>(Format("ph_pet_cell_%d", k));
  }
}

// The open flags are worked out here, once: they stay as they were until the hall reopens.
void PetPage::CreatePetFbList() {
  pet_fb_list_ = Place<FuBenPaneListView<PetFbitemRender>>("ph_pet_list");
  // Set before the data, so that no selection is missed.
  pet_fb_list_->SetSelectCallBack(
      [this](const PetLevelItem& item, int position) { OnPetFbCallBack(item, position); });
  const std::vector<PetFbTable::Level>& rows = data_.GetPetTitleCfg();
  const std::vector<bool> open = PetFbRules::OpenFlags(rows, PetStars(data_), RoleData::Level());
  std::vector<PetLevelItem> items;
  // OpenFlags gives exactly one flag per row, so both lists can be read with the same index.
  for (size_t k = 0; k < rows.size(); ++k) items.push_back({rows[k], open[k]});
  pet_fb_list_->SetDataList(std::move(items));
}

void PetPage::OnFlushPetView() {
  const std::optional<int> left = data_.PetEntriesLeft();
  // Kept for GoToPetFb and the glow, so it must be set before PetFbAddCountBtnEffect runs below.
  // An unknown count is stored as 0, though the label stays blank rather than showing 0.
  enter_cw_times_ = left.value_or(0);
  Label& count = Text("lbl_pet_count");
  if (left) {
    count.Set(Format("%d/%d", *left, data_.PetEntriesOfTheDay()));
    count.SetColor(*left > 0 ? COLOR3B::GREEN : COLOR3B::RED);
  } else {
    count.Set("");
  }
  Show("img_pet_remind", FuBenPanelCtrl::Instance().Pet().CheckPetCount());
  // Every redraw returns to the default level, so a new record replaces a choice the player made
  // by hand.
  SelectPetFbListIndex();
  Show("img_pet_stamp", data_.GetIsDoubleDrop(DOUBLE_DROP_FB_TYPE::PET_FB));
  PetFbAddCountBtnEffect();
}

void PetPage::SelectPetFbListIndex() {
  // Both the timer and a redraw lead here, so the list may not be there.
  if (!pet_fb_list_) return;
  const int position =
      PetFbRules::DefaultPosition(data_.GetPetTitleCfg(), data_.GetPetAllInfo().pass_fb_max_level,
                                  PetStars(data_), RoleData::Level());
  // Position 5 jumps to 3, which puts 3, 4 and 5 in view; positions up to 3 need no jump.
  if (position > kPositionsInView) pet_fb_list_->JumpToIndex(position - kPositionsInView + 1);
  pet_fb_list_->SelectIndex(position);
}

void PetPage::OnPetFbCallBack(const PetLevelItem& item, int position) {
  pet_layer_ = position;
  Rich("rich_pet_des_1")
      .Set(position <= kLastLevelWithLimitText
               ? Lang("FuBenPanel", "FbLevelLimitTips", item.row.role_level)
               : Lang("FuBenPanel", "FbLevelMaxTips"));
  Rich("rich_pet_des_2").Set(Lang("FuBenPanel", "PetFbTips2"));
  // The lookup takes a level, so position 1 asks for level 0. When no row is found, the null
  // pointer hides all the reward cells.
  const PetFbTable::Level* level = data_.GetPetItemByLayer(position - 1);
  ShowLayerRewards(pet_fb_cells_, level ? &level->reward_item : nullptr);
}

// No buy dialog here: the add-count button's animation already points at it. With no level
// chosen there is nothing to enter.
void PetPage::GoToPetFb() {
  if (pet_layer_ < 1) return;
  // The server is sent the level, counted from 0: position 4 enters level 3.
  if (enter_cw_times_ > 0) return dungeon::SendPETFb(pet_layer_ - 1);
  SysMsgCtrl::ErrorRemind(Lang("FuBenPanel", "HaveNotEnterTimes"));
}

void PetPage::PetFbAddCountBtnEffect() {
  // Before the first record the stored count is 0 as well, so without the Received test the button
  // would glow as if the day's entries were used up.
  const bool wanted = data_.pet_info.Received() && enter_cw_times_ <= 0 && data_.PetBuysLeft() > 0;
  ShowBuyCountGlow(petfb_btn_effect_, GetNode("btn_add_pet"), "img_add_pet_effect", wanted);
}

}  // namespace corvanth
