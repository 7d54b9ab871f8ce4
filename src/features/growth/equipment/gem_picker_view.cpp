/*
 * Lets the player choose a gem for one slot of a worn part. SetData stores the part and slot and
 * opens the window, ShowIndexCallBack lists the gems that fit, and OnChoose sends the inlay
 * request and closes. It serves both empty slots and replacing.
 */
#include "features/growth/equipment/gem_picker_view.h"

#include <algorithm>

#include "features/growth/equipment/equipment_ctrl.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "player/items/item_data.h"

namespace corvanth {

void SelectBaoShiItemRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_cell");
  cell_->SetIsShowTips(false);
}

void SelectBaoShiItemRender::OnFlush() {
  cell_->SetData(GetData());
  const ItemConfig* config = ItemData::GetItemConfig(GetData().item_id);
  Label& name = Text("lbl_name");
  name.Set(config ? config->name : "");
  name.SetColor(ITEM_COLOR[config ? config->color : 0]);
}

EquipmentSelectBaoShiView::EquipmentSelectBaoShiView(EquipmentData& data)
    : XuiBaseView({.view_name = "EquipmentSelectBaoShiView",
                   .config_tab = {{"equipment_ui_cfg", "layout_select_baoshi"}},
                   .texture_path_list = {"res/xui/equipment.png"},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

// The target is stored before Open, because the list is built from it when the window shows.
void EquipmentSelectBaoShiView::SetData(const GemEntry& entry, int slot) {
  entry_ = entry;
  slot_ = slot;
  Open();
}

void EquipmentSelectBaoShiView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = Place<ListView<SelectBaoShiItemRender>>("ph_select_list");
  list_->SetSelectCallBack([this](const ItemDataWrapper& gem, int) { OnChoose(gem); });
}

void EquipmentSelectBaoShiView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void EquipmentSelectBaoShiView::ShowIndexCallBack(int) {
  std::vector<ItemDataWrapper> gems;
  if (entry_) gems = data_.GetBaoShiInlayAttrType(entry_->item.index, slot_);
  // Highest item id first: 101, 205, 150 become 205, 150, 101.
  std::ranges::sort(gems, std::greater{}, &ItemDataWrapper::item_id);
  // Has to come before the list is moved away on the next line.
  Show("lbl_select_empty", gems.empty());
  list_->SetDataList(std::move(gems));
  // Drops a row still selected from an earlier opening, as the list control is kept between
  // openings.
  list_->CancelSelect();
  list_->JumpToIndex(1);
}

void EquipmentSelectBaoShiView::OnChoose(const ItemDataWrapper& gem) {
  if (!entry_) return;
  // The slot comes from SetData and gem.index from the tapped row. The window closes without
  // waiting for an answer.
  EquipmentCtrl::SendStoneOperate(STONE_OPERA_TYPE::INLAY, entry_->item.index, slot_, gem.index);
  Close();
}

}  // namespace corvanth
