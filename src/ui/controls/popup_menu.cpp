/*
 * Opens a small window with a column of buttons, one for each entry, near a given point or in the
 * middle of the screen. MenuSettings fixes its size and place from the number of entries before
 * the window is built; LoadCallBack then fills a scrolling list, and a tap closes the menu and
 * runs that entry's on_pick.
 */
#include "ui/controls/popup_menu.h"

#include "framework/resources/res_path.h"
#include "ui/controls/dialog_settings.h"
#include "ui/render_unit.h"
#include "ui/windows/one_shot.h"

namespace corvanth {
namespace {

constexpr Size kRowSize{220, 54};
constexpr float kRowGap = 4;
constexpr float kPadding = 14;
constexpr double kMostRows = 9.5;  // Half a row shows that there are more.

ViewSettings MenuSettings(size_t rows, std::optional<Vec2> position) {
  // Three rows make 3 * 54 + 28 = 190 high; twelve are cut to 9.5 * 54 + 28 = 541 and scroll.
  const double shown_rows = std::min(static_cast<double>(rows), kMostRows);
  const Size size{kRowSize.width + 2 * kPadding, shown_rows * kRowSize.height + 2 * kPadding};
  const Size screen = RenderUnit::Instance().GetSize();
  // Half the free room on each axis, which is how far the menu can move from the centre and stay
  // on screen. On a screen 1280 wide spare.x is 640 - 124 = 516, so a point at x 1200 asks for 560
  // and gets 516.
  const Vec2 spare = screen.Center() - size.Center();
  const Vec2 wanted = position.value_or(screen.Center()) - screen.Center();
  return {
      .size = size,
      .is_any_click_close = true,
      .zodaer = kDialogZOrder,
      .offset = {std::clamp(wanted.x, -spare.x, spare.x), std::clamp(wanted.y, -spare.y, spare.y)},
      .is_async_load = false};
}

}  // namespace

Token PopupMenu::Ask(std::vector<MenuEntry> entries, std::optional<Vec2> position) {
  if (entries.empty()) return {};
  return OpenOnce(std::make_unique<PopupMenu>(std::move(entries), position));
}

// The base is built first and reads the count before entries_ takes the list.
PopupMenu::PopupMenu(std::vector<MenuEntry> entries, std::optional<Vec2> position)
    : XuiBaseView(MenuSettings(entries.size(), position)), entries_(std::move(entries)) {}

void PopupMenu::LoadCallBack(int, int) {
  Node& root = *GetRootNode();
  root.Add<Sprite>(ResPath::GetCommon("tip_bg"), root.ContentSize()).SetFrame(root.LocalBounds());
  ScrollView& list = root.Add<ScrollView>();
  list.SetFrame(root.LocalBounds().Expanded(-kPadding));
  list.SetBounce(false);
  list.SetInnerLength(static_cast<float>(entries_.size()) * kRowSize.height);
  for (int row = 0; row < std::ssize(entries_); ++row) AddEntry(list, row);
}

void PopupMenu::AddEntry(ScrollView& list, int row) {
  const MenuEntry& entry = entries_[row];
  PushButton& button = list.Inner().Add<PushButton>(entry.label, Theme::Style("button_dark"));
  button.SetName(Format("btn_menu_%d", row + 1));
  // Heights count from the bottom, so the first of three rows stands at 162 - 54 = 108.
  const float bottom = list.InnerLength() - static_cast<float>(row + 1) * kRowSize.height;
  button.SetFrame(Rect({0, bottom}, kRowSize).Expanded(-kRowGap / 2));
  button.SetEnabled(entry.enabled);
  button.SetRedDot(entry.red_dot);
  button.SetOnClick([this, on_pick = entry.on_pick] {
    Close();
    if (on_pick) on_pick();
  });
}

}  // namespace corvanth
