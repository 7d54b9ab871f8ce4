#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "ui/layout/xui.h"

namespace corvanth {

class RichText;
struct TaskFollowPage;

// The dungeon's task follow on the HUD, in place of the task list: the lines of the scene's first
// page, with their count-downs, and its buttons. It is drawn again from the pages on every refill.
class TaskFollowPanel : public LayoutPanel {
 public:
  // The pages of the current scene, built afresh.
  explicit TaskFollowPanel(std::function<std::vector<TaskFollowPage>()> pages);

  void OnFlush();

 private:
  struct TimedLine {
    Handle<RichText> node;
    std::string format;
    int64_t end_time = 0;
  };

  // The line's format with the time left until end_time (server seconds).
  static std::string TimedText(std::string_view format, int64_t end_time);
  void Tick();

  std::function<std::vector<TaskFollowPage>()> pages_;
  std::vector<TimedLine> timed_;
  Token ticking_;
};

}  // namespace corvanth
