#pragma once

#include <optional>

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "features/growth/fashion/fashion_data.h"

namespace corvanth {

class NumberBar;

// An item cell that shows a look's level in digits at its bottom right. A look not yet activated
// is grey, with no number.
class FashionUpgradeCell : public BaseCell {
 public:
  // Nothing clears the cell.
  void SetRecord(const std::optional<FashionTipRecord>& record);
  const std::optional<FashionTipRecord>& GetRecord() const { return record_; }
  // Shown while it is not 0 and the cell's bottom-right text is on.
  void SetRightBottomImageNumText(int number);

 private:
  std::optional<FashionTipRecord> record_;
  Handle<NumberBar> level_;
  bool shows_corner_ = false;
};

}  // namespace corvanth
