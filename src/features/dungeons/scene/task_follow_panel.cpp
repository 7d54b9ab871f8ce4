#include "features/dungeons/scene/task_follow_panel.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "features/dungeons/runtime/fu_ben_ctrl.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr float kLineStep = 32;  // Between two lines, from the top.
constexpr float kDefaultX = 5;
constexpr Size kButton{120, 44};
// Long enough for any dungeon: the count-down runs while the panel stands.
constexpr double kTickingSeconds = 24 * 3600;

}  // namespace

TaskFollowPanel::TaskFollowPanel(std::function<std::vector<TaskFollowPage>()> pages)
    : LayoutPanel("dungeon_scene_ui_cfg", "layout_task_follow"), pages_(std::move(pages)) {
  SetName("FuBenTaskFollow");
  OnFlush();
  ticking_ = CountDownManager::AddCountDown(
      {}, {.total_time = kTickingSeconds, .on_update = [this](double, double) { Tick(); }});
}

void TaskFollowPanel::OnFlush() {
  Node& lines = GetNode("layout_lines");
  lines.RemoveAllChildren();
  timed_.clear();
  const TaskFollowPages pages = pages_ ? pages_() : TaskFollowPages{};
  if (pages.empty()) return;
  const TaskFollowPage& page = pages.front();
  const float top = lines.ContentSize().height;
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  for (size_t i = 0; i < page.text_t.size(); ++i) {
    const TaskFollowText& text = page.text_t[i];
    RichText& line = lines.Add<RichText>("", Theme::Font("rich_small"));
    line.SetBox({lines.ContentSize().width - kDefaultX, 0});
    line.SetAnchor({0, 1});
    line.SetPosition({kDefaultX, top - kLineStep * static_cast<float>(i)});
    if (text.alg == TaskFollowAlign::kCenter) line.SetHAlign(HAlign::kCenter);
    const std::optional<int64_t> end = text.EndTime(now);
    line.Set(end ? TimedText(text.str, *end) : text.str);
    if (end) timed_.push_back({line, text.str, *end});
  }
  for (const TaskFollowButton& spec : page.btns_t) {
    if (!spec.visible) continue;
    PushButton& button = lines.Add<PushButton>(spec.txt);
    button.SetContentSize(kButton);
    button.SetPosition({static_cast<float>(spec.x), static_cast<float>(spec.y)});
    button.SetEnabled(spec.enable);
    button.SetOnClick(spec.func);
  }
}

std::string TaskFollowPanel::TimedText(std::string_view format, int64_t end_time) {
  const double left = std::max(0.0, static_cast<double>(end_time) - TimeCtrl::GetServerTime());
  return Format(format, TimeUtil::FormatSecond(std::ceil(left)));
}

void TaskFollowPanel::Tick() {
  for (const TimedLine& line : timed_) {
    if (line.node) line.node->Set(TimedText(line.format, line.end_time));
  }
}

}  // namespace corvanth
