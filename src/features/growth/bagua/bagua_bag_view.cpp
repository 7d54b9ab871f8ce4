/*
 * Lists the bag pieces that fit one slot and, on a tap, asks the server to equip the tapped one.
 * SetType stores the target board and slot, the flush filters by slot alone, and Pick sends board,
 * slot and the piece's bag index.
 */
#include "features/growth/bagua/bagua_bag_view.h"

#include "features/growth/bagua/bagua_ctrl.h"
#include "framework/language.h"

namespace corvanth {

BaguaBagView::BaguaBagView(BaguaData& data)
    : XuiBaseView({.config_tab = {{"bagua_ui_cfg", "layout_bagua_bag"}},
                   .texture_path_list = {"res/xui/bagua.png"},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

BaguaBagView::~BaguaBagView() = default;

void BaguaBagView::SetType(int bagua_type, int slot) {
  bagua_type_ = bagua_type;
  slot_index_ = slot;
  Flush();
}

void BaguaBagView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  bag_grid_ = Place<BaseGrid<BaguaCell>>("ph_bag_grid");
  bag_grid_->CreateCells(BaguaData::kBagSize);
  bag_grid_->CreateRadioBtn();
  bag_grid_->SetSelectCallBack([this](const BaguaPiece& piece, int) { Pick(piece); });
}

void BaguaBagView::OnFlush(const FlushRequests&, int) {
  bag_grid_->SetDataList(data_.GetItemInSlot(slot_index_));
  Text("lbl_bag_title").Set(Lang("BAGUA", "PickerTitle", LangAt("BAGUA", "SlotName", slot_index_)));
}

// A window closed before its first load has no grid. Otherwise page and pieces are reset, so the
// next opening does not begin where this one ended.
void BaguaBagView::CloseCallBack(CloseReason) {
  if (!bag_grid_) return;
  bag_grid_->JumpToPage(1);
  bag_grid_->SetDataList({});
}

void BaguaBagView::ReleaseCallBack() { bag_grid_ = nullptr; }

void BaguaBagView::Pick(const BaguaPiece& piece) {
  // A zero id is no piece: nothing is sent and the window stays open.
  if (piece.v_item_id == 0) return;
  BaguaCtrl::SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE::EQUIP_BAGUA_ITEM, bagua_type_, slot_index_,
                                piece.index);
  Close();
}

}  // namespace corvanth
