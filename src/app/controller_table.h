#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace corvanth {

class BaseController;

struct ControllerEntry {
  std::string_view name;
  // Null for a feature that this client does not have; the entry keeps its place in the order.
  std::unique_ptr<BaseController> (*make)() = nullptr;
};

// Every controller, in the order of creation. A constructor may use those before it, and none
// after.
std::span<const ControllerEntry> ControllerTable();

}  // namespace corvanth
