#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/batcher.h"
#include "engine/graphics/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace corvanth {

class Stage;

// Puts the stage's frames on a window: batches through the graphics card, or, where SDL finds
// none, whole frames from our own rasteriser.
class Presenter {
 public:
  // Null when the window cannot be drawn on at all.
  static std::unique_ptr<Presenter> Create(SDL_Window& window, Stage& stage);
  Presenter(const Presenter&) = delete;
  ~Presenter();

  void Present();

  // For replaying the last frame in a benchmark. Null where frames are drawn in software.
  const BatchedFrame* LastFrame() const { return last_frame_; }
  SDL_Texture* TextureOf(int page) const { return textures_[page].handle; }

 private:
  struct Texture {
    SDL_Texture* handle = nullptr;
    int width = 0;
    int height = 0;
  };

  Presenter(SDL_Renderer& renderer, Stage& stage);

  void DrawBatches();
  void DrawInSoftware();
  void Resize(Texture& texture, int width, int height);
  void Upload(const Image& image);

  SDL_Renderer* renderer_;
  Stage& stage_;
  bool accelerated_ = false;
  const BatchedFrame* last_frame_ = nullptr;
  std::vector<Texture> textures_;  // By page.
  std::vector<Color> upload_;
};

}  // namespace corvanth
