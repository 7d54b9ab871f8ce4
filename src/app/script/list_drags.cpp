/*
 * Finds the lists of a window that can be scrolled and turns them page by page with finger drags.
 * ListPages takes stock of one view; ListDrags moves its lists and counts down the caller's taps
 * through a reference. Drag does the moving, and ToStart, BringIntoView and TurnTo repeat it.
 * Lists go by path and are looked up again after a drag, so that no node pointer has to outlive
 * the frames the drag takes.
 */
#include "app/script/list_drags.h"

#include <cmath>

#include "app/script/driver.h"
#include "app/script/node_query.h"
#include "app/script/screen_scan.h"
#include "engine/stage/stage.h"
#include "ui/widgets/scroll_view.h"

namespace corvanth {
namespace {

constexpr float kDragFrom = 0.1F;
constexpr float kDragTo = 0.9F;
constexpr double kDragHoldSeconds = 0.25;
constexpr double kScrollPatience = 2;

// A chat stream only grows: its lines are no way anywhere.
bool IsStream(const Node& node) { return node.Name().starts_with("chat_list"); }

void CollectLists(ScreenScan& scan, const Node& node, std::vector<const ScrollView*>& lists) {
  if (!node.IsVisible()) return;
  const auto* list = dynamic_cast<const ScrollView*>(&node);
  // A list that can move by no more than one unit has no further page, and one without a tap point
  // cannot be dragged either.
  if (list && list->MaxOffset() > 1 && !IsStream(node) && scan.TapPointOf(node)) {
    lists.push_back(list);
  }
  for (const auto& child : node.Children()) CollectLists(scan, *child, lists);
}

}  // namespace

ListPages::ListPages(ScreenScan& scan, const ViewCore* view) {
  if (!view) return;
  std::vector<const ScrollView*> found;
  CollectLists(scan, ScreenScan::RootOf(*view), found);
  for (const ScrollView* list : found) lists.push_back(PathOf(*list));
  for (const Control& control : scan.ReachableIn(*view)) {
    shown.insert(control.Text());
    kinds.insert(KindOf(control.path));
  }
}

bool ListDrags::Drag(const std::string& path, int pages) {
  ScrollView* list = scan_.ShownList(path);
  if (!list) return false;
  const Rect box =
      list->BoundsOnScreen().Intersection(Stage::Instance().GetGameScene().LocalBounds());
  // `along` runs in the direction of a page on: toward higher y in a vertical list, from right to
  // left in a horizontal one. With x 100 and width 400, 0.1 gives x 460 and 0.9 gives x 140.
  const auto at = [&](float along, float across) {
    return list->IsVertical() ? Vec2{box.x + box.width * across, box.y + box.height * along}
                              : Vec2{box.x + box.width * (1 - along), box.y + box.height * across};
  };
  const auto inside = [&](Vec2 point) {
    for (const Node* hit = scan_.NodeAt(point); hit; hit = hit->Parent()) {
      if (hit == list) return true;
    }
    return false;
  };
  const float offset_before = list->Offset();
  // Something may cover the middle of the list, so lines nearer its sides are tried too. The first
  // line with both ends on the list is dragged, and no other after it; if none will do, no tap is
  // spent.
  for (const float across : {0.5F, 0.25F, 0.75F}) {
    const Vec2 near = at(kDragFrom, across);
    const Vec2 far = at(kDragTo, across);
    if (!inside(near) || !inside(far)) continue;
    --taps_left_;
    if (pages > 0) {
      driver_.Drag(near, far, kDragHoldSeconds);
    } else {
      driver_.Drag(far, near, kDragHoldSeconds);
    }
    driver_.WaitFor(
        [&] {
          const ScrollView* moving = scan_.ShownList(path);
          return !moving || !moving->IsMoving();
        },
        kScrollPatience);
    const ScrollView* after = scan_.ShownList(path);
    return after && std::abs(after->Offset() - offset_before) > 1;
  }
  return false;
}

void ListDrags::ToStart(const std::string& list) {
  // A drag that does not move the list ends the loop, which is how the start is recognised.
  for (int drags = 0; drags < kPagesPerList && Drag(list, -1); ++drags) {
  }
}

bool ListDrags::BringIntoView(const Control& control) {
  ToStart(control.list);
  for (int drags = 0; drags < kPagesPerList && !scan_.IsReachable(control); ++drags) {
    if (!Drag(control.list, 1)) break;
  }
  return scan_.IsReachable(control);
}

bool ListDrags::TurnTo(const Control& page, std::map<std::string, float>& page_offsets) {
  const ScrollView* list = scan_.ShownList(page.path);
  if (!list) return false;
  const auto last = page_offsets.find(page.path);
  const float last_offset = last == page_offsets.end() ? 0 : last->second;
  int drags = 1;
  // The list no longer lies where the last page left it, so the pages are counted from the start:
  // page 2, counted from zero, takes two drags. If it still lies there, one drag is enough.
  if (std::abs(list->Offset() - last_offset) > 1) {
    ToStart(page.path);
    drags = page.page;
  }
  for (int i = 0; i < drags; ++i) Drag(page.path, 1);
  list = scan_.ShownList(page.path);
  if (!list || list->Offset() <= last_offset + 1) return false;
  page_offsets[page.path] = list->Offset();
  return true;
}

}  // namespace corvanth
