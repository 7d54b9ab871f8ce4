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
constexpr int kFramesBetweenRepacks = 30;
// A shared page that fills this soon, as in a crowd, is followed by one twice as high. High rather
// than wide, since each height of row leaves a row part empty.
constexpr int kFramesOfQuickFill = 3600;
constexpr int kFirstPageSide = 2048;
constexpr int kHighestPage = 8192;

std::atomic<uint64_t> page_ids = 0;

// Rows come in a few heights, so that images of about one size fill them together.
int RowHeightFor(int height) {
  const int step = height <= 64 ? 8 : height <= 192 ? 16 : 32;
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

bool IsPlaced(const Image& image, const std::vector<TexturePage>& pages) {
  const Image::Placement& place = image.GetPlacement();
  const TexturePage* page = At(pages, place.page);
  return place.page_id != 0 && page && page->id == place.page_id;
}

const Image& Fitted(const Image& image, int max_texture_size) {
  const int side = std::max(image.Width(), image.Height()) + 2 * TexturePage::kBorder;
  return side > max_texture_size ? Fitted(image.HalfSize(), max_texture_size) : image;
}

}  // namespace

Batcher::Batcher(int max_texture_size)
    : max_texture_size_(max_texture_size), page_size_(std::min(max_texture_size, kPageSize)) {}

const BatchedFrame& Batcher::Build(const DrawList& list) {
  ++frame_number_;
  frame_.uploads.clear();
  frame_.batches.clear();
  // The shapes' images lie all over memory: each is asked for a few shapes before it is needed.
  constexpr size_t kImagesAhead = 8;
  for (size_t index = 0; index < list.shapes.size(); ++index) {
    if (index + kImagesAhead < list.shapes.size()) {
      __builtin_prefetch(list.shapes[index + kImagesAhead].image);
    }
    const DrawList::Shape& shape = list.shapes[index];
    const Image& image = Fitted(*shape.image, max_texture_size_);
    if (!IsPlaced(image, frame_.pages)) Place(image);
    frame_.pages[image.GetPlacement().page].last_used = frame_number_;
  }
  RetirePages();

  // A polygon has two triangles fewer than it has corners.
  frame_.vertices.resize(list.vertices.size());
  frame_.indices.resize(3 * (list.vertices.size() - 2 * list.shapes.size()));
  for (const DrawList::Shape& shape : list.shapes) {
    Append(Fitted(*shape.image, max_texture_size_), list.Corners(shape));
  }
  CountStats(list);
  return frame_;
}

// Figures on two pages would take turns, a draw call each. So once the shared page has spilled into
// a second, both are emptied: what is still being drawn then comes together on one again. A page
// that filled quickly is followed by one twice its size: first higher, then, at the highest, wider
// as far as the graphics card allows, for a crowd whose looks outgrow the usual page.
void Batcher::RetirePages() {
  const int64_t age = frame_number_ - last_repack_;
  const bool repack =
      std::ranges::count_if(frame_.pages, &TexturePage::shared) > 1 && age >= kFramesBetweenRepacks;
  Size largest;
  for (TexturePage& page : frame_.pages) {
    if (page.shared && page.height >= largest.height) {
      largest = {std::max<float>(largest.width, page.width), static_cast<float>(page.height)};
    }
    if (page.shared ? repack : frame_number_ - page.last_used > kIdleFramesToFree) page = {};
  }
  if (!repack) return;
  last_repack_ = frame_number_;
  const int tallest = std::min(kHighestPage, max_texture_size_);
  int height = static_cast<int>(largest.height);
  int width = static_cast<int>(largest.width);
  if (age >= kFramesOfQuickFill) {
    height = std::max(height / 2, kFirstPageSide);
    width = std::min(height, page_size_);
  } else if (height < tallest) {
    height = std::min(2 * height, tallest);
    width = std::min(height, std::max(width, page_size_));
  } else {
    width = std::min(2 * width, max_texture_size_);
  }
  OpenPage(width, height, true);
}

void Batcher::Append(const Image& image, std::span<const Vertex> corners) {
  if (!IsPlaced(image, frame_.pages)) Place(image);
  Image::Placement& place = image.GetPlacement();
  if (std::exchange(place.stale, false)) frame_.uploads.push_back(&image);

  if (frame_.batches.empty() || frame_.batches.back().page != place.page) {
    const auto last = frame_.batches.empty() ? BatchedFrame::Batch() : frame_.batches.back();
    frame_.batches.push_back({.page = place.page,
                              .first_vertex = last.first_vertex + last.vertex_count,
                              .first_index = last.first_index + last.index_count});
  }
  BatchedFrame::Batch& batch = frame_.batches.back();
  const TexturePage& page = frame_.pages[place.page];
  const Vec2 texel(1.0F / page.width, 1.0F / page.height);
  const Rect on_page(place.x * texel.x, place.y * texel.y, image.Width() * texel.x,
                     image.Height() * texel.y);
  Vertex* vertex = &frame_.vertices[batch.first_vertex + batch.vertex_count];
  for (const auto& [position, color, uv] : corners) {
    *vertex++ = {
        position, color, {on_page.x + uv.x * on_page.width, on_page.y + uv.y * on_page.height}};
  }
  const int first = batch.vertex_count;
  const int count = static_cast<int>(corners.size());
  int* index = &frame_.indices[batch.first_index + batch.index_count];
  for (int i = 2; i < count; ++i) {
    *index++ = first;
    *index++ = first + i - 1;
    *index++ = first + i;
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
  const int side = std::min(kFirstPageSide, page_size_);
  const int page = OpenPage(side, side, true);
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
