#pragma once

#include "features/common/items/held_items.h"
#include "features/common/roles/role_menu.h"
#include "features/common/tips/item_tip_parts.h"

namespace corvanth {

// The shared pieces' registries. They exist before any controller.
class CommonServices {
 private:
  HeldItems held_items_;
  ItemTipParts item_tip_parts_;
  RoleMenu role_menu_;
};

}  // namespace corvanth
