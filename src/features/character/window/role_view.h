#pragma once

#include "ui/windows/tabbed_view.h"

namespace corvanth {

// The character window. Features add their tabs to it through TabRegistry.
class RoleView : public TabbedView {
 public:
  RoleView();
};

}  // namespace corvanth
