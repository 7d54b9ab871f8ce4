#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvanth {

// A control is the index-th node that its path names, topmost first. One that lies in a list that
// scrolls names the list, which is dragged until the control comes into view, and the page of the
// list where it came into view (0 for the one shown first). A turn of a list's page stands for
// the drags that bring its `page`-th page into view, and for what comes into view there.
struct Control {
  std::string path;
  int index = 0;
  std::string list;
  int page = 0;
  bool is_turn = false;

  std::string Text() const;
};
using Taps = std::vector<Control>;

// What a tap brought up, when it was a scene.
inline constexpr std::string_view kSceneMark = "scene ";

// The control, with the page of its list where it came into view.
std::string Described(const Control& control);
// The taps of a way, one after the other.
std::string Describe(const Taps& taps);

// A control whose own name holds a word of a door: `btn_outfb` is one, `layout_map` is not.
bool IsDoor(const Control& control);
bool IsTab(const Control& control);

// A row of a list is named after its list and numbered, `ph_list/ph_list_3`, and so is a cell of a
// row, `cell_2`, or a row that code builds, `row_7`: rows are one kind, whatever their number.
// Other numbers tell controls apart, such as the tabs `tab_11` and `tab_12` or the HUD's
// `act_icon_3074`.
std::string KindOf(const std::string& path);
// A control's own name, its row's number taken away: `btn_close` is one name in every window.
std::string NameOf(const Control& control);
// A control in a numbered row of a list, such as `ph_list/ph_list_3/btn_go`.
bool IsInRow(const Control& control);
// A figure standing in the scene, tapped where it shows: `figure 10302 (Apothecary)`.
Control FigureControl(int npc_id, std::string_view name);
// The figure's id, if the control is one.
std::optional<int> FigureOf(const Control& control);
// The tab of the folded group that a tab belongs to, `tab_group_41` for `tab_43`: a window that
// opens on the group chosen last hides the tabs of the others until theirs is chosen.
std::optional<Control> GroupTabOf(const Control& tab);
// The tab that the way's last tap chose, if it was one.
std::string TabOf(const Taps& way);

// Which of that many crawls of one role explores a window that the HUD opens: by its name alone,
// so that the crawls agree whatever the order in which each meets the windows.
int ShareOf(std::string_view window, int shards);

}  // namespace corvanth
