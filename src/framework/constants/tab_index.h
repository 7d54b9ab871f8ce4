#pragma once

#include <optional>
#include <string_view>

// The tabs that routes, unlock rules and tutorials can name. The list is in tab_index.inc.
namespace corvanth::TabIndex {

#define TAB(name, value) inline constexpr int name = value;
#include "framework/constants/tab_index.inc"
#undef TAB

// The number by which the window itself knows the tab.
constexpr int TabOf(int value) { return value / 1000; }

std::optional<int> ByName(std::string_view name);
// Empty for a value that has no name.
std::string_view NameOf(int value);

}  // namespace corvanth::TabIndex
