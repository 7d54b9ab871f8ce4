#pragma once

#include <memory>
#include <string_view>

namespace corvanth {

struct LayoutNode;

// A record of a layout table, or a node inside one. It keeps its table alive.
using LayoutRef = std::shared_ptr<const LayoutNode>;

// A record by its root's name, or by its number from 1. A failure is logged and gives null, which
// everything that takes a LayoutRef accepts.
LayoutRef FindLayout(std::string_view table, std::string_view record);
LayoutRef FindLayout(std::string_view table, int number);

}  // namespace corvanth
