#pragma once

#include <optional>

#include "base/handle.h"
#include "features/growth/fashion/fashion_upgrade_cell.h"
#include "features/growth/fashion/look_item_tip.h"

namespace corvanth {

class FashionData;

// The tip of a fashion piece at a level: the attributes it has gathered up to that level, with
// the level on its cell.
class FashionItemTips : public LookItemTip {
 public:
  explicit FashionItemTips(const FashionData& data);

  void SetData(const FashionTipRecord& record, ItemTipOrigin origin = ItemTipOrigin::FROM_NORMAL,
               int param = 0);
  const std::optional<FashionTipRecord>& GetRecord() const { return record_; }

 private:
  const ItemConfig* ShownItem() const override;
  int ShownLevel() const override { return record_ ? record_->level : 0; }
  std::optional<int> RecordItemId() const override;
  void PlaceCell() override;
  void FillCell() override { cell_->SetRecord(record_); }
  std::optional<LookContent> ContentOf() const override;
  void ForgetRecord() override { record_.reset(); }

  const FashionData& data_;
  std::optional<FashionTipRecord> record_;
  int param_ = 0;
  Handle<FashionUpgradeCell> cell_;
};

}  // namespace corvanth
