#pragma once

#include "framework/util/common_data_manager.h"
#include "ui/lists/list_view.h"

namespace corvanth {

// Attributes by name and value, with what the next level adds. It scrolls when they do not fit,
// and its placeholder may give it "columns".
//   attrs_ = Place<AttrList>("ph_attrs");   attrs_->FlushAttrView(current, next);
class AttrList : public ListView<AttrLine> {
 public:
  AttrList();

  void OnPlaced(const LayoutRef& placeholder);

  // Those that are not 0.
  void FlushAttrView(const Attribute& current);
  // Those that are not 0 now or at the next level, each with its gain.
  void FlushAttrView(const Attribute& current, const Attribute& next);

  // The same from rows of a level table. A missing next row is the highest level.
  template <typename Row>
  void FlushAttrView(const Row* current, const Row* next) {
    const Attribute now = CommonDataManager::GetAttributteByClass(current);
    FlushAttrView(now, next ? CommonDataManager::GetAttributteByClass(next) : now);
  }
};

}  // namespace corvanth
