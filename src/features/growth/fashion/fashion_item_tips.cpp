/*
 * Shows the tip of one fashion piece from a record that SetData stores before it opens the tip,
 * since the overrides read that record. The item shown is the activating one, while the piece's
 * own item is reported separately. Attributes come from FashionData's rows, and the power is
 * worked out from the same set.
 */
#include "features/growth/fashion/fashion_item_tips.h"

#include "features/growth/fashion/fashion_data.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"

namespace corvanth {
namespace {

// Up to this level a piece has only the attributes of its own row.
constexpr int kFirstLevel = 1;

}  // namespace

// Only a reference is kept, so the FashionData must outlive the tip.
FashionItemTips::FashionItemTips(const FashionData& data)
    : LookItemTip("FashionItemTips"), data_(data) {}

void FashionItemTips::SetData(const FashionTipRecord& record, ItemTipOrigin origin, int param) {
  record_ = record;
  param_ = param;
  OpenWith(origin);
}

const ItemConfig* FashionItemTips::ShownItem() const {
  return record_ ? ItemData::GetItemConfig(record_->active_stuff_id) : nullptr;
}

std::optional<int> FashionItemTips::RecordItemId() const {
  return record_ ? std::optional(record_->item_id) : std::nullopt;
}

void FashionItemTips::PlaceCell() {
  cell_ = Place<FashionUpgradeCell>("ph_itemcell");
  cell_->SetIsShowTips(false);
}

// Above the first level the level's row adds to the piece's own.
std::optional<LookItemTip::LookContent> FashionItemTips::ContentOf() const {
  // Needs a stored record, so it may run only between SetData and ForgetRecord.
  const FashionTipRecord& record = *record_;
  const FashionPieceRow* piece = data_.GetFashionConfig(record.part_type, record.index);
  Attribute attributes;
  // Levels 0 and 1 both show the piece's own row. Level 3 shows that row plus the row of level 3,
  // without adding rows 1 and 2.
  if (record.level <= kFirstLevel) {
    attributes =
        CommonDataManager::GetAttributteByClass(data_.GetFashionById(record.active_stuff_id));
  } else {
    attributes = CommonDataManager::AddAttributeAttr(
        CommonDataManager::GetAttributteByClass(
            data_.GetNowFashionCfg(record.part_type, record.index, record.level)),
        CommonDataManager::GetAttributteByClass(piece));
  }
  // Kinds count from 0 and the language list from 1, so kind 0 takes the first name.
  const std::string kind = LangAt("Role", "FashionTypeName", record.part_type + 1);
  return LookContent{.attributes = attributes,
                     .power = CommonDataManager::GetCapability(attributes),
                     .type_line = Lang("Pet", "PetEquipType", kind)};
}

}  // namespace corvanth
