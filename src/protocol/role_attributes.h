#pragma once

#include <span>
#include <string_view>

#include "protocol/role_vo.h"

namespace corvanth {

// An attribute as messages number it, as the role's record keeps it, and as tables name it.
struct RoleAttrType {
  int type = 0;
  RoleField field;
  std::string_view server_name = {};  // Empty when the server has no name for it.
};

std::span<const RoleAttrType> RoleAttrTypes();

}  // namespace corvanth
