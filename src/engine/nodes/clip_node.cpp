/*
 * Draws its contents into an image of its own, cuts that to the alpha of a stencil picture or,
 * without one, to a circle, and puts it on the canvas as one picture. Each visible draw records
 * the contents as a draw list, but Redraw rasterizes them only when the list's digest or the image
 * has changed. Coverage gives the shape for drawing and for HitTest alike.
 */
#include "engine/nodes/clip_node.h"

#include <algorithm>
#include <functional>

#include "base/maths.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/rasterizer.h"
#include "engine/resources/resource_mgr.h"

namespace corvanth {
namespace {

uint64_t Digest(const DrawList& list) {
  constexpr uint64_t kMixer = 0x100000001B3;
  const std::string_view bytes(reinterpret_cast<const char*>(list.vertices.data()),
                               list.vertices.size() * sizeof(Vertex));
  uint64_t digest = std::hash<std::string_view>{}(bytes);
  for (const DrawList::Shape& shape : list.shapes) {
    // The vertices do not tell when an image's pixels change, so its version is mixed in.
    digest = (digest ^ shape.image->Version()) * kMixer;
  }
  return digest;
}

// How much of a pixel lies in the circle that fits `size`; `at` is measured from a corner.
float CircleCoverage(Size size, Vec2 at, float density) {
  // For a size of 100 by 60 the radius is 30. A point on the rim gets 0.5, and one half a pixel
  // further in gets 1, which smooths the edge over one pixel.
  const float depth = std::min(size.width, size.height) / 2 - Distance(at, size.Center());
  return std::clamp(depth * density + 0.5F, 0.0F, 1.0F);
}

float PictureCoverage(const Painting& painting, Vec2 at) {
  const Rect& area = painting.area;
  if (!painting.image || !area.Contains(at)) return 0;
  // Local y grows upward and v downward, hence the distance from the top.
  const Vec2 uv((at.x - area.x) / area.width, (area.Top() - at.y) / area.height);
  return Sample(painting.image->Pixels(), uv).a / 255.0F;
}

}  // namespace

ClipNode::ClipNode(Size size) {
  SetContentSize(size);
  SetClipsChildren(true);
}

ClipNode::ClipNode(Size size, std::string_view stencil_path) : ClipNode(size) {
  SetStencil(stencil_path);
}

ClipNode::~ClipNode() = default;

void ClipNode::SetStencil(std::string_view path) {
  stencil_ = ResourceMgr::Instance().GetPicture(path);
  // The digest does not cover the stencil, so dropping the image is what forces a redraw.
  image_.reset();
}

float ClipNode::Coverage(Vec2 local, float density) const {
  const Size size = ContentSize();
  if (!stencil_) return CircleCoverage(size, local, density);
  return PictureCoverage(
      stencil_->Painted(density),
      {local.x / size.width * stencil_->size.width, local.y / size.height * stencil_->size.height});
}

bool ClipNode::HitTest(Vec2 local) const {
  return LocalBounds().Contains(local) && Coverage(local, 1) >= 0.5F;
}

void ClipNode::DrawWithChildren(Canvas& canvas) const {
  // Drawn whole, as one picture.
  const Size size = ContentSize();
  if (size.Empty() || canvas.HidesPictures() || !canvas.IsVisible(LocalBounds())) return;
  const float density = canvas.DensityFor(size, size);
  const int width = std::max(1, RoundToInt(size.width * density));
  const int height = std::max(1, RoundToInt(size.height * density));

  children_.Clear();
  // Turns y over: at density 2 and a height of 20 pixels, local y 0 becomes 20 and y 10 becomes 0.
  const Transform to_pixels{.a = density, .d = -density, .ty = static_cast<float>(height)};
  Canvas(children_, to_pixels, {0, 0, width, height}, density).DrawContents(*this);
  const bool resized = !image_ || image_->Width() != width || image_->Height() != height;
  if (resized) image_ = std::make_unique<Image>(width, height);
  // The exchange stands before `resized` so that the new digest is stored in either case.
  if (const uint64_t digest = Digest(children_);
      std::exchange(drawn_, digest) != digest || resized) {
    Redraw(density);
  }
  canvas.SnapOrigin();
  // The size comes from the rounded pixel counts, not from the content size, so that the image is
  // not stretched.
  canvas.DrawImage(*image_, {0, 0, width / density, height / density});
}

void ClipNode::Redraw(float density) const {
  Bitmap& pixels = image_->Edit();
  std::ranges::fill(pixels.pixels, kTransparent);
  Rasterize(children_, pixels);
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      // The pixel's centre, with y turned back: row 0 of 20 at density 2 is at local y 9.75.
      const Vec2 local = Vec2(x + 0.5F, pixels.height - y - 0.5F) / density;
      const auto kept = static_cast<uint8_t>(Coverage(local, density) * 255 + 0.5F);
      if (kept < 255) pixels.At(x, y) = pixels.At(x, y) * Color{kept, kept, kept, kept};
    }
  }
}

}  // namespace corvanth
