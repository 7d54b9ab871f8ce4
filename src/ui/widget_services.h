#pragma once

#include "ui/layout/layout_tables.h"
#include "ui/text/rich_tags.h"
#include "ui/widgets/theme.h"

namespace corvanth {

// Owns the singletons that widgets, layouts and rich text need.
class WidgetServices {
 private:
  Theme theme_;
  LayoutTables layouts_;
  RichTags rich_tags_;
};

}  // namespace corvanth
