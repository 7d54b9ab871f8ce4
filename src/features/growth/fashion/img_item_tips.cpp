/*
 * Feeds the shared look tip with one special image of an upgrade line. SetData stores the record
 * and hands over to the base class, whose flush reads it back through the overrides until release
 * clears it.
 */
#include "features/growth/fashion/img_item_tips.h"

#include "features/common/items/base_cell.h"
#include "features/growth/advance/advanced_data.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"

namespace corvanth {

ImgItemTips::ImgItemTips() : LookItemTip("ImgItemTips") {}

void ImgItemTips::SetData(const ImageTipRecord& record, ItemTipOrigin origin) {
  // The record is stored first because OpenWith may flush at once, and that flush reads it.
  record_ = record;
  OpenWith(origin);
}

const ItemConfig* ImgItemTips::ShownItem() const {
  return record_ ? ItemData::GetItemConfig(record_->item_id) : nullptr;
}

std::optional<int> ImgItemTips::RecordItemId() const {
  return record_ ? std::optional(record_->item_id) : std::nullopt;
}

void ImgItemTips::PlaceCell() {
  cell_ = Place<BaseCell>("ph_itemcell");
  cell_->SetIsShowTips(false);
}

// Needs a record: the base calls this only once ShownItem has returned an item.
void ImgItemTips::FillCell() { cell_->SetData({.item_id = record_->item_id, .num = 1}); }

std::optional<LookItemTip::LookContent> ImgItemTips::ContentOf() const {
  const AdvancedData* lines = AdvancedData::TryInstance();
  const SpecialImageLevelRow* row =
      lines ? lines->GetImageLevelVo(record_->type, record_->image_id, record_->level) : nullptr;
  // Without a row the tip keeps its level line and shows neither score nor attributes.
  if (!row) return std::nullopt;
  const Attribute attributes = CommonDataManager::GetAttributteByClass(*row);
  return LookContent{.attributes = attributes,
                     .power = CommonDataManager::GetCapability(attributes)};
}

}  // namespace corvanth
