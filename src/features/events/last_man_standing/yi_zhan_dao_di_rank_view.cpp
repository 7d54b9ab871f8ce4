/*
 * Shows the table of rewards by final place as a list. The window creates the list when it loads
 * and hands it the rows on each flush; each row then builds its cells once and refills them from
 * its data.
 */
#include "features/events/last_man_standing/yi_zhan_dao_di_rank_view.h"

#include <algorithm>

#include "base/format.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"

namespace corvanth {
namespace {

constexpr int kCellZOrder = 100;

}  // namespace

void WarfareReWardItemRender::CreateChild() {
  for (int k = 0; k < kCells; ++k) {
    // The placeholders in the layout are numbered from 0, the same as the array.
    BaseCell& cell = Place<BaseCell>(Format("ph_show_%d", k));
    cell.SetZOrder(kCellZOrder);
    cell.SetName(Format("cell_show_%d", k));
    cells_[static_cast<size_t>(k)] = cell;
  }
}

void WarfareReWardItemRender::OnFlush() {
  if (!HasData()) return;
  const YiZhanDaoDiRankRewardRow& row = GetData();
  for (size_t k = 0; k < cells_.size(); ++k) {
    BaseCell* cell = cells_[k].Get();
    if (cell == nullptr) continue;
    // A row with two items fills cells 0 and 1; the others are hidden and cleared so that nothing
    // from earlier data stays in them. Items past the fourth are not shown.
    const bool shown = k < row.item_id.size();
    cell->SetVisible(shown);
    if (shown) {
      cell->SetData(row.item_id[k]);
    } else {
      cell->ClearData();
    }
  }
  // Keeps the picture number within 1 to 5: index 0 uses badge 1 and index 7 uses badge 5.
  const int badge = std::clamp(GetIndex(), 1, kLastBadge);
  Image("img_rankbg").SetPicture(ResPath::GetAnswer(Format("icon_rank_%d", badge)));
  Text("lbl_lscs").Set(Lang("HuangChengHuiZhan", "Frequency", row.rank));
}

YiZhanDaoDiRankView::YiZhanDaoDiRankView(const YiZhanDaoDiData& data)
    : XuiBaseView({.name = "YiZhanDaoDiRankView",
                   .config_tab = {{"yizhandaodi_ui_cfg", "layout_rank_reward"}},
                   .texture_path_list = {"res/xui/zhuzaishendian.png"},
                   .is_modal = true,
                   .is_any_click_close = true,
                   .is_async_load = false}),
      data_(data) {}

YiZhanDaoDiRankView::~YiZhanDaoDiRankView() = default;

void YiZhanDaoDiRankView::LoadCallBack(int, int) {
  list_ = Place<ListView<WarfareReWardItemRender>>("ph_item_list");
  OnClick("btn_min_close", [this] { Close(); });
}

// Drops the handle with the window's nodes; a flush without a list then does nothing.
void YiZhanDaoDiRankView::ReleaseCallBack() { list_ = {}; }

void YiZhanDaoDiRankView::OnFlush(const FlushRequests&, int) {
  if (ListView<WarfareReWardItemRender>* list = list_.Get()) {
    list->SetDataList(data_.GetYiZhanDaoDiRank());
  }
}

}  // namespace corvanth
