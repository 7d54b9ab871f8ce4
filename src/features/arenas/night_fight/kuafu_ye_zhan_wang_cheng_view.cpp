/*
 * Fills the night fight's entry window with a title, a row of reward cells and two buttons, one
 * sending the request to enter and one showing the rules. Loading makes the cells from the reward
 * list in the shared data; releasing takes them off their parent and forgets them. The window
 * holds handles to the cells rather than the cells themselves.
 */
#include "features/arenas/night_fight/kuafu_ye_zhan_wang_cheng_view.h"

#include <string>

#include "features/arenas/night_fight/kuafu_ye_zhan_wang_cheng_ctrl.h"
#include "features/arenas/night_fight/kuafu_ye_zhan_wang_cheng_data.h"
#include "features/common/items/cell_row.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "ui/controls/desc_tip.h"

namespace corvanth {
namespace {

// Above the window's other content.
constexpr int kCellZOrder = 400;

}  // namespace

KuafuYeZhanWangChengView::KuafuYeZhanWangChengView(const KuafuYeZhanWangChengData& data)
    : XuiBaseView({.name = "KuafuYeZhanWangChengView",
                   .view_name = std::string(GuideModuleName::KuafuYeZhanWangCheng),
                   .title = Lang("YeZhanWangCheng", "Title"),
                   .config_tab = {{"kuafu_yezhanwangcheng_ui_cfg", "layout_yezhanwangcheng"}},
                   .texture_path_list = {"res/xui/yezhanwangcheng.png"},
                   .is_modal = true,
                   .is_async_load = false}),
      data_(data) {}

KuafuYeZhanWangChengView::~KuafuYeZhanWangChengView() = default;

// Takes any index: one outside 0 to CellCount() - 1 gives null instead of reading past the vector.
const BaseCell* KuafuYeZhanWangChengView::Cell(int k) const {
  if (k < 0 || k >= CellCount()) return nullptr;
  return cells_[static_cast<size_t>(k)].Get();
}

void KuafuYeZhanWangChengView::LoadCallBack(int, int loaded_times) {
  if (loaded_times == 1) CreateTopTitle(ResPath::GetYeZhanWangCheng("title"));
  CreateRewardCells();
  OnClick("btn_action", [] { KuafuYeZhanWangChengCtrl::SendNightFightEnterReq(); });
  OnClick("btn_question", [] {
    DescTip::SetContent(Lang("YeZhanWangCheng", "Tips"), Lang("YeZhanWangCheng", "TipsTitle"));
  });
}

// One cell per reward, each a step to the right of the placeholder's place.
void KuafuYeZhanWangChengView::CreateRewardCells() {
  const std::vector<ItemDataWrapper>* rewards = data_.GetJieMianReward();
  // Without a reward list the window still opens and its buttons still work; it just has no cells.
  if (rewards == nullptr) return;
  cells_ = AddCellRow(
      GetNode("layout_yezhanwangcheng"),
      {GetNode("ph_item_cell"), static_cast<int>(rewards->size()), kCellStep, kCellZOrder});
  // The row was asked for one cell per reward, so cell k and reward k belong together.
  for (size_t k = 0; k < cells_.size(); ++k) cells_[k]->SetData((*rewards)[k]);
}

void KuafuYeZhanWangChengView::ReleaseCallBack() {
  for (Handle<BaseCell>& cell : cells_) {
    // A cell may be gone before its handle, so only those still alive are removed.
    if (BaseCell* alive = cell.Get()) alive->RemoveFromParent();
  }
  cells_.clear();
}

}  // namespace corvanth
