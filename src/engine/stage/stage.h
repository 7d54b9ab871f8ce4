#pragma once

#include <filesystem>

#include "base/result.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "engine/graphics/batcher.h"
#include "engine/graphics/bitmap.h"
#include "engine/stage/game_scene.h"

namespace corvanth {

// The screen: 768 points high, as wide as the window's shape allows, and the scene that it shows.
class Stage : public Singleton<Stage> {
 public:
  static constexpr int kHeight = 768;
  static constexpr int kDesignWidth = 1334;
  static constexpr int kMinWidth = 1024;
  static constexpr int kMaxWidth = 1800;

  Stage(int screen_width, float density);

  GameScene& GetGameScene() { return scene_; }

  Size ScreenSize() const { return scene_.ContentSize(); }
  // Pixels per point.
  float Density() const { return density_; }
  // Emitted with the new screen size.
  Signal<Size>& Resized() { return resized_; }

  // Fits the screen into a window. One that is too narrow or too wide gets black bars.
  void Resize(int pixel_width, int pixel_height);
  // Where the screen lies in the window, in pixels from its top-left corner.
  Rect Viewport() const { return viewport_; }
  Vec2 PixelToScreen(Vec2 pixel) const;
  Vec2 ScreenToPixel(Vec2 point) const;

  // These need neither a display nor a graphics card.
  Bitmap Screenshot();
  Result<> SaveScreenshot(const std::filesystem::path& png_file);

  // Draws the scene and batches it for a graphics card. Valid until the tree next changes.
  const BatchedFrame& BuildFrame();
  // Of the last frame built.
  const RenderStats& Stats() const { return batcher_.Stats(); }
  // What the last frame drew, back to front.
  const DrawList& LastDrawList() const { return draw_list_; }
  // Batches a list drawn by other means on the stage's own texture pages, where the images of
  // its frames already lie.
  const BatchedFrame& Batch(const DrawList& list) { return batcher_.Build(list); }
  void SetMaxTextureSize(int pixels) { batcher_ = Batcher(pixels); }

 private:
  const DrawList& DrawScene();

  float density_ = 1;
  Rect viewport_;
  Signal<Size> resized_;
  DrawList draw_list_;
  Batcher batcher_;
  GameScene scene_;
};

}  // namespace corvanth
