/*
 * Shows the last draw's rewards in a modal view, with one button that repeats the draw and one
 * that opens the bag. It follows the draw mirror, so a repeated draw refills the grid in place.
 */
#include "features/social/marriage/fairy_tree/fairy_tree_tip_view.h"

#include "features/social/marriage/fairy_tree/fairy_tree_data.h"
#include "features/social/marriage/fairy_tree/fairy_tree_pages.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "player/unlock/fun_open.h"
#include "ui/widgets/button.h"

namespace corvanth {

FairyTreeTipView::FairyTreeTipView(FairyTreeData& data, FairyTreePages& tree)
    : XuiBaseView({.view_name = std::string(GuideModuleName::FairyTreeTip),
                   .title = Lang("FairyTree", "TipTitle"),
                   .config_tab = {{"fairy_tree_ui_cfg", "layout_fairy_tip"}},
                   .is_modal = true}),
      data_(data),
      tree_(tree) {}

void FairyTreeTipView::LoadCallBack(int, int loaded_times) {
  // The grid, the click handlers and the mirror's subscription are set up on the first load only.
  if (loaded_times > 1) return;
  grid_ = Place<BaseGrid<BaseCell>>("ph_tip_grid");
  grid_->CreateCells(kCells);
  grid_->CreateRadioBtn();
  grid_->SetSelectCallBack([](const ItemDataWrapper&, int) {});
  // Sends the kind last chosen on the lottery page, with no confirmation in between.
  OnClick("btn_lottery", [this] { tree_.SendLotteryReq(); });
  OnClick("btn_role_bag", [] {
    FunOpen::Instance().OpenViewByName(GuideModuleName::RoleView, TabIndex::role_bag);
  });
  UntilRelease() += data_.draw.Follow(*this);
}

void FairyTreeTipView::ReleaseCallBack() { grid_ = {}; }

void FairyTreeTipView::OnFlush(const FlushRequests&, int) {
  if (const std::optional<std::string> title = tree_.GetLotteryText()) {
    Button("btn_lottery").SetCaption(*title);
  }
  Button("btn_role_bag").SetCaption(Lang("FarmElves", "BeiBao"));
  // Set even when the list is empty, unlike on the lottery page.
  grid_->SetDataList(data_.GetRewardData());
}

}  // namespace corvanth
