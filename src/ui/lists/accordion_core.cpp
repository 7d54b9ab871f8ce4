/*
 * Shows groups as one flat list of rows: all the headers, with the open group's children after
 * theirs. Rows count from 0, groups and children from 1; child 0 is the header and open group 0
 * means that all are closed. PlaceOf and ItemOf convert between the two, and their results hold
 * only until the next Refold.
 */
#include "ui/lists/accordion_core.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "base/maths.h"

namespace corvanth {

AccordionCore::AccordionCore() : ListCore(0) { SetRowsTakeTaps(true); }

// Gives 0 for group 0 too, so callers can pass open_group_ when nothing is open.
int AccordionCore::ChildCount(int group) const {
  const int* count = At(child_counts_, int64_t{group} - 1);
  return count ? *count : 0;
}

// With group 2 open and 3 children in it, rows 0 and 1 are headers, rows 2 to 4 are children 1 to
// 3, and row 5 is the header of group 5 + 1 - 3 = 3.
AccordionPlace AccordionCore::PlaceOf(int item) const {
  if (item < open_group_) return {item + 1, 0};
  const int child = item - open_group_ + 1;
  if (child <= ChildCount(open_group_)) return {open_group_, child};
  return {item + 1 - ChildCount(open_group_), 0};
}

// The reverse of PlaceOf, with -1 for a place that has no row now, such as a child of a closed
// group.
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

// Row numbers shift when a group opens or closes, so the mark is set again from chosen_. That
// survives closing, so the mark returns when its group reopens.
void AccordionCore::Refold() {
  Reload(GroupCount() + ChildCount(open_group_));
  SetSelected(ItemOf(chosen_));
}

// A row that just touches an edge is not cut.
bool AccordionCore::IsCut(int item, float offset) const {
  const auto [start, end] = SpanOf(item);
  const float view_end = offset + ViewLength();
  return (start < offset && end > offset) || (start < view_end && end > view_end);
}

// A scroll that brings a row into view can leave a header half out at an edge. Moves instead to the
// nearest place, aligned on some row's edge, where no header is cut and the row is still whole.
void AccordionCore::KeepHeadersWhole(int shown_item) {
  if (shown_item < 0 || MaxOffset() <= 0) return;
  const int count = GroupCount() + ChildCount(open_group_);
  const auto clamped = [this](float offset) { return std::clamp(offset, 0.0F, MaxOffset()); };
  // The present offset comes first and has distance 0, so if it fits, nothing moves.
  std::vector<float> places{Offset(), 0, MaxOffset()};
  for (int item = 0; item < count; ++item) {
    const auto [start, end] = SpanOf(item);
    places.push_back(clamped(start));
    // Puts the row's end at the view's end: a row ending at 300 in a view of 200 gives offset 100.
    places.push_back(clamped(end - ViewLength()));
  }
  const auto [shown_start, shown_end] = SpanOf(shown_item);
  const auto fits = [&](float offset) {
    // Whole means in view: a row scrolled right past the edge is not cut, but nor is it shown.
    if (shown_start < offset || shown_end > offset + ViewLength()) return false;
    for (int item = 0; item < count; ++item) {
      if (PlaceOf(item).child == 0 && IsCut(item, offset)) return false;
    }
    return true;
  };
  std::optional<float> best;
  for (const float offset : places) {
    if (!fits(offset)) continue;
    if (!best || std::abs(offset - Offset()) < std::abs(*best - Offset())) best = offset;
  }
  // If no place fits, as with a row longer than the view, the scroll stays as it is.
  if (best && *best != Offset()) JumpTo(*best);
}

void AccordionCore::SetExpandByIndex(int group) {
  if (group < 0 || group > GroupCount()) return;
  open_group_ = group;
  Refold();
  if (group == 0) return;
  // The last child first, then the header, so that a group too long for the view still shows its
  // header.
  ScrollToIndex(ItemOf({group, ChildCount(group)}));
  ScrollToIndex(ItemOf({group, 0}));
  KeepHeadersWhole(ItemOf({group, 0}));
  // Last, because the callback may change the groups. Closing returns earlier and is not reported.
  OnExpanded(group);
}

void AccordionCore::SetSelectChildIndex(int child, int group) {
  if (child == 0) return CancelSelectState();
  const AccordionPlace place{group == 0 ? open_group_ : group, child};
  // The range is checked before MayChoose, which in Accordion reads the child's data without a
  // null check.
  if (child < 0 || child > ChildCount(place.group) || !MayChoose(place)) return;
  if (place.group != open_group_) SetExpandByIndex(place.group);
  if (ItemOf(place) < 0) return;  // The expand callback changed the groups.
  chosen_ = place;
  SetSelected(ItemOf(place));
  ScrollToIndex(ItemOf(place));
  KeepHeadersWhole(ItemOf(place));
  OnChosen(place);
}

void AccordionCore::CancelSelectState() {
  // Without this, the next Refold would mark the child again.
  chosen_ = {};
  CancelSelect();
}

void AccordionCore::OnTap(int item) {
  const AccordionPlace place = PlaceOf(item);
  if (place.child > 0) return SetSelectChildIndex(place.child, place.group);
  // A tap on the open group's header closes it.
  SetExpandByIndex(place.group == open_group_ ? 0 : place.group);
}

}  // namespace corvanth
