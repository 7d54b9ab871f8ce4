/*
 * Fills the copper dungeon's tab: it lists the layers, picks one by itself, shows that layer's
 * rewards and sends the role in. A choice in the list reaches OnCopperFbCallBack, which records
 * the position that the enter and sweep buttons use later. OnFlush rebuilds the list, chooses
 * again and stores the entries left, which the enter button and the glow then read. Positions
 * count from 1 here, while the layer numbers in reward lookups and requests count from 0, hence
 * the steps of one between them.
 */
#include "features/dungeons/hall/copper_page.h"
#include "features/common/dungeons/buy_count_glow.h"
#include "features/dungeons/hall/layer_card.h"

#include "base/format.h"
#include "base/timers.h"
#include "engine/nodes/animate_sprite.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kFullStars = 3;
// Seconds from loading the tab to its first automatic choice.
constexpr double kFirstChoiceDelay = 0.05;
// From this position on, the list scrolls so that the chosen layer is the third in view.
constexpr int kPositionsInView = 3;

}  // namespace

// ---- Layer item -------------------------------------------------------------------------------

LayerCardFace CopperFbitemRender::Face(const CopperLayerItem& item, int position) const {
  // The stars are looked up by list position, not by the 0-based layer number.
  return {.icon_node = "img_kf_icon",
          .icon = ResPath::GetFuBenPanel(Format("copper_item_%d", position)),
          .is_open = item.is_open,
          .required_level = item.row.level_limit,
          .stars = FuBenPanelData::Instance().SetStarDisplay(position),
          .lock_node = "img_copper_lock"};
}

// ---- Tab --------------------------------------------------------------------------------------

void CopperPage::LoadCallBack() {
  // A reloaded tab forgets the earlier choice, so the enter button does nothing until a layer is
  // selected again.
  copper_layer_ = -1;
  for (int k = 0; k < kRewardCells; ++k) {
    copper_fb_cells_[static_cast<size_t>(k)] = Place<BaseCell>(Format("ph_copper_cell_%d", k));
  }
  copper_fb_list_ = Place<FuBenPaneListView<CopperFbitemRender>>("ph_tongbi_list");
  copper_fb_list_->SetSelectCallBack(
      [this](const CopperLayerItem& item, int position) { OnCopperFbCallBack(item, position); });
  // UntilRelease holds the timer, so that it is tied to the loaded tab whose list it uses.
  UntilRelease() +=
      GlobalTimerQuest::AddDelayTimer([this] { SelectCopperFbList(); }, kFirstChoiceDelay);
  const CopperFbTable::Other& other = data_.GetTongBiBenOtherCfg();
  // Decided at load and not in OnFlush, so a level gained while the tab stays loaded does not
  // bring the button up.
  Show("btn_saodang", other.sweep_level_limit <= RoleData::Level());
  OnClick("btn_saodang", [this] { OnClinkSaoDangFb(); });
  OnClick("btn_add_count", [this] { OnClinkCopperFbBuyHandler(); });
  OnClick("btn_copper_enter_tb", [this] { GoToCopperFb(); });
}

std::vector<CopperLayerItem> CopperPage::LayerItems() const {
  std::vector<CopperLayerItem> items;
  const auto& rows = data_.GetCopperTitleCfg();
  for (size_t k = 0; k < rows.size(); ++k) {
    const CopperFbTable::LevelLimit& row = rows[k];
    // The star lookup takes a 1-based position, so the row's 0-based layer number names the layer
    // before it: the row with layer 2 is at position 3 and asks about position 2. The first row
    // has no predecessor and depends on the role's level alone. One or two stars are not enough.
    const bool previous_won = k == 0 || data_.SetStarDisplay(row.layer) == kFullStars;
    items.push_back({row, RoleData::Level() >= row.level_limit && previous_won});
  }
  return items;
}

