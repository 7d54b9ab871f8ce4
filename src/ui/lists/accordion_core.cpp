#include "ui/lists/accordion_core.h"

#include "base/maths.h"

namespace corvanth {

AccordionCore::AccordionCore() : ListCore(0) { SetRowsTakeTaps(true); }

int AccordionCore::ChildCount(int group) const {
  const int* count = At(child_counts_, int64_t{group} - 1);
  return count ? *count : 0;
}

AccordionPlace AccordionCore::PlaceOf(int item) const {
  if (item < open_group_) return {item + 1, 0};
  const int child = item - open_group_ + 1;
  if (child <= ChildCount(open_group_)) return {open_group_, child};
  return {item + 1 - ChildCount(open_group_), 0};
}

int AccordionCore::ItemOf(AccordionPlace place) const {
  if (place.group < 1 || place.group > GroupCount() || place.child < 0) return -1;
  const int header = place.group - 1 + (place.group > open_group_ ? ChildCount(open_group_) : 0);
  const int shown_children = place.group == open_group_ ? ChildCount(open_group_) : 0;
  return place.child <= shown_children ? header + place.child : -1;
}

std::string AccordionCore::RowName(int item) const {
  const AccordionPlace place = PlaceOf(item);
  return Format(place.child > 0 ? "%s_%d_%d" : "%s_%d", RowPrefix(), place.group, place.child);
}

void AccordionCore::SetChildCounts(std::vector<int> counts) {
  child_counts_ = std::move(counts);
  if (open_group_ > GroupCount()) open_group_ = 0;
  if (chosen_.child > ChildCount(chosen_.group)) chosen_ = {};
  Refold();
}

void AccordionCore::Refold() {
  Reload(GroupCount() + ChildCount(open_group_));
  SetSelected(ItemOf(chosen_));
}

void AccordionCore::SetExpandByIndex(int group) {
  if (group < 0 || group > GroupCount()) return;
  open_group_ = group;
  Refold();
  if (group == 0) return;
  ScrollToIndex(ItemOf({group, ChildCount(group)}));
  ScrollToIndex(ItemOf({group, 0}));
  OnExpanded(group);
}

void AccordionCore::SetSelectChildIndex(int child, int group) {
  if (child == 0) return CancelSelectState();
  const AccordionPlace place{group == 0 ? open_group_ : group, child};
  if (child < 0 || child > ChildCount(place.group) || !MayChoose(place)) return;
  if (place.group != open_group_) SetExpandByIndex(place.group);
  if (ItemOf(place) < 0) return;  // The expand callback changed the groups.
  chosen_ = place;
  SetSelected(ItemOf(place));
  ScrollToIndex(ItemOf(place));
  OnChosen(place);
}

void AccordionCore::CancelSelectState() {
  chosen_ = {};
  CancelSelect();
}

void AccordionCore::OnTap(int item) {
  const AccordionPlace place = PlaceOf(item);
  if (place.child > 0) return SetSelectChildIndex(place.child, place.group);
  SetExpandByIndex(place.group == open_group_ ? 0 : place.group);
}

}  // namespace corvanth
