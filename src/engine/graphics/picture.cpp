#include "engine/graphics/picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/maths.h"

namespace corvanth {
namespace {

constexpr float kDensityStep = 0.25F;
constexpr float kMaxDensity = 4;
constexpr int kOpaqueAlpha = 32;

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
  const auto& [image, area, density] = Painted(1);
  if (!image || !area.Contains(point)) return false;
  const int x = FloorToInt((point.x - area.x) / area.width * image->Width());
  const int y = FloorToInt((area.Top() - point.y) / area.height * image->Height());
  return image->Pixels().At(std::min(x, image->Width() - 1), std::min(y, image->Height() - 1)).a >=
         kOpaqueAlpha;
}

Painting TrimmedPainting(const Bitmap& bitmap, Size size, float density) {
  int left = bitmap.width;
  int top = bitmap.height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      // One clear pixel stays all round, for the edge to fade into.
      left = std::min(left, std::max(x - 1, 0));
      top = std::min(top, std::max(y - 1, 0));
      right = std::max(right, std::min(x + 2, bitmap.width));
      bottom = std::min(y + 2, bitmap.height);
    }
  }
  if (left >= right) return {.density = density};

  Bitmap kept(right - left, bottom - top);
  for (int y = top; y < bottom; ++y) {
    std::copy_n(bitmap.pixels.begin() + y * bitmap.width + left, kept.width, &kept.At(0, y - top));
  }
  const Vec2 pixel(size.width / bitmap.width, size.height / bitmap.height);
  const Rect area(left * pixel.x, (bitmap.height - bottom) * pixel.y, kept.width * pixel.x,
                  kept.height * pixel.y);
  return {std::make_shared<Image>(std::move(kept)), area, density};
}

}  // namespace corvanth