void CopperPage::OnFlush(const FlushRequests&) {
  // The list gets its items before the selection, because the select filter reads is_open from
  // them.
  copper_fb_list_->SetDataList(LayerItems());
  SelectCopperFbList();
  const std::optional<int> left = data_.CopperEntriesLeft();
  // An unknown count becomes 0 here, which blocks entering, while the label below stays empty
  // instead of showing a zero.
  enter_tb_times_ = left.value_or(0);
  Label& count = Text("lbl_copper_count");
  if (left) {
    count.Set(Format("%d/%d", *left, data_.CopperEntriesOfTheDay()));
    count.SetColor(*left > 0 ? COLOR3B::GREEN : COLOR3B::RED);
  } else {
    count.Set("");
  }
  Show("img_copper_remind", FuBenPanelCtrl::Instance().CheckCopperCount());
  Show("img_copper_stamp", data_.GetIsDoubleDrop(DOUBLE_DROP_FB_TYPE::COPPER_FB));
  // Has to follow the update of enter_tb_times_, which it reads.
  CopperAddCountBtnEffect();
}

// max_pass_layer counts from 0. With five layers and a value of 4, the answer is position 5. With
// a value of 1, the last layer passed is position 2; the answer is 3 if position 2 has three stars
// and the role meets the level of position 3, otherwise it stays 2 so that the missing stars can
// be won.
int CopperPage::DefaultPosition() const {
  const int layers = static_cast<int>(data_.GetCopperTitleCfg().size());
  const int passed = data_.copper_info->max_pass_layer;
  if (passed == layers - 1) return layers;
  const int next = passed + 2;
  const auto& rows = data_.GetCopperTitleCfg();
  // The range test must come first, since it guards the index into rows.
  const bool next_reached = next >= 1 && next <= layers &&
                            RoleData::Level() >= rows[static_cast<size_t>(next - 1)].level_limit;
  if (data_.SetStarDisplay(passed + 1) == kFullStars && next_reached) return next;
  return passed + 1;
}

void CopperPage::SelectCopperFbList() {
  if (!copper_fb_list_) return;
  const int position = DefaultPosition();
  // Position 5 jumps to 3, which puts 3, 4 and 5 in view; positions up to 3 need no jump.
  if (position > kPositionsInView) copper_fb_list_->JumpToIndex(position - kPositionsInView + 1);
  copper_fb_list_->SelectIndex(position);
}

void CopperPage::OnCopperFbCallBack(const CopperLayerItem& item, int position) {
  copper_layer_ = position;
  Rich("rich_copper_des_1").Set(Lang("FuBenPanel", "CopperFbTips", item.row.role_level_show));
  Rich("rich_copper_des_2").Set(Lang("FuBenPanel", "CopperFbTips2"));
  const CopperFbTable::Layer* reward = data_.GetCopperItemByLayer(position - 1);
  // A layer without a reward row passes null in place of a reward list.
  ShowLayerRewards(copper_fb_cells_, reward ? &reward->reward_item : nullptr);
}

// With no layer chosen there is nothing to enter.
void CopperPage::GoToCopperFb() {
  if (copper_layer_ < 1) return;
  // Uses the count from the last redraw. Position 3 enters layer 2.
  if (enter_tb_times_ > 0) return dungeon::SendTongBiFb(copper_layer_ - 1);
  SysMsgCtrl::ErrorRemind(Lang("FuBenPanel", "HaveNotEnterTimes"));
  // The reminder appears in either case; the buy dialog follows only when a purchase is still
  // possible.
  if (data_.CopperBuysLeft() > 0) FuBenPanelCtrl::Instance().OpenCopperBuy();
}

void CopperPage::OnClinkCopperFbBuyHandler() { FuBenPanelCtrl::Instance().OpenCopperBuy(); }

void CopperPage::OnClinkSaoDangFb() {
  // The position is passed on even when it is -1; CopperSaoDangView sends no sweep for a position
  // below 1.
  FuBenPanelCtrl::Instance().SetCopperSaoDangIndex(copper_layer_);
}

void CopperPage::CopperAddCountBtnEffect() {
  // Before the record arrives enter_tb_times_ is 0 merely because the count is unknown, so the
  // Received test keeps the button from glowing then.
  const bool wanted =
      data_.copper_info.Received() && enter_tb_times_ <= 0 && data_.CopperBuysLeft() > 0;
  ShowBuyCountGlow(copper_btn_effect_, GetNode("btn_add_count"), "img_add_count_effect", wanted);
}

}  // namespace corvanth
