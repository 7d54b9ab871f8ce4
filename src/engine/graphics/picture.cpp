#include "engine/graphics/picture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "base/maths.h"

namespace corvanth {
namespace {

constexpr float kDensityStep = 0.25F;
constexpr float kMaxDensity = 4;
constexpr int kOpaqueAlpha = 32;

// Pixels from `left` and `top`, up to but not including `right` and `bottom`.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool Empty() const { return left >= right || top >= bottom; }
  int64_t Area() const { return Empty() ? 0 : int64_t{right - left} * (bottom - top); }
};

// The smallest box within `within` that holds all its pixels that are not clear.
PixelBox OpaqueBox(const Bitmap& bitmap, const PixelBox& within) {
  PixelBox box{within.right, within.bottom, within.left, within.top};
  for (int y = within.top; y < within.bottom; ++y) {
    for (int x = within.left; x < within.right; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x + 1);
      box.bottom = y + 1;
    }
  }
  return box;
}

// One clear pixel stays all round, for the edge to fade into.
PixelBox WithMargin(const PixelBox& box, const Bitmap& bitmap, bool left = true, bool top = true,
                    bool right = true, bool bottom = true) {
  return {left ? std::max(box.left - 1, 0) : box.left, top ? std::max(box.top - 1, 0) : box.top,
          right ? std::min(box.right + 1, bitmap.width) : box.right,
          bottom ? std::min(box.bottom + 1, bitmap.height) : box.bottom};
}

// The box's pixels, and the part of the picture that they cover.
std::pair<std::shared_ptr<const Image>, Rect> Piece(const Bitmap& bitmap, const PixelBox& box,
                                                    Size size) {
  Bitmap kept(box.right - box.left, box.bottom - box.top);
  for (int y = box.top; y < box.bottom; ++y) {
    std::copy_n(bitmap.pixels.begin() + y * bitmap.width + box.left, kept.width,
                &kept.At(0, y - box.top));
  }
  const Vec2 pixel(size.width / bitmap.width, size.height / bitmap.height);
  const Rect area(box.left * pixel.x, (bitmap.height - box.bottom) * pixel.y, kept.width * pixel.x,
                  kept.height * pixel.y);
  return {std::make_shared<Image>(std::move(kept)), area};
}

// The extent of the opaque pixels of each line across an axis: its lowest and highest place along
// the other axis, or an empty one.
struct LineExtent {
  int low = std::numeric_limits<int>::max();
  int high = std::numeric_limits<int>::min();

  void Add(int at) {
    low = std::min(low, at);
    high = std::max(high, at);
  }
  void Add(const LineExtent& other) {
    low = std::min(low, other.low);
    high = std::max(high, other.high);
  }
  bool Empty() const { return low > high; }
};

// The cut across one axis, between the lines `first` and `last` (both opaque), whose two pieces,
// each trimmed with its margin, hold the fewest pixels: the lines before `at`, and the rest.
struct AxisCut {
  int at = 0;
  int64_t pixels = std::numeric_limits<int64_t>::max();
};

AxisCut BestAxisCut(const std::vector<LineExtent>& lines, int first, int last, int across_limit,
                    int along_limit) {
  const auto across = [across_limit](const LineExtent& extent) {
    return std::min(extent.high + 2, across_limit) - std::max(extent.low - 1, 0);
  };
  const auto along = [along_limit](int low, int high) {
    return std::min(high + 2, along_limit) - std::max(low - 1, 0);
  };
  // What the lines from each one to the last hold, and the first of them that is opaque.
  std::vector<LineExtent> after(lines.size() + 1);
  std::vector<int> first_opaque_after(lines.size() + 1, last);
  for (int line = last; line >= first; --line) {
    after[line] = after[line + 1];
    after[line].Add(lines[line]);
    first_opaque_after[line] = lines[line].Empty() ? first_opaque_after[line + 1] : line;
  }
  AxisCut best;
  LineExtent before;
  int last_opaque_before = first;
  for (int at = first + 1; at <= last; ++at) {
    before.Add(lines[at - 1]);
    if (!lines[at - 1].Empty()) last_opaque_before = at - 1;
    if (after[at].Empty()) continue;
    const int64_t pixels = int64_t{across(before)} * along(first, last_opaque_before) +
                           int64_t{across(after[at])} * along(first_opaque_after[at], last);
    if (pixels < best.pixels) best = {at, pixels};
  }
  return best;
}

// The extents of the opaque pixels of each row and of each column, found in one pass.
struct Extents {
  std::vector<LineExtent> rows;
  std::vector<LineExtent> columns;
};

Extents OpaqueExtents(const Bitmap& bitmap) {
  Extents extents{std::vector<LineExtent>(bitmap.height), std::vector<LineExtent>(bitmap.width)};
  for (int y = 0; y < bitmap.height; ++y) {
    const Color* row = &bitmap.pixels[static_cast<size_t>(y) * bitmap.width];
    for (int x = 0; x < bitmap.width; ++x) {
      if (row[x].a == 0) continue;
      extents.rows[y].Add(x);
      LineExtent& column = extents.columns[x];
      column.low = std::min(column.low, y);
      column.high = y;
    }
  }
  return extents;
}

