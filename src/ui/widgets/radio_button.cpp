/*
 * Turns a set of toggles into a one-of-many group. Taps and code both go through SelectIndex,
 * which moves the mark with ShowSelected and then runs the callback. Toggles are held through
 * handles, and an index that yields none is passed over.
 */
#include "ui/widgets/radio_button.h"

#include "base/maths.h"

namespace corvanth {
namespace {

constexpr float kDotPitch = 30;

}  // namespace

void RadioButton::SetToggleList(const std::vector<ToggleButton*>& toggles) {
  toggles_.assign(toggles.begin(), toggles.end());
  for (int index = 1; index <= Count(); ++index) {
    // A toggle may lie outside this node, so its callback holds a handle to the group and checks
    // it before use.
    GetToggle(index)->SetOnClick([group = Handle(this), index] {
      if (group) group->SelectIndex(index);
    });
  }
  ShowSelected(selected_ <= Count() ? selected_ : 0);
}

void RadioButton::SetDotCount(int count) {
  if (count <= 1) count = 0;
  if (count == Count()) return;
  RemoveAllChildren();
  std::vector<ToggleButton*> dots;
  for (int i = 0; i < count; ++i) {
    CheckBox& dot = Add<CheckBox>("", Theme::Style("page_dot"));
    dot.SetName(Format("page_dot_%d", i + 1));
    // Centres the row: three dots lie at -30, 0 and 30, two at -15 and 15.
    dot.SetPosition(ContentSize().Center() + Vec2{(i - (count - 1) / 2.0) * kDotPitch, 0});
    dots.push_back(&dot);
  }
  SetToggleList(dots);
}

void RadioButton::SetSelectCallback(std::function<void(int)> on_select) {
  on_select_ = std::move(on_select);
}

void RadioButton::SelectIndex(int index) {
  if (!GetToggle(index)) return;
  ShowSelected(index);
  // Calls a copy, so the callback may replace itself while it runs.
  if (const auto on_select = on_select_) on_select(index);
}

void RadioButton::ShowSelected(int index) {
  selected_ = index;
  for (int other = 1; other <= Count(); ++other) {
    if (ToggleButton* toggle = GetToggle(other)) toggle->SetOn(other == index);
  }
}

ToggleButton* RadioButton::GetToggle(int index) const {
  const Handle<ToggleButton>* toggle = At(toggles_, int64_t{index} - 1);
  return toggle ? toggle->Get() : nullptr;
}

void RadioButton::SetRemindNum(int index, int count) const {
  if (ToggleButton* toggle = GetToggle(index)) toggle->SetRedDot(count > 0);
}

}  // namespace corvanth
