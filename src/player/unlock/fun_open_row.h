#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/tables/table.h"
#include "player/unlock/guide_trigger_type.h"

namespace corvanth {

// How the opening of a function is shown.
enum class FunOpenType {
  Visible = 1,          // Its node appears.
  Fly = 2,              // Its icon flies to its place.
  TabOpen = 3,          // Its tab appears.
  FlyTabOpen = 4,       // Its tab appears, and its icon flies to that of the tab's window.
  FlyToUI = 5,          // Its icon flies to that of another function.
  OpenView = 6,         // A showcase opens.
  Born = 7,             // Something changes in the scene.
  UnOpenMainuiFly = 8,  // As Fly, leaving the HUD's menu as it is.
};

// The rule for one gated thing: a window, an icon, a tab, an object of the scene.
struct FunOpenRow {
  std::string name;
  std::string icon;
  FunOpenType open_type = FunOpenType::TabOpen;
  std::string open_param;  // Fields joined by "#"; for a tab, "tab#module".
  GuideTriggerType trigger_type = GuideTriggerType::None;
  std::optional<int> trigger_param;
  int task_level = 0;  // The level that the locked tip names when a task opens the function.
  GuideTriggerType close_trigger_type = GuideTriggerType::None;
  std::optional<int> close_trigger_param;
  std::optional<int> vip_lev;
  std::optional<int> with_param;  // The task that goes with OutFb.
  std::optional<double> with_param2;
  FIELDS(name, icon, open_type, open_param, trigger_type, trigger_param, task_level,
         close_trigger_type, close_trigger_param, vip_lev, with_param, with_param2)

  std::string icon_path;  // In place of `icon`, for a function that is defined at run time.

  // Counted from 0; empty when there is no such field.
  std::string OpenParam(int field) const;
  std::string TabName() const { return OpenParam(0); }
  std::string ModuleName() const { return OpenParam(1); }
  std::string IconPath() const;
};

struct FunOpenTable {
  static constexpr TableName kTable{"funopen_auto"};
  std::map<std::string, FunOpenRow, std::less<>> funopen_list;
  FIELDS(funopen_list)

  // A row's name is its key.
  Result<> AfterRead();
};

}  // namespace corvanth
