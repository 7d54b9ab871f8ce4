#pragma once

#include <optional>

#include "base/handle.h"
#include "features/growth/fashion/look_item_tip.h"

namespace corvanth {

class BaseCell;

// What the image tip shows: the item that names the image, and the image of an upgrade line at
// a level.
struct ImageTipRecord {
  int item_id = 0;
  int type = 0;  // An ADVANCEDDATATYPE number.
  int image_id = 0;
  int level = 0;
};

// The tip of a special image of an upgrade line, with what that level of the image adds.
class ImgItemTips : public LookItemTip {
 public:
  ImgItemTips();

  void SetData(const ImageTipRecord& record, ItemTipOrigin origin = ItemTipOrigin::FROM_NORMAL);

 private:
  const ItemConfig* ShownItem() const override;
  int ShownLevel() const override { return record_ ? record_->level : 0; }
  std::optional<int> RecordItemId() const override;
  void PlaceCell() override;
  void FillCell() override;
  std::optional<LookContent> ContentOf() const override;
  void ForgetRecord() override { record_.reset(); }

  std::optional<ImageTipRecord> record_;
  Handle<BaseCell> cell_;
};

}  // namespace corvanth
