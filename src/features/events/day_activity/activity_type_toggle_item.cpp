/*
 * Builds the toggle at the item's full size when the item is created, then passes the item's
 * caption and selected state on to it.
 */
#include "features/events/day_activity/activity_type_toggle_item.h"

#include "framework/resources/ui_folders.h"
#include "ui/widgets/button.h"

namespace corvanth {

void ActivityTypeToggleItem::CreateChild() {
  SetContentSize({width_, kHeight});
  WidgetStyle style = Theme::Style("toggle");
  style.picture = {ResPath::GetCommon("btn_107")};
  style.picture_on = {ResPath::GetCommon("btn_107_select")};
  style.font = kFontSize;
  ToggleButton& toggle = Add<ToggleButton>("", style);
  toggle.SetAnchor({0.5, 0.5});
  toggle.SetPosition({width_ / 2, kHeight / 2});
  // Taps have to reach the list, which does the selecting; the toggle follows through
  // OnSelectChange.
  toggle.SetTouchEnabled(false);
  toggle_ = toggle;
}

void ActivityTypeToggleItem::OnFlush() {
  if (toggle_) toggle_->SetCaption(GetData());
}

void ActivityTypeToggleItem::OnSelectChange(bool selected) {
  if (toggle_) toggle_->SetOn(selected);
}

}  // namespace corvanth