// The box of the opaque pixels on the lines from `first` up to `end`, rows or columns.
PixelBox BoxOfLines(const std::vector<LineExtent>& lines, int first, int end, bool are_rows) {
  LineExtent across;
  LineExtent along;
  for (int line = first; line < end; ++line) {
    if (lines[line].Empty()) continue;
    across.Add(lines[line]);
    along.Add(line);
  }
  if (across.Empty()) return {};
  return are_rows ? PixelBox{across.low, along.low, across.high + 1, along.high + 1}
                  : PixelBox{along.low, across.low, along.high + 1, across.high + 1};
}

// The better of the cuts along a row and along a column, as two boxes with their margins.
std::optional<std::pair<PixelBox, PixelBox>> BestCut(const Bitmap& bitmap, const Extents& extents,
                                                     const PixelBox& whole) {
  const AxisCut by_row =
      BestAxisCut(extents.rows, whole.top, whole.bottom - 1, bitmap.width, bitmap.height);
  const AxisCut by_column =
      BestAxisCut(extents.columns, whole.left, whole.right - 1, bitmap.height, bitmap.width);
  if (by_row.pixels == std::numeric_limits<int64_t>::max() &&
      by_column.pixels == std::numeric_limits<int64_t>::max()) {
    return std::nullopt;
  }
  const bool rows_cut = by_row.pixels <= by_column.pixels;
  const std::vector<LineExtent>& lines = rows_cut ? extents.rows : extents.columns;
  const int at = rows_cut ? by_row.at : by_column.at;
  const PixelBox first = BoxOfLines(lines, rows_cut ? whole.top : whole.left, at, rows_cut);
  const PixelBox second = BoxOfLines(lines, at, rows_cut ? whole.bottom : whole.right, rows_cut);
  // Each piece keeps its clear margin, except where it meets the other along the cut.
  const bool first_meets = (rows_cut ? first.bottom : first.right) == at;
  const bool second_meets = (rows_cut ? second.top : second.left) == at;
  return std::pair{
      WithMargin(first, bitmap, true, true, rows_cut || !first_meets, !rows_cut || !first_meets),
      WithMargin(second, bitmap, rows_cut || !second_meets, !rows_cut || !second_meets, true,
                 true)};
}

}  // namespace

std::shared_ptr<Picture> Picture::FromBitmap(Bitmap bitmap, std::optional<Size> size) {
  auto picture = std::make_shared<Picture>();
  picture->size = size.value_or(Size(bitmap.width, bitmap.height));
  picture->painting.area = {Vec2{}, picture->size};
  if (!bitmap.Empty()) picture->painting.image = std::make_shared<Image>(std::move(bitmap));
  return picture;
}

float Picture::PaintingDensity(float wanted) {
  constexpr float kSlack = 0.1F;  // Of a step: a hair's enlargement cannot be seen.
  return std::clamp(std::ceil(wanted / kDensityStep - kSlack) * kDensityStep, 1.0F, kMaxDensity);
}

bool Picture::NeedsPainting(float density) const {
  return painter && painting.density < PaintingDensity(density);
}

const Painting& Picture::Painted(float density) const {
  if (NeedsPainting(density)) painting = painter(PaintingDensity(density));
  return painting;
}

bool Picture::IsOpaqueAt(Vec2 point) const {
  if (!Rect(Vec2{}, size).Contains(point)) return false;
  const Painting& painted = Painted(1);
  const auto opaque_in = [point](const std::shared_ptr<const Image>& image, const Rect& area) {
    if (!image || !area.Contains(point)) return false;
    const int x = FloorToInt((point.x - area.x) / area.width * image->Width());
    const int y = FloorToInt((area.Top() - point.y) / area.height * image->Height());
    return image->Pixels()
               .At(std::min(x, image->Width() - 1), std::min(y, image->Height() - 1))
               .a >= kOpaqueAlpha;
  };
  return opaque_in(painted.image, painted.area) || opaque_in(painted.other, painted.other_area);
}

Painting TrimmedPainting(const Bitmap& bitmap, Size size, float density) {
  const PixelBox box = OpaqueBox(bitmap, {0, 0, bitmap.width, bitmap.height});
  if (box.Empty()) return {.density = density};
  Painting painting{.density = density};
  std::tie(painting.image, painting.area) = Piece(bitmap, WithMargin(box, bitmap), size);
  return painting;
}

Painting SplitTrimmedPainting(const Bitmap& bitmap, Size size, float density) {
  // Below this share of the whole's pixels, two pieces are worth their second quad.
  constexpr double kWorthSplitting = 0.75;
  const Extents extents = OpaqueExtents(bitmap);
  const PixelBox whole = BoxOfLines(extents.rows, 0, bitmap.height, true);
  if (whole.Empty()) return {.density = density};
  Painting painting{.density = density};
  const std::optional<std::pair<PixelBox, PixelBox>> cut = BestCut(bitmap, extents, whole);
  const PixelBox kept = WithMargin(whole, bitmap);
  if (!cut || cut->first.Area() + cut->second.Area() > kWorthSplitting * kept.Area()) {
    std::tie(painting.image, painting.area) = Piece(bitmap, kept, size);
    return painting;
  }
  std::tie(painting.image, painting.area) = Piece(bitmap, cut->first, size);
  std::tie(painting.other, painting.other_area) = Piece(bitmap, cut->second, size);
  return painting;
}

size_t Painting::Bytes() const {
  const auto bytes = [](const std::shared_ptr<const Image>& piece) {
    return piece ? piece->Pixels().pixels.size() * sizeof(Color) : 0;
  };
  return bytes(image) + bytes(other);
}

}  // namespace corvanth
