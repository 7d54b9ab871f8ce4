/*
 * Fits a screen of fixed height and bounded width into a window, converts between window pixels
 * and screen points, and draws the scene into one draw list, which is either rasterised for a
 * screenshot or batched for a graphics card. Resize sets the density and viewport that the rest
 * relies on.
 */
#include "engine/stage/stage.h"

#include <algorithm>

#include "base/maths.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/imaging.h"
#include "engine/graphics/rasterizer.h"
#include "engine/nodes/figure.h"

namespace corvanth {

Stage::Stage(int screen_width, float density) {
  Figure::ResetFrames();
  const int width = std::clamp(screen_width, kMinWidth, kMaxWidth);
  Resize(RoundToInt(width * density), RoundToInt(kHeight * density));
}

void Stage::Resize(int pixel_width, int pixel_height) {
  if (pixel_width <= 0 || pixel_height <= 0) return;
  // The smaller ratio wins, so that the full height and the least width both fit: 1024 by 1536
  // pixels give min(2, 1) = 1, and bars of 384 pixels above and below.
  density_ =
      static_cast<float>(std::min(Ratio(pixel_height, kHeight), Ratio(pixel_width, kMinWidth)));
  const Size size(std::clamp(RoundToInt(pixel_width / density_), kMinWidth, kMaxWidth), kHeight);
  const int width = std::clamp(RoundToInt(size.width * density_), 1, pixel_width);
  const int height = std::clamp(RoundToInt(size.height * density_), 1, pixel_height);
  viewport_ = {(pixel_width - width) / 2, (pixel_height - height) / 2, width, height};
  scene_.SetDensity(density_);
  // A change of density alone ends here, with the viewport already updated; listeners hear only of
  // a new size in points.
  if (size == ScreenSize()) return;
  scene_.SetContentSize(size);
  resized_.Emit(size);
}

Vec2 Stage::PixelToScreen(Vec2 pixel) const {
  // Pixels run down and points run up, so y is measured from the viewport's lower edge.
  return Vec2(pixel.x - viewport_.x, viewport_.Top() - pixel.y) / density_;
}

Vec2 Stage::ScreenToPixel(Vec2 point) const {
  return {viewport_.x + point.x * density_, viewport_.Top() - point.y * density_};
}

const DrawList& Stage::DrawScene() {
  draw_list_.Clear();
  Figure::NewFrame();
  const Transform to_pixels{.a = density_, .d = -density_, .ty = viewport_.height};
  Canvas(draw_list_, to_pixels, {Vec2{}, viewport_.GetSize()}, density_).DrawTree(scene_);
  return draw_list_;
}

Bitmap Stage::Screenshot() {
  Bitmap shot(RoundToInt(viewport_.width), RoundToInt(viewport_.height), kBlack);
  Rasterize(DrawScene(), shot);
  for (Color& pixel : shot.pixels) pixel.a = 255;
  return shot;
}

Result<> Stage::SaveScreenshot(const std::filesystem::path& png_file) {
  return SavePng(Screenshot(), png_file);
}

const BatchedFrame& Stage::BuildFrame() { return batcher_.Build(DrawScene()); }

}  // namespace corvanth
