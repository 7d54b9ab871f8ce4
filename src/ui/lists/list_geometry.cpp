/*
 * Turns the items' measured lengths into line positions, and finds from them an item's cell and
 * the items that an offset shows. Update fills line_starts_, which Length, CellOf and Visible
 * read, so it has to run before them. In these three, fixed cells go ahead of pages, and pages
 * ahead of lines.
 */
#include "ui/lists/list_geometry.h"

#include "base/maths.h"

namespace corvanth {
namespace {

float Share(float room, float gap, int parts) {
  return (room - gap * static_cast<float>(parts - 1)) / static_cast<float>(parts);
}

}  // namespace

void ListGeometry::Update() {
  line_starts_.assign(1, vertical ? padding.top : padding.left);
  for (int first = 0; first < Count(); first += lanes) {
    const auto line = extents.begin() + first;
    const float longest = *std::max_element(line, line + std::min(lanes, Count() - first));
    // With padding 10, two lanes, gap 5 and extents 40, 60 and 30, the starts are 10, 75 and 110.
    // At least 1 is added so that they keep rising, as the searches in Visible need, even when a
    // negative gap outweighs the extent.
    line_starts_.push_back(line_starts_.back() + std::max(1.0F, longest + gap));
  }
}

float ListGeometry::Length() const {
  if (!fixed.empty() || extents.empty()) return 0;
  if (page_rows > 0) return view.width * static_cast<float>(CeilToInt(Ratio(Count(), PerPage())));
  return line_starts_.back() - gap + (vertical ? padding.bottom : padding.right);
}

Size ListGeometry::CellSize() const {
  const Size room{view.width - padding.left - padding.right,
                  view.height - padding.top - padding.bottom};
  if (page_rows > 0) return {Share(room.width, gap, lanes), Share(room.height, gap, page_rows)};
  return vertical ? Size{Share(room.width, gap, lanes), room.height}
                  : Size{room.width, Share(room.height, gap, lanes)};
}

Rect ListGeometry::CellOf(int item) const {
  if (const Rect* cell = At(fixed, item)) return *cell;
  const Size cell = CellSize();
  const int line = item / lanes;
  const auto lane = static_cast<float>(item % lanes);
  const float x = padding.left + lane * (cell.width + gap);
  if (page_rows > 0) {
    const int page = line / page_rows;
    const auto row = static_cast<float>(line % page_rows);
    return {
        Vec2{x + view.width * static_cast<float>(page), padding.top + row * (cell.height + gap)},
        cell};
  }
  const float start = line_starts_[static_cast<size_t>(line)];
  const float length = line_starts_[static_cast<size_t>(line) + 1] - start - gap;
  if (vertical) return {x, start, cell.width, length};
  return {start, padding.top + lane * (cell.height + gap), length, cell.height};
}

ListGeometry::Range ListGeometry::Visible(float offset) const {
  if (!fixed.empty()) return {0, std::min(Count(), static_cast<int>(fixed.size()))};
  if (ViewLength() <= 0) return {};
  if (page_rows > 0) {
    const double pages = offset / view.width;
    return {std::clamp(FloorToInt(pages) * PerPage(), 0, Count()),
            std::clamp((CeilToInt(pages) + 1) * PerPage(), 0, Count())};
  }
  // With a negative gap, a line reaches into the next.
  const auto first = std::ranges::upper_bound(line_starts_, offset + std::min(gap, 0.0F));
  const auto end = std::ranges::lower_bound(line_starts_, offset + ViewLength());
  // The line before the first start past the offset still covers it, hence the 1 taken off. For
  // starts 10, 75 and 110, 2 lanes and 3 items, offset 80 in a view of 100 gives first 2 and end
  // 3.
  return {std::clamp(static_cast<int>(first - line_starts_.begin() - 1) * lanes, 0, Count()),
          std::clamp(static_cast<int>(end - line_starts_.begin()) * lanes, 0, Count())};
}

}  // namespace corvanth
