/*
 * Draws the stage into an SDL window by one of two paths, chosen once in the constructor by
 * whether the renderer accepts the custom blend mode. Present clears the window, sets the
 * viewport, runs the chosen path and shows the result. The batch path keeps one texture for each
 * page of the frame and uploads changed images into it, while the software path sends a finished
 * picture through a single texture.
 */
#include "engine/window/presenter.h"

#include <SDL.h>

#include <algorithm>

#include "base/log.h"
#include "base/maths.h"
#include "engine/graphics/image.h"
#include "engine/stage/stage.h"

namespace corvanth {
namespace {

// For colours already multiplied by their alpha: the source is added whole to the target times one
// minus the source's alpha. Half-transparent white, stored as 128 in all four channels, gives 128
// over black.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

std::unique_ptr<Presenter> Presenter::Create(SDL_Window& window, Stage& stage) {
  SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
  // Second try without waiting for the display's refresh; Window::WaitForRefresh then paces the
  // frames.
  if (!renderer) renderer = SDL_CreateRenderer(&window, -1, 0);
  return std::unique_ptr<Presenter>(renderer ? new Presenter(*renderer, stage) : nullptr);
}

Presenter::Presenter(SDL_Renderer& renderer, Stage& stage) : renderer_(&renderer), stage_(stage) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  // SDL's software renderer refuses custom blend modes, so a failure here shows that no graphics
  // driver is behind it.
  accelerated_ = SDL_SetRenderDrawBlendMode(renderer_, PremultipliedBlend()) == 0;
  if (!accelerated_) WarningLog("No graphics driver was found: the game will draw slowly.");
  const int largest = std::min(info.max_texture_width, info.max_texture_height);
  stage_.SetMaxTextureSize(largest > 0 ? largest : Batcher::kPageSize);
}

// This frees the renderer's textures as well, so they need no loop of their own.
Presenter::~Presenter() { SDL_DestroyRenderer(renderer_); }

void Presenter::Present() {
  const Rect area = stage_.Viewport();
  const SDL_Rect viewport{RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.width),
                          RoundToInt(area.height)};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Clearing ignores the viewport, so whatever lies around the stage turns black too.
  SDL_RenderClear(renderer_);
  SDL_RenderSetViewport(renderer_, &viewport);
  if (accelerated_) {
    DrawBatches();
  } else {
    DrawInSoftware();
  }
  SDL_RenderPresent(renderer_);
}

void Presenter::DrawBatches() {
  const BatchedFrame& frame = stage_.BuildFrame();
  last_frame_ = &frame;
  // The list never shrinks, and its indices stay those of the frame's pages.
  textures_.resize(std::max(textures_.size(), frame.pages.size()));
  for (size_t i = 0; i < frame.pages.size(); ++i) {
    Resize(textures_[i], frame.pages[i].width, frame.pages[i].height);
  }
  // Uploads come after resizing, since a new texture starts without contents, and before the
  // batches that sample them.
  for (const Image* image : frame.uploads) Upload(*image);
  for (const BatchedFrame::Batch& batch : frame.batches) {
    constexpr int kStride = sizeof(Vertex);
    const Vertex& first = frame.vertices[batch.first_vertex];
    // The vertex pointers start at the batch's own first vertex, so its indices must count from
    // there and not from the start of the frame.
    SDL_RenderGeometryRaw(renderer_, textures_[batch.page].handle, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x,
                          kStride, batch.vertex_count, &frame.indices[batch.first_index],
                          batch.index_count, sizeof(int));
  }
}

void Presenter::DrawInSoftware() {
  const Bitmap frame = stage_.Screenshot();
  textures_.resize(1);
  Resize(textures_[0], frame.width, frame.height);
  SDL_UpdateTexture(textures_[0].handle, nullptr, frame.pixels.data(), frame.width * sizeof(Color));
  // Without rectangles the whole texture is stretched over the viewport.
  SDL_RenderCopy(renderer_, textures_[0].handle, nullptr, nullptr);
}

void Presenter::Resize(Texture& texture, int width, int height) {
  if (texture.width == width && texture.height == height) return;
  if (texture.handle) SDL_DestroyTexture(texture.handle);
  // The size is recorded even if creation then fails, so the same size is not tried and logged
  // again on each frame.
  texture = {nullptr, width, height};
  if (width == 0) return;
  texture.handle =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture.handle)
    return WarningLog("No texture of %d by %d: %s", width, height, SDL_GetError());
  SDL_SetTextureBlendMode(texture.handle, accelerated_ ? PremultipliedBlend() : SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(texture.handle, SDL_ScaleModeLinear);
}

void Presenter::Upload(const Image& image) {
  static_assert(TexturePage::kBorder == 1);
  const Image::Placement& place = image.GetPlacement();
  const Bitmap& pixels = image.Pixels();
  upload_.clear();
  // Rows and columns run one pixel past each side and repeat the edge, so linear filtering there
  // never mixes in a neighbour on the page. A 2 by 2 image is sent as 4 by 4. The image must not
  // be empty, or the clamp has no valid range.
  for (int y = -1; y <= pixels.height; ++y) {
    const auto row = pixels.pixels.begin() + std::clamp(y, 0, pixels.height - 1) * pixels.width;
    upload_.push_back(row[0]);
    upload_.insert(upload_.end(), row, row + pixels.width);
    upload_.push_back(row[pixels.width - 1]);
  }
  const SDL_Rect area{place.x - 1, place.y - 1, pixels.width + 2, pixels.height + 2};
  SDL_UpdateTexture(textures_[place.page].handle, &area, upload_.data(), area.w * sizeof(Color));
}

}  // namespace corvanth
