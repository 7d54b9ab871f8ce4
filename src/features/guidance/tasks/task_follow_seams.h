#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

// A line of the HUD's task list that a feature draws while the role has an errand of its own in
// hand, such as carrying something to an NPC.
struct FollowLine {
  int task_type = 0;  // Picks the tag and caption, as a task of that type would.
  std::string name;
  std::string desc;  // Markup.
  std::function<void()> on_tap;
};

// Where features add to the HUD's task list. The guide owns it, ahead of the features.
class TaskFollowSeams : public Singleton<TaskFollowSeams> {
 public:
  // Asked at every redraw of the list; each answers its line, or nothing while it has none.
  Hooks<std::optional<FollowLine>()> follow_lines{"follow_lines"};

  // For a feature whose line has changed.
  static void Redraw();
};

}  // namespace corvanth
