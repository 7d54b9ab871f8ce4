/*
 * Stacks title pictures, an icon and a count-down upwards from y 0, and rebuilds the whole stack
 * when one of its inputs changes. The count-down then runs by itself: a timer refreshes its label
 * until the end time, when the label is removed. A rebuild makes it anew from the stored end time,
 * so the count is not lost.
 */
#include "world/actors/boards/title_board.h"

#include "base/timers.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"

namespace corvanth {
namespace {

constexpr TextStyle kCountDownStyle{.size = 17, .color = COLOR3B::LIGHT_GREEN, .outline = 1.5};
constexpr double kTickSeconds = 0.25;

// Returns the picture's height.
float AddPicture(Node& board, std::string_view name, float y) {
  auto& picture = board.Add<Sprite>(ResPath::GetTitle(name));
  picture.SetName(name);
  picture.SetAnchor({0.5, 0});
  picture.SetPosition({0, y});
  return picture.ContentSize().height;
}

}  // namespace

TitleBoard::TitleBoard() { SetName("title_board"); }

void TitleBoard::SetTitles(std::span<const int> title_ids) {
  if (std::ranges::equal(title_ids, title_ids_)) return;
  title_ids_.assign(title_ids.begin(), title_ids.end());
  Rebuild();
}

void TitleBoard::SetTitlesVisible(bool visible) {
  if (std::exchange(titles_visible_, visible) != visible) Rebuild();
}

void TitleBoard::SetSpecialIcon(std::string_view name) {
  if (std::exchange(icon_, name) != name) Rebuild();
}

void TitleBoard::SetSpecialTime(int64_t end_time) {
  if (std::exchange(end_time_, end_time) != end_time) Rebuild();
}

void TitleBoard::Rebuild() {
  RemoveAllChildren();
  float y = 0;
  for (const int id : title_ids_) {
    // The running y is the next picture's bottom edge: titles 30 and 20 high sit at 0 and 30, and
    // the icon at 50. Skipped ids leave no gap.
    if (id > 0 && titles_visible_) y += AddPicture(*this, Format("title_%d", id), y);
  }
  if (!icon_.empty()) y += AddPicture(*this, icon_, y);
  if (static_cast<double>(end_time_) > TimeCtrl::GetServerTime()) AddCountDown(y);
}

void TitleBoard::AddCountDown(float y) {
  auto& label = Add<Label>("", kCountDownStyle);
  label.SetAnchor({0.5, 0});
  label.SetPosition({0, y});
  const auto show = [&label, end = static_cast<double>(end_time_)] {
    const double left = end - TimeCtrl::GetServerTime();
    if (left <= 0) return label.RemoveFromParent();
    // Rounded up, so 0.2 seconds left still reads as 1.
    label.Set(TimeUtil::FormatSecond2MS(std::ceil(left)));
  };
  // Registered before the first show, which may already find the time up and remove the label.
  label.GetScope() += GlobalTimerQuest::AddRunQuest(show, kTickSeconds);
  show();
}

}  // namespace corvanth
