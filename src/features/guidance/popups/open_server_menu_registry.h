#pragma once

#include <functional>

#include "base/seam.h"

namespace corvanth {

// The numbers are those of the labels in OpenServer.BottomGrop.
enum class OpenServerMenuIndex { kActivities = 1, kTianShu = 3, kInvestPlan = 4 };

// A button of the open-server menu, which drops below the HUD's open-server icon.
struct OpenServerMenuEntry {
  std::function<bool()> is_listed = [] { return true; };
  std::function<int()> remind_num = [] { return 0; };
  std::function<void()> open = [] {};
};

namespace OpenServerMenu {

// Each button of the menu is its feature's to add, from its controller.
Registry<OpenServerMenuIndex, OpenServerMenuEntry>& Entries();

}  // namespace OpenServerMenu
}  // namespace corvanth
