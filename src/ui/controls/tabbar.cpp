/*
 * Builds a scrolling row or column of toggle buttons, in which neighbouring tabs can share a group
 * button that unfolds them. Init makes the buttons; later changes go into the tab states,
 * selected_, tip_index_ or counted_ and end in Arrange, which has Restyle match the buttons to
 * that state and then places the visible ones. A tap reaches SelectIndex, directly or through
 * SelectGroup; a locked tab answers with its hint, any other is selected by ChangeToIndex and
 * reported to adapter_, then on_select_. ChangeToIndex alone selects without calling those two.
 */
#include "ui/controls/tabbar.h"

#include "base/format.h"
#include "base/maths.h"
#include "framework/resources/res_path.h"
#include "ui/notices/system_hint.h"

namespace corvanth {
namespace {

constexpr float kSubTabIndent = 14;
constexpr float kLeastTabWidth = 104;
constexpr Size kLockSize{20, 20};
constexpr float kDotRoom = 3;  // A red dot overhangs its button, and the bar clips.
constexpr int kLockTag = 1;
constexpr int kTipTag = 2;
constexpr Vec2 kTipInset{2, 2};  // Inside the tab's top left corner, clear of its red dot.
constexpr int kCountTag = 3;
constexpr int kMostCountShown = 99;
constexpr int kTwoDigits = 10;
constexpr Size kCountBadge{32, 32};
constexpr Size kWideCountBadge{46, 32};
constexpr float kCountSize = 22;
// A count's badge stands over the tab's top edge, clear of its title, and the bar makes room.
constexpr float kCountRise = 4;
// The badge is 32 high and centred 4 above the tab's top edge, so it reaches 16 + 4 = 20 above it.
constexpr float kCountRoom = kCountBadge.height / 2 + kCountRise;

// Looks a tab up by the index in its label, which need not be its position in the list. Null when
// there is none.
auto* FindTab(auto& tabs, int index) {
  return FindIf(tabs, [index](const auto& tab) { return tab.label.index == index; });
}

void ShowLock(Node& button, bool locked) {
  button.SetGray(locked);
  // The old lock goes first, so repeated calls leave one lock at most.
  if (Node* lock = button.ChildByTag(kLockTag)) lock->RemoveFromParent();
  if (!locked) return;
  auto lock = std::make_unique<Sprite>(ResPath::GetCommon("lock"), kLockSize);
  lock->SetPosition({kLockSize.width * 0.7, button.ContentSize().height - kLockSize.height * 0.7});
  button.AddChild(std::move(lock), 1, kLockTag);
}

// The number sits on its badge in the tab's top right corner; 0 takes it off.
void ShowCount(Node& button, int count) {
  if (Node* badge = button.ChildByTag(kCountTag)) badge->RemoveFromParent();
  if (count <= 0) return;
  // A count of 120 reads 99, and from 10 up the wide badge is used.
  const int shown = std::min(count, kMostCountShown);
  const bool wide = shown >= kTwoDigits;
  const Size size = wide ? kWideCountBadge : kCountBadge;
  auto badge =
      std::make_unique<Sprite>(ResPath::GetCommon(wide ? "remind_bg2" : "remind_bg"), size);
  badge->SetName("remind_count");
  badge->SetPosition(
      {button.ContentSize().width - size.width / 2, button.ContentSize().height + kCountRise});
  Label& number =
      badge->Add<Label>(Format("%d", shown), TextStyle{.size = kCountSize, .bold = true});
  number.SetName("lbl_remind_count");
  number.SetPosition({size.width / 2, size.height / 2});
  button.AddChild(std::move(badge), 3, kCountTag);
}

void ShowTip(Node& button, bool shown) {
  Node* tip = button.ChildByTag(kTipTag);
  if (tip && !shown) tip->RemoveFromParent();
  // A tip that is already there is kept, not built again.
  if (tip || !shown) return;
  auto picture = std::make_unique<Sprite>(ResPath::GetCommon("tab_tip"));
  picture->SetAnchor({0, 1});
  picture->SetPosition({kTipInset.x, button.ContentSize().height - kTipInset.y});
  button.AddChild(std::move(picture), 2, kTipTag);
}

// "res/xui/common/toggle_115.png" is chosen as "res/xui/common/toggle_115_select.png".
std::string SelectedPicture(std::string_view path) {
  constexpr std::string_view kSuffix = ".png";
  // A path without the suffix is taken whole, and the result ends in .png either way.
  const std::string_view stem =
      path.ends_with(kSuffix) ? path.substr(0, path.size() - kSuffix.size()) : path;
  return Format("%s_select%s", std::string(stem), std::string(kSuffix));
}

}  // namespace

Tabbar::Tabbar(ScrollDir direction) : ScrollView(direction) {
  SetBounce(false);
  SetShowsScrollBar(false);
}

void Tabbar::Init(std::vector<TabLabel> tabs) {
  // The selection, the tip and the counted indexes are not reset here, so they apply to the new
  // tabs with the same indexes.
  Inner().RemoveAllChildren();
  tabs_.clear();
  const std::string_view main_style = IsVertical() ? "side_tab" : "toggle";
  for (TabLabel& label : tabs) {
    Tab tab{.label = std::move(label)};
    const auto& [index, words, group] = tab.label;
    // Only neighbours share a group button: tabs in the order A, A, B, A get three of them.
    if (!group.empty() && !tabs_.empty() && tabs_.back().label.group == group) {
      tab.group_button = tabs_.back().group_button;
    } else if (!group.empty()) {
      ToggleButton& head = AddButton(group, main_style, Format("tab_group_%d", index));
      Dress(head);
      head.SetOnChange([this, &head](bool) { SelectGroup(head); });
      tab.group_button = head;
    }
    tab.button = AddButton(words, group.empty() ? main_style : "sub_tab", Format("tab_%d", index));
    if (group.empty()) Dress(*tab.button);
    // index refers into the local tab, which is moved away below, so the callback keeps a copy.
    tab.button->SetOnChange([this, chosen = index](bool) { SelectIndex(chosen); });
    tabs_.push_back(std::move(tab));
  }
  Arrange();
}

void Tabbar::CreateWithNameList(const std::vector<std::string>& names) {
  std::vector<TabLabel> tabs;
  // The tabs are numbered from 1 in the order of the names.
  for (const std::string& name : names) tabs.push_back({static_cast<int>(tabs.size()) + 1, name});
  Init(std::move(tabs));
}

void Tabbar::SetSelectCallback(std::function<void(int)> on_select) {
  on_select_ = std::move(on_select);
}

void Tabbar::SetSpaceInterval(float gap) {
  gap_ = gap;
  Arrange();
}

void Tabbar::SetToggleImage(std::string_view path, std::string_view selected) {
  toggle_image_ = path;
  toggle_image_selected_ = selected.empty() ? SelectedPicture(path) : std::string(selected);
  for (ToggleButton* button : MainButtons()) Dress(*button);
}

void Tabbar::SetTitleSize(float size) {
  title_size_ = size;
  for (ToggleButton* button : MainButtons()) Dress(*button);
}

void Tabbar::SetTitleColors(Color normal, Color selected) {
  title_colors_ = {normal, selected};
  for (ToggleButton* button : MainButtons()) Dress(*button);
}

// The buttons of the top level: ungrouped tabs and one button for each group. A group's tabs stand
// together, so comparing with the last button found is enough to skip repeats.
std::vector<ToggleButton*> Tabbar::MainButtons() const {
  std::vector<ToggleButton*> buttons;
  for (const Tab& tab : tabs_) {
    if (!tab.group_button) {
      buttons.push_back(tab.button.Get());
    } else if (buttons.empty() || buttons.back() != tab.group_button.Get()) {
      buttons.push_back(tab.group_button.Get());
    }
  }
  return buttons;
}

// Applies just the looks that have been set, and the rest stays with the theme's style. They are
// kept in members so that Init can dress new buttons too.
void Tabbar::Dress(ToggleButton& button) const {
  if (!toggle_image_.empty()) {
    button.SetPicture(toggle_image_, toggle_image_selected_);
  }
  if (title_colors_) button.SetCaptionColors(title_colors_->first, title_colors_->second);
  if (title_size_) {
    TextStyle style = button.Caption().Style();
    style.size = *title_size_;
    button.Caption().SetStyle(style);
  }
}

void Tabbar::ChangeToIndex(int index) {
  selected_ = index;
  Arrange();
  // Comes after Arrange, because Reveal reads the frame that Arrange gives the button.
  if (const Node* button = GetToggleByIndex(index)) Reveal(*button);
}

void Tabbar::SelectIndex(int index) {
  const Tab* tab = FindTab(tabs_, index);
  if (!tab) return;
  if (tab->state.lock_tip) {
    SystemHint::FloatingError(*tab->state.lock_tip);
    return Arrange();  // The tap flipped the button.
  }
  ChangeToIndex(index);
  // The adapter may destroy the bar, so the handle is checked before on_select_ is read. Both
  // functions run as copies, so they may be replaced during their own call.
  const Handle<Tabbar> self = this;
  if (const auto adapter = adapter_) adapter(index);
  if (!self) return;
  if (const auto on_select = on_select_) on_select(index);
}

void Tabbar::SetTabState(int index, TabState state) {
  Edit(index, [&](TabState& held) { held = std::move(state); });
}

void Tabbar::SetToggleVisible(int index, bool visible) {
  Edit(index, [&](TabState& state) { state.visible = visible; });
}

void Tabbar::SetRemindNumByIndex(int index, int count) {
  Edit(index, [&](TabState& state) { state.remind_num = count; });
}

void Tabbar::ShowRemindCount(int index) {
  // Not tied to an existing tab, so this may be called before Init.
  counted_.insert(index);
  Arrange();
}

int Tabbar::GetRemindNumByIndex(int index) const {
  const Tab* tab = FindTab(tabs_, index);
  return tab ? tab->state.remind_num : 0;
}

Node* Tabbar::GetToggleByIndex(int index) const {
  const Tab* tab = FindTab(tabs_, index);
  if (!tab) return nullptr;
  // A tab that is folded away or hidden is stood for by its group's button. This reads the
  // visibility that Restyle last set.
  const bool folded = tab->group_button && !tab->button->IsVisible();
  return (folded ? tab->group_button : tab->button).Get();
}

void Tabbar::SetTipIndex(int index) {
  tip_index_ = index;
  Arrange();
}

void Tabbar::OnResize() {
  ScrollView::OnResize();
  Arrange();
}

ToggleButton& Tabbar::AddButton(std::string_view label, std::string_view style, std::string name) {
  ToggleButton& button = Inner().Add<ToggleButton>(label, Theme::Style(style));
  button.SetName(name);
  return button;
}

void Tabbar::SelectGroup(const Node& group_button) {
  const Tab* choice = nullptr;
  for (const Tab& tab : tabs_) {
    if (tab.group_button.Get() != &group_button || !tab.state.visible) continue;
    // The group is open already: nothing is selected again, and Arrange puts the tapped button
    // back in its state.
    if (tab.label.index == selected_) return Arrange();
    // Takes the first visible tab that is not locked. If the first is locked and the second and
    // third are open, the second wins; if all are locked, the first stays and SelectIndex shows
    // its hint.
    if (!choice || (choice->state.lock_tip && !tab.state.lock_tip)) choice = &tab;
  }
  if (choice) SelectIndex(choice->label.index);
}

// An unknown index changes nothing.
void Tabbar::Edit(int index, const std::function<void(TabState&)>& change) {
  Tab* tab = FindTab(tabs_, index);
  if (!tab) return;
  change(tab->state);
  Arrange();
}

std::vector<Node*> Tabbar::Restyle() {
  const Tab* selected = FindTab(tabs_, selected_);
  const Node* open_group = selected ? selected->group_button.Get() : nullptr;
  // Group buttons are cleared first, because the next loop builds their state up from their tabs.
  // Being hidden also marks a group that is not yet in the list.
  for (const Tab& tab : tabs_) {
    if (!tab.group_button) continue;
    tab.group_button->SetVisible(false);
    tab.group_button->SetRedDot(false);
    tab.group_button->SetOn(tab.group_button.Get() == open_group);
  }

  std::vector<Node*> shown;
  for (const Tab& tab : tabs_) {
    ToggleButton* group = tab.group_button.Get();
    // Hidden and locked tabs do not remind, neither on their own button nor on their group's.
    const bool reminds = tab.state.visible && !tab.state.lock_tip && tab.state.remind_num > 0;
    if (group && tab.state.visible && !group->IsVisible()) {
      group->SetVisible(true);
      shown.push_back(group);
    }
    // Set for a closed group as well, so a reminder shows while its tab is folded away.
    if (group && reminds) group->SetRedDot(true);
    tab.button->SetVisible(tab.state.visible && (!group || group == open_group));
    tab.button->SetOn(&tab == selected);
    const bool counted = counted_.contains(tab.label.index);
    // A tab shows either the dot or the count, not both.
    tab.button->SetRedDot(reminds && !counted);
    ShowCount(*tab.button, reminds && counted ? tab.state.remind_num : 0);
    ShowLock(*tab.button, tab.state.lock_tip.has_value());
    if (tab.button->IsVisible()) shown.push_back(tab.button.Get());
  }
  // Must follow the loop above: the tip moves to the group's button when the tab is folded, and
  // that depends on the visibility just set.
  const Node* tipped = GetToggleByIndex(tip_index_);
  for (const Tab& tab : tabs_) {
    ShowTip(*tab.button, tab.button.Get() == tipped);
    if (tab.group_button) ShowTip(*tab.group_button, tab.group_button.Get() == tipped);
  }
  return shown;
}

void Tabbar::Arrange() {
  const std::vector<Node*> shown = Restyle();
  if (shown.empty()) return;
  const Size room = ContentSize();
  const auto count = static_cast<float>(shown.size());
  // In a row the tabs narrow a little before the bar takes to scrolling.
  const float widest = Theme::Style("toggle").SizeOr(room).width;
  // Solves count * width + (count - 1) * gap = room for the width. With 503 of room, a gap of 4
  // and four tabs it is (500 + 4) / 4 - 4 = 122. The lower bound is held to widest, since
  // std::clamp needs its bounds in order.
  const float width = std::clamp((room.width - kDotRoom + gap_) / count - gap_,
                                 std::min(least_width_.value_or(kLeastTabWidth), widest), widest);
  // A bar that counts on a tab makes room above for its badge; a dot needs only a little.
  const float lead = IsVertical() && !counted_.empty() ? kCountRoom : kDotRoom;
  // Starts one gap short, because the loop adds a gap after each button, the last included. Three
  // buttons 50 high with a gap of 4 and a lead of 3 give -1 + 3 * 54 = 161.
  float length = lead - gap_;
  for (const Node* button : shown)
    length += (IsVertical() ? button->ContentSize().height : width) + gap_;
  SetInnerLength(length);

  // A column keeps the lead above its first tab; a row starts at 0 and has it left over at the
  // end.
  float along = IsVertical() ? lead : 0;
  for (Node* button : shown) {
    const float height = button->ContentSize().height;
    if (IsVertical()) {
      const bool is_sub_tab = FindIf(
          tabs_, [&](const Tab& tab) { return tab.group_button && tab.button.Get() == button; });
      const float indent = is_sub_tab ? kSubTabIndent : 0;
      // along counts down from the top while y grows upwards, so the frame's lower edge is the
      // inner length less along and the height.
      button->SetFrame(
          {indent, InnerLength() - along - height, room.width - indent - kDotRoom, height});
    } else {
      button->SetFrame({along, 0, width, height});
    }
    along += (IsVertical() ? height : width) + gap_;
  }
}

void Tabbar::Reveal(const Node& button) {
  const Rect frame = button.BoundsInParent();
  const float start = IsVertical() ? InnerLength() - frame.Top() : frame.x;
  const float end = start + (IsVertical() ? frame.height : frame.width) + kDotRoom;
  // Scrolls no further than needed. With a view of 300 at offset 0, a tab from 350 to 403 moves it
  // to 103; at offset 200, a tab starting at 50 moves it back to 50. The start is applied last, so
  // a tab longer than the view shows its beginning.
  JumpTo(std::min(std::max(Offset(), end - ViewLength()), start));
}

}  // namespace corvanth
