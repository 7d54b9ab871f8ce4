#pragma once

#include <string>

#include "base/format.h"
#include "framework/language.h"

namespace corvanth {

// The character window's tab bar words. A tab's window index reads group then place (11 is the
// first tab of the first group), and every feature that adds a tab there names it from here.
namespace role_tabs {

inline constexpr int kTabsPerGroup = 10;

inline std::string Group(int index) { return LangAt("Role", "TabGrop", index / kTabsPerGroup); }

inline std::string Label(int index) {
  return LangAt("Role", Format("TabSub%d", index / kTabsPerGroup), index);
}

}  // namespace role_tabs
}  // namespace corvanth
