#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/common_struct.h"

namespace corvanth {

class BaseCell;
class FuBenTaskFollowItem;

// A count-down end above this is an absolute server time in seconds; at or below it, seconds
// from when the page is drawn.
inline constexpr int64_t kTaskFollowAbsoluteTime = 1000000;
// Splits a line into columns.
inline constexpr std::string_view kTaskFollowColumns = "@@";

// The codes that pages carry: 1 centres, as the rank tables ask for.
enum class RichHAlignment { HA_LEFT = 0, HA_CENTER = 1 };

// One line of a task-follow page, drawn 32 units below the one before.
struct TaskFollowText {
  std::string str;  // Rich text; with a timer, a format whose one placeholder gets the time left.
  std::optional<RichHAlignment> alg;
  std::optional<int64_t> timer;  // See kTaskFollowAbsoluteTime.
  // For a line of columns split by "@@": the x of each (default 5) and its alignment.
  std::vector<int> posx_t;
  std::vector<RichHAlignment> alg_t;

  // The server time at which the count-down ends, given the time the page is drawn.
  std::optional<int64_t> EndTime(int64_t now) const {
    if (!timer) return std::nullopt;
    return *timer > kTaskFollowAbsoluteTime ? *timer : now + *timer;
  }
};

struct TaskFollowButton {
  int x = 0;
  int y = 0;
  std::string txt;
  std::function<void()> func;
  bool enable = true;
  bool visible = true;
};

struct TaskFollowCheck {
  int x = 0;
  int y = 0;
  std::string txt;
  bool def_sec = false;
  std::function<void(bool)> func;  // Hears the new state on every click.
};

struct TaskFollowBar {
  std::string p;  // Bar image among the common images.
  int x = 0;
  int y = 0;
  std::string txt;
  int per = 0;  // 0 to 100.
};

struct TaskFollowItem {
  int x = 0;
  int y = 0;
  ItemDataWrapper item_data;
  // The cell's class; the standard item cell when empty.
  std::function<std::unique_ptr<BaseCell>()> itemRender;
};

struct TaskFollowImage {
  int x = 0;
  int y = 0;
  std::string path;
};

// One tab of the task-follow panel. Coordinates are from the page's bottom-left corner.
struct TaskFollowPage {
  std::string tab_img = "word_fuben_info";
  std::vector<TaskFollowText> text_t;
  std::vector<TaskFollowButton> btns_t;
  std::vector<TaskFollowCheck> check_t;
  std::vector<TaskFollowBar> prog_t;
  std::vector<TaskFollowItem> item_t;
  std::vector<TaskFollowImage> imgs_t;
  // Draws the page in place of the standard page item.
  std::function<std::unique_ptr<FuBenTaskFollowItem>()> render;
};

using TaskFollowPages = std::vector<TaskFollowPage>;
// Builds the pages of one scene type afresh on every call.
using TaskFollowBuilder = std::function<TaskFollowPages()>;

}  // namespace corvanth
