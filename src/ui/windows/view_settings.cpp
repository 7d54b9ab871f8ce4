/*
 * Decides whether a layout entry belongs to a tab, kEveryTab matching any.
 */
#include "ui/windows/view_settings.h"

#include "base/maths.h"

namespace corvanth {

bool LayoutEntry::BelongsTo(int tab) const {
  return Contains(tabs, kEveryTab) || Contains(tabs, tab);
}

}  // namespace corvanth
