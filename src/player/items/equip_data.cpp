#include "player/items/equip_data.h"

#include "base/maths.h"
#include "framework/language.h"

namespace corvanth {

using namespace GameEnum;

const ItemDataWrapper* EquipData::GetGridData(int equip_index) const {
  return Find(grid_data_list_, equip_index);
}

const ItemDataWrapper* EquipData::GetEquipInfoFromRole(int item_id) const {
  for (const auto& [index, item] : grid_data_list_) {
    if (item.item_id == item_id) return &item;
  }
  return nullptr;
}

int EquipData::GetDataCountByAttr(int min_order, int min_color) const {
  int count = 0;
  for (const auto& [index, item] : grid_data_list_) {
    const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
    if (!config || config->sub_type == EQUIP_TYPE_HUWAN || config->sub_type == EQUIP_TYPE_HUNJIE)
      continue;
    if (config->order >= min_order && config->color >= min_color) ++count;
  }
  return count;
}

int EquipData::GetEquipTotalStar() const {
  int64_t stars = 0;
  for (const auto& [index, item] : grid_data_list_) stars += item.param.star_level;
  return ClampToInt(stars);
}

double EquipData::GetExpXiaoGuiAddition() const {
  const ImpRow* imp = GetXiaoGuiCfg(imp_guard_info_.item_wrapper.item_id);
  return imp && imp->add_per_exp > 0 ? imp->add_per_exp / 100.0 : 0;
}

Token EquipData::NotifyDataChangeCallBack(Listener<EquipChange> listener, Origin origin) {
  return part_changed_.Connect(std::move(listener), origin);
}

Token EquipData::NotifyDataListChangeCallBack(Listener<> listener, Origin origin) {
  return list_changed_.Connect(std::move(listener), origin);
}

Token EquipData::NotifyAnyChange(Listener<> listener, Origin origin) {
  return any_changed_.Connect(std::move(listener), origin);
}

Token EquipData::NotifyXiaoGuiChangeCallBack(Listener<> listener, Origin origin) {
  return imp_changed_.Connect(std::move(listener), origin);
}

void EquipData::SetDataList(const ItemGrids& worn, const FabaoInfo& fabao_info) {
  // Read the wearing rules now, while the world loads: every cell of the bag asks them, and the
  // first to ask would otherwise read the file in the frame that opens the bag.
  static_cast<void>(*rules_);
  grid_data_list_ = worn;
  // The list is meant to be stored as it comes. Its empty entries are dropped instead, and so is
  // an empty change for a part that holds nothing: kept, an emptied part would count as worn and
  // be drawn with nothing in it.
  std::erase_if(grid_data_list_, [](const auto& part) { return part.second.num <= 0; });
  for (auto& [index, item] : grid_data_list_) item.index = index;
  fabao_info_ = fabao_info;
  list_changed_.Emit();
  any_changed_.Emit();
}

void EquipData::ChangeDataInGrid(const ItemDataWrapper& item) {
  const ItemDataWrapper* old = GetGridData(item.index);
  EquipChange change{item.item_id, item.index,
                     old ? EquipChangeReason::kChanged : EquipChangeReason::kAdded};
  if (item.num > 0) {
    grid_data_list_[item.index] = item;
  } else if (old) {
    change = {old->item_id, item.index, EquipChangeReason::kRemoved};
    grid_data_list_.erase(change.index);
  } else {
    // An empty change for a part that holds nothing would be stored and told as an addition;
    // it is dropped, so that an emptied part never counts as worn (see SetDataList).
    return;
  }
  part_changed_.Emit(change);
  any_changed_.Emit();
}

void EquipData::ChangeDataList(std::span<const EquipForgeEntry> entries) {
  for (const EquipForgeEntry& entry : entries) {
    ItemDataWrapper* item = Find(grid_data_list_, entry.equip_index);
    if (!item) continue;
    ItemParamData& param = item->param;
    param.strengthen_level = entry.strengthen_level;
    param.shen_level = entry.shenzhu_level;
    param.quality = entry.quality;
    param.gongji_refine_count = entry.gongji_refine_count;
    param.min_gongji_refine_count = entry.min_gongji_refine_count;
    param.fangyu_refine_count = entry.fangyu_refine_count;
    param.maxhp_refine_count = entry.maxhp_refine_count;
    param.fumo_id = entry.fumo_id;
    param.param1 = entry.param1;
  }
}

void EquipData::SetImpGuardInfo(const ImpGuardInfo& info) {
  imp_guard_info_ = info;
  imp_changed_.Emit();
}

int EquipData::GetEquipTypeByIndex(int equip_index) {
  if (equip_index < EQUIP_INDEX_TOUKUI || equip_index > EQUIP_INDEX_DIAOZHUI) return -1;
  return EQUIP_TYPE_TOUKUI + equip_index - EQUIP_INDEX_TOUKUI;
}

std::string EquipData::GetEquipPartNameByType(int sub_type) {
  return Language::Instance().Find("Common", Format("EquipName.%d", sub_type)).value_or("");
}

std::string EquipData::GetEquipCellNameByType(int sub_type) {
  return Language::Instance().Find("Common", Format("EquipCellName.%d", sub_type)).value_or("");
}

std::optional<int> EquipData::GetEquipBigType(int sub_type) {
  const auto* row =
      FindBy(Instance().rules_->equip_big_type, &EquipRuleTable::BigType::equip_type, sub_type);
  return row ? std::optional(row->big_type) : std::nullopt;
}

bool EquipData::IsWQType(int sub_type) { return sub_type == EQUIP_TYPE_WUQI; }

bool EquipData::IsSPType(int sub_type) {
  return sub_type >= EQUIP_TYPE_XIANZHUI && sub_type <= EQUIP_TYPE_XIANZHUO;
}

bool EquipData::IsHJType(int sub_type) {
  return sub_type == EQUIP_TYPE_TOUKUI || sub_type == EQUIP_TYPE_YIFU;
}

bool EquipData::IsJLType(int sub_type) { return sub_type == EQUIP_TYPE_JINGLING; }

bool EquipData::IsTreasureType(int sub_type) {
  return sub_type >= EQUIP_TYPE_HUFU && sub_type <= EQUIP_TYPE_DIAOZHUI;
}

bool EquipData::IsShituEquip(int sub_type) {
  return sub_type >= E_TYPE_SHITU_TOUKUI && sub_type <= E_TYPE_SHITU_JIEZHI;
}

bool EquipData::IsZhuanshnegEquipType(int sub_type) {
  return sub_type >= E_TYPE_ZHUANSHENG_1 && sub_type <= E_TYPE_ZHUANSHENG_10;
}

const ImpRow* EquipData::GetXiaoGuiCfg(int item_id) {
  const ImpGuardTable& table = *Instance().imps_;
  if (item_id == table.other.free_imp_item_id) return GetXiaoGuiCfgType(table.other.free_imp_type);
  return FindBy(table.imp, &ImpRow::item_id, item_id);
}

const ImpRow* EquipData::GetXiaoGuiCfgType(int imp_type) {
  return FindBy(Instance().imps_->imp, &ImpRow::imp_type, imp_type);
}

}  // namespace corvanth
