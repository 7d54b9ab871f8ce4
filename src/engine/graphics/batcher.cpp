#include "engine/graphics/batcher.h"

#include <algorithm>
#include <atomic>

#include "base/maths.h"
#include "engine/graphics/image.h"

namespace corvanth {
namespace {

constexpr int kLargestSharedArea = 400 * 400;
constexpr int kLongestSharedSide = 1024;
constexpr int kIdleFramesToFree = 120;
// Where one page cannot hold what is drawn all the time, repacking every frame would only churn.
constexpr int kFramesBetweenRepacks = 120;

std::atomic<uint64_t> page_ids = 0;

// Rows come in a few heights, so that images of about one size fill them together.
int RowHeightFor(int height) {
  const int step = height <= 64 ? 8 : 16;
  return (height + step - 1) / step * step;
}

// Takes room for a rectangle, and gives its top-left corner.
std::optional<TilePos> Allocate(TexturePage& page, int width, int height) {
  const int row_height = RowHeightFor(height);
  TexturePage::Row* row = FindIf(page.rows, [&](const TexturePage::Row& each) {
    return each.height == row_height && each.used_width + width <= page.width;
  });
  if (!row) {
    const int y = page.rows.empty() ? 0 : page.rows.back().y + page.rows.back().height;
    if (y + row_height > page.height) return std::nullopt;
    row = &page.rows.emplace_back(TexturePage::Row{.y = y, .height = row_height});
  }
  row->used_width += width;
  return TilePos{row->used_width - width, row->y};
}

}  // namespace

Batcher::Batcher(int max_texture_size)
    : max_texture_size_(max_texture_size), page_size_(std::min(max_texture_size, kPageSize)) {}

const BatchedFrame& Batcher::Build(const DrawList& list) {
  ++frame_number_;
  frame_.uploads.clear();
  frame_.vertices.clear();
  frame_.indices.clear();
  frame_.batches.clear();
  RetirePages();
  for (const DrawList::Shape& shape : list.shapes) {
    const Image* image = shape.image;
    while (std::max(image->Width(), image->Height()) + 2 * TexturePage::kBorder >
           max_texture_size_) {
      image = &image->HalfSize();
    }
    Append(*image, list.Corners(shape));
  }
  CountStats(list);
  return frame_;
}

// Once the shared page has spilled into a second, both are emptied: what is still being drawn then
// comes together on one again.
void Batcher::RetirePages() {
  const bool repack = std::ranges::count_if(frame_.pages, &TexturePage::shared) > 1 &&
                      frame_number_ - last_repack_ >= kFramesBetweenRepacks;
  if (repack) last_repack_ = frame_number_;
  for (TexturePage& page : frame_.pages) {
    if (page.shared ? repack : frame_number_ - page.last_used > kIdleFramesToFree) page = {};
  }
}

void Batcher::Append(const Image& image, std::span<const Vertex> corners) {
  Image::Placement& place = image.GetPlacement();
  const TexturePage* known = At(frame_.pages, place.page);
  if (place.page_id == 0 || !known || known->id != place.page_id) Place(image);
  if (std::exchange(place.stale, false)) frame_.uploads.push_back(&image);
  TexturePage& page = frame_.pages[place.page];
  page.last_used = frame_number_;

  if (frame_.batches.empty() || frame_.batches.back().page != place.page) {
    frame_.batches.push_back({.page = place.page,
                              .first_vertex = static_cast<int>(frame_.vertices.size()),
                              .first_index = static_cast<int>(frame_.indices.size())});
  }
  BatchedFrame::Batch& batch = frame_.batches.back();
  const Vec2 texel(1.0F / page.width, 1.0F / page.height);
  for (Vertex corner : corners) {
    corner.uv = {(place.x + corner.uv.x * image.Width()) * texel.x,
                 (place.y + corner.uv.y * image.Height()) * texel.y};
    frame_.vertices.push_back(corner);
  }
  const int count = static_cast<int>(corners.size());
  for (int i = 2; i < count; ++i) {
    for (const int corner : {0, i - 1, i}) frame_.indices.push_back(batch.vertex_count + corner);
  }
  batch.vertex_count += count;
  batch.index_count += 3 * (count - 2);
}

void Batcher::Place(const Image& image) {
  constexpr int kBorder = TexturePage::kBorder;
  const int width = image.Width() + 2 * kBorder;
  const int height = image.Height() + 2 * kBorder;
  const auto place_at = [&](int page, TilePos corner) {
    image.GetPlacement() = {frame_.pages[page].id, page, corner.x + kBorder, corner.y + kBorder,
                            true};
  };
  if (width * height > kLargestSharedArea ||
      std::max(width, height) > std::min(kLongestSharedSide, page_size_ / 2)) {
    return place_at(OpenPage(width, height, false), {});
  }
  for (int page = 0; page < std::ssize(frame_.pages); ++page) {
    if (!frame_.pages[page].shared) continue;
    if (const auto corner = Allocate(frame_.pages[page], width, height)) {
      return place_at(page, *corner);
    }
  }
  const int page = OpenPage(page_size_, page_size_, true);
  place_at(page, *Allocate(frame_.pages[page], width, height));
}

int Batcher::OpenPage(int width, int height, bool shared) {
  TexturePage* page = FindBy(frame_.pages, &TexturePage::width, 0);
  if (!page) page = &frame_.pages.emplace_back();
  *page = {.id = ++page_ids, .width = width, .height = height, .shared = shared};
  return static_cast<int>(page - frame_.pages.data());
}

void Batcher::CountStats(const DrawList& list) {
  stats_ = {.draw_calls = static_cast<int>(frame_.batches.size()),
            .quads = static_cast<int>(list.shapes.size()),
            .uploads = static_cast<int>(frame_.uploads.size())};
  for (const TexturePage& page : frame_.pages) {
    stats_.texture_pages += page.width > 0 ? 1 : 0;
    stats_.texture_bytes += sizeof(Color) * page.width * page.height;
  }
}

}  // namespace corvanth
