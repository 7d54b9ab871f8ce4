// A crowded frame through SDL, beside the least that SDL could be asked to do for the same picture.

#include <SDL.h>

#include <cstdlib>

#include "benchmarks.h"
#include "crowd.h"
#include "engine/stage/stage.h"
#include "engine/window/presenter.h"
#include "rig.h"

namespace corvanth::bench {
namespace {

constexpr int kWarmUpFrames = 300;
constexpr int kFrames = 40;

// Reading a pixel back makes the driver finish what it has queued.
void WaitForDriver(SDL_Renderer* renderer) {
  const SDL_Rect corner{0, 0, 1, 1};
  uint32_t pixel = 0;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

// The finished vertices on the finished textures: no update, no batching, no uploads.
void Replay(SDL_Renderer* renderer, const Presenter& presenter, const BatchedFrame& frame) {
  constexpr int kStride = sizeof(Vertex);
  SDL_RenderClear(renderer);
  for (const BatchedFrame::Batch& batch : frame.batches) {
    const Vertex& first = frame.vertices[batch.first_vertex];
    SDL_RenderGeometryRaw(renderer, presenter.TextureOf(batch.page), &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x,
                          kStride, batch.vertex_count, &frame.indices[batch.first_index],
                          batch.index_count, sizeof(int));
  }
  SDL_RenderPresent(renderer);
  WaitForDriver(renderer);
}

SDL_Window& OpenWindow() {
  // A software driver then draws on this thread, where its time is counted.
  setenv("LP_NUM_THREADS", "0", true);
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_Window* window = nullptr;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    window = SDL_CreateWindow("Corvanth", 0, 0, Stage::kDesignWidth, Stage::kHeight, 0);
  }
  if (!window) Abandon(SDL_GetError());
  return *window;
}

}  // namespace

void MeasureWholeFrame(Report& report) {
  Report::Heading("The 200 players' whole frame, drawn through SDL");
  Rig rig;
  rig.Enter();
  Crowd crowd;
  crowd.GrowTo(200);
  for (int frame = 0; frame < kWarmUpFrames; ++frame) {
    crowd.Act();
    rig.Frame();
    Rig::FinishPainting();
  }

  SDL_Window& window = OpenWindow();
  const std::unique_ptr<Presenter> presenter = Presenter::Create(window, Stage::Instance());
  if (!presenter) Abandon(SDL_GetError());
  SDL_Renderer* renderer = SDL_GetRenderer(&window);
  rig.draw = [&] {
    presenter->Present();
    WaitForDriver(renderer);
  };

  Samples whole;
  Samples bare;
  for (int frame = 0; frame < kFrames; ++frame) {
    const double messages = Timed([&] { crowd.Act(); });
    whole.Add(messages + rig.Frame());
    const BatchedFrame* batches = presenter->LastFrame();
    if (!batches) Abandon("SDL found no graphics driver; install libgl1-mesa-dri");
    bare.Add(Timed([&] { Replay(renderer, *presenter, *batches); }));
  }
  Report::Figure("whole frame, median", whole.Median(), "ms");
  Report::Figure("a bare SDL replay of its quads, median", bare.Median(), "ms");
  report.AtMost("against the replay", whole.Median() / bare.Median(), 1.3, "times");
  Report::Figure("memory at its peak, with the driver and its textures", PeakMegabytes(), "MB");
}

}  // namespace corvanth::bench
