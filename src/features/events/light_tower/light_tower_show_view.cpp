#include "features/events/light_tower/light_tower_show_view.h"

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/events/light_tower/light_tower_ctrl.h"
#include "features/events/light_tower/light_tower_data.h"
#include "framework/language.h"

namespace corvanth {
namespace {

constexpr int kTenDraws = 10;

}  // namespace

LightTowerShowView::LightTowerShowView(const LightTowerData& data)
    : XuiBaseView({.name = "LightTowerShowView",
                   .title = Lang("LightTower", "ShowTitle"),
                   .config_tab = {{"lighttower_ui_cfg", 3}},
                   .texture_path_list = {"res/xui/lighttower.png"},
                   .is_modal = true}),
      data_(data) {}

void LightTowerShowView::SetDataList(std::vector<ItemDataWrapper> list) {
  // A draw gives ten at most; what a grid's pages cannot hold is not shown.
  if (list.size() > static_cast<size_t>(kGridCells)) list.resize(static_cast<size_t>(kGridCells));
  data_list_ = std::move(list);
  Open();
  Flush();
}

void LightTowerShowView::LoadCallBack(int, int) {
  BaseGrid<BaseCell>& grid = Place<BaseGrid<BaseCell>>("ph_zhanshii_cell");
  grid.CreateCells(kGridCells);
  grid.CreateRadioBtn();
  show_grid_ = grid;
  OnClick("btn_chouqu_again", [] { OnClickAgain(); });
}

void LightTowerShowView::OnFlush(const FlushRequests&, int) {
  if (BaseGrid<BaseCell>* grid = show_grid_.Get()) grid->SetDataList(data_list_);
  Text("gold_chouqu_txt")
      .Set(Format("%d %s", data_.GetSeekConsume(kTenDraws), Lang("Common", "Gold")));
}

// Sent at once, unasked and unchecked: the server decides, and its answer opens this again.
void LightTowerShowView::OnClickAgain() {
  LightTowerCtrl::SendOpera(
      RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE::RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_DRAW, kTenDraws);
}

}  // namespace corvanth
