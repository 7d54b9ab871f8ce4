#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/widgets/button.h"
#include "ui/widgets/scroll_view.h"

namespace corvanth {

struct TabLabel {
  int index = 0;
  std::string label;
  // Neighbours of one group fold under a button with these words.
  std::string group = {};
};

struct TabState {
  bool visible = true;
  std::optional<std::string> lock_tip = {};  // Locked: a tap shows this and selects nothing.
  int remind_num = 0;
};

// A row or a column of tabs that scrolls when they do not fit. Its buttons are named "tab_3" by
// index, and those of groups "tab_group_3" by their first tab's.
class Tabbar : public ScrollView {
 public:
  explicit Tabbar(ScrollDir direction = ScrollDir::Horizontal);

  void Init(std::vector<TabLabel> tabs);
  // Tabs numbered from 1.
  void CreateWithNameList(const std::vector<std::string>& names);
  void SetSelectCallback(std::function<void(int index)> on_select);
  void SetSpaceInterval(float gap);
  // In a row, how narrow the tabs may get before the bar scrolls; a bar of long names that is
  // meant to scroll keeps them at their full width.
  void SetLeastTabWidth(float width) { least_width_ = width; }
  // The tabs wear this picture, and while chosen `selected` (its "_select" twin when not given),
  // in place of the theme's. The tabs folded under a group keep theirs.
  void SetToggleImage(std::string_view path, std::string_view selected = {});
  void SetTitleSize(float size);
  // The titles' colours while not chosen and while chosen, in place of the theme's.
  void SetTitleColors(Color normal, Color selected);

  // Marks a tab as chosen. SelectIndex runs the callback too, as a tap does.
  void ChangeToIndex(int index);
  void SelectIndex(int index);
  // 0 before any is chosen.
  int GetCurSelectIndex() const { return selected_; }
  // Hears of every choice before the select callback.
  void SetAdapteCallBack(std::function<void(int index)> adapter) { adapter_ = std::move(adapter); }

  // These pass over an index that the bar does not have.
  void SetTabState(int index, TabState state);
  void SetToggleVisible(int index, bool visible);
  void SetRemindNumByIndex(int index, int count);
  int GetRemindNumByIndex(int index) const;
  // The tab shows its reminder count as a number on a badge (99 at most), where a tab otherwise
  // shows a plain red dot. A group folding it keeps the dot. It holds across Init. In a column
  // the bar makes room above the tabs for the badge.
  void ShowRemindCount(int index);
  // For tutorials. A tab that is folded away gives its group's button.
  Node* GetToggleByIndex(int index) const;
  // The bar's tip picture sits on the corner of one tab, calling the eye to an event that runs for
  // it, and stays with that tab as the bar rearranges. 0 takes it off.
  void SetTipIndex(int index);
  int GetTipIndex() const { return tip_index_; }

 protected:
  void OnResize() override;

 private:
  struct Tab {
    TabLabel label;
    TabState state;
    Handle<ToggleButton> button;
    Handle<ToggleButton> group_button;  // Shared by the group.
  };

  ToggleButton& AddButton(std::string_view label, std::string_view style, std::string name);
  // The tabs that stand in the bar itself, group buttons included.
  std::vector<ToggleButton*> MainButtons() const;
  void Dress(ToggleButton& button) const;
  void SelectGroup(const Node& group_button);
  void Edit(int index, const std::function<void(TabState&)>& change);
  // Gives each button its look, and returns those that show, in order.
  std::vector<Node*> Restyle();
  void Arrange();
  void Reveal(const Node& button);

  std::vector<Tab> tabs_;
  int selected_ = 0;
  int tip_index_ = 0;
  std::set<int> counted_;  // Tabs whose count shows as a number.
  float gap_ = 4;
  std::optional<float> least_width_;
  std::string toggle_image_;  // Empty for the theme's.
  std::string toggle_image_selected_;
  std::optional<std::pair<Color, Color>> title_colors_;
  std::optional<float> title_size_;
  std::function<void(int)> on_select_;
  std::function<void(int)> adapter_;
};

}  // namespace corvanth
