#include "features/growth/equipment/hecheng_picker_view.h"

#include "features/growth/equipment/equipment_ctrl.h"
#include "features/growth/equipment/equipment_data.h"
#include "features/growth/equipment/equipment_view.h"
#include "features/growth/shen_shou/shen_shou_data.h"
#include "features/growth/shen_shou/shen_shou_equip_cell.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "player/items/item_data.h"

namespace corvanth {
namespace {

ViewSettings PickerSettings(std::string view_name) {
  return {.view_name = std::move(view_name),
          .config_tab = {{"equipment_suit_ui_cfg", "layout_hecheng_bag"}},
          .texture_path_list = {"res/xui/equipment.png"},
          .is_modal = true,
          .is_any_click_close = true};
}

// After a pick the synthesis tabs count their chances again; only the shown one redraws now.
void FlushSynthesisTabs(std::vector<int> tabs) {
  if (EquipmentCtrl* forge = EquipmentCtrl::TryInstance()) forge->Flush(tabs);
}

}  // namespace

// ---- The equipment picker ----

void HechengBagItemRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_cell");
  cell_->SetIsShowTips(false);
  cell_->SetEventEnabled(false);
}

void HechengBagItemRender::OnFlush() {
  const HechengMaterial& material = GetData();
  cell_->SetData(material.item);
  const ItemConfig* config = ItemData::GetItemConfig(material.item.item_id);
  Label& name = Text("lbl_name");
  name.Set(config ? config->name : "");
  name.SetColor(ITEM_COLOR[config ? config->color : 0]);
  Show("img_worn", material.IsWorn());
}

EquipmentUpLevelBagView::EquipmentUpLevelBagView(EquipmentData& data)
    : XuiBaseView(PickerSettings("EquipmentUpLevelBagView")), data_(data) {}

void EquipmentUpLevelBagView::SetHeChengData(HechengPick pick) {
  pick_ = std::move(pick);
  // While the first load runs, the new pick is drawn when it ends.
  if (!IsOpen()) return Open();
  if (IsLoaded()) ShowIndexCallBack(0);
}

void EquipmentUpLevelBagView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = Place<ListView<HechengBagItemRender>>("ph_bag_list");
  list_->SetSelectCallBack(
      [this](const HechengMaterial& material, int) { SelectCellItemCallBack(material); });
}

// A common recipe first, then a special one. With neither, the list would keep the entries of
// the last target it showed; it shows nothing instead, since a tap on one of those would place a
// piece that this target's synthesis cannot take.
std::vector<HechengMaterial> EquipmentUpLevelBagView::Candidates() const {
  if (!pick_) return {};
  const EquipSynthesis& hecheng = data_.hecheng;
  const HechengTarget& target = pick_->target;
  const int star = target.compose_equip_best_attr_num;
  std::optional<std::vector<HechengMaterial>> found;
  if (const auto* recipe = hecheng.GetEquinHechengItemData(star, target.item_id)) {
    found = hecheng.GetHechengEquipmentItemList(*recipe, pick_->placed);
  } else if (const auto* special = hecheng.GetHechengSpecialCfg(target.item_id, star)) {
    found = hecheng.GetSpecialHechengEquipmentItemList(*special, pick_->placed_special);
  }
  return found.value_or(std::vector<HechengMaterial>{});
}

void EquipmentUpLevelBagView::ShowIndexCallBack(int) {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  std::vector<HechengMaterial> candidates = Candidates();
  Show("lbl_bag_empty", candidates.empty());
  list_->SetDataList(std::move(candidates));
  list_->CancelSelect();
  list_->JumpToIndex(1);
}

void EquipmentUpLevelBagView::SelectCellItemCallBack(const HechengMaterial& material) {
  if (!pick_) return;
  HechengMaterial chosen = material;
  if (!chosen.type_list.empty()) chosen.type_index = chosen.type_list.front();
  if (pick_->on_pick) pick_->on_pick(chosen);
  Close();
  FlushSynthesisTabs({EquipmentView::HC, EquipmentView::HC_TWO, EquipmentView::HC_THREE});
}

void EquipmentUpLevelBagView::CloseCallBack(CloseReason) { pick_.reset(); }

// ---- The beast-equipment picker ----

void SSHechengBagItemRender::CreateChild() {
  cell_ = Place<ShenShouEquipCell>("ph_cell");
  cell_->SetShowsTip(false);
  cell_->SetEventEnabled(false);
}

void SSHechengBagItemRender::OnFlush() {
  const ShenShouEquipItem& piece = GetData();
  const ShenShouData* beasts = ShenShouData::TryInstance();
  const ShenShouEquipRow* row = beasts ? beasts->GetShenShouEqCfg(piece.item_id) : nullptr;
  cell_->SetShenShouData(row ? std::optional(piece) : std::nullopt);
  Label& name = Text("lbl_name");
  name.Set(row ? row->name : "");
  name.SetColor(ITEM_TIP_COLOR[row ? row->quality : 0]);
  Show("img_worn", false);
}

SSEquipmentUpLevelBagView::SSEquipmentUpLevelBagView(EquipmentData& data)
    : XuiBaseView(PickerSettings("SSEquipmentUpLevelBagView")), data_(data) {}

void SSEquipmentUpLevelBagView::SetHeChengData(SSHechengPick pick) {
  pick_ = std::move(pick);
  // While the first load runs, the new pick is drawn when it ends.
  if (!IsOpen()) return Open();
  if (IsLoaded()) ShowIndexCallBack(0);
}

void SSEquipmentUpLevelBagView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = Place<ListView<SSHechengBagItemRender>>("ph_bag_list");
  list_->SetSelectCallBack(
      [this](const ShenShouEquipItem& piece, int) { SelectCellItemCallBack(piece); });
}

// A target without a recipe offers nothing. Keeping the last list instead would offer pieces
// picked for another target, and a tap would place one that this synthesis cannot take.
std::vector<ShenShouEquipItem> SSEquipmentUpLevelBagView::Candidates() const {
  if (!pick_) return {};
  const HechengTarget& target = pick_->target;
  const auto* recipe =
      data_.hecheng.GetSSEquinHechengItemData(target.compose_equip_best_attr_num, target.item_id);
  if (!recipe) return {};
  return data_.hecheng.GetSSHechengEquipmentItemList(*recipe, pick_->placed);
}

void SSEquipmentUpLevelBagView::ShowIndexCallBack(int) {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  std::vector<ShenShouEquipItem> candidates = Candidates();
  Show("lbl_bag_empty", candidates.empty());
  list_->SetDataList(std::move(candidates));
  list_->CancelSelect();
  list_->JumpToIndex(1);
}

void SSEquipmentUpLevelBagView::SelectCellItemCallBack(const ShenShouEquipItem& piece) {
  if (!pick_) return;
  if (pick_->on_pick) pick_->on_pick(piece);
  Close();
  FlushSynthesisTabs({EquipmentView::HC_SHENSHOU});
}

void SSEquipmentUpLevelBagView::CloseCallBack(CloseReason) { pick_.reset(); }

}  // namespace corvanth
