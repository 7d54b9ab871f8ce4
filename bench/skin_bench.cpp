/*
 * Times a Skin drawing one picture, for a window frame, an item icon and a backdrop.
 */
#include <benchmark/benchmark.h>

#include "engine/skin/skin.h"

namespace corvanth {
namespace {

void SkinDraw(benchmark::State& state, const char* path) {
  // Made outside the loop, so its construction is not timed.
  const Skin skin{ContentRoot()};
  for (auto _ : state) benchmark::DoNotOptimize(skin.Draw(path, 1));
}

BENCHMARK_CAPTURE(SkinDraw, window_frame, "res/xui/common/window_frame.png");
BENCHMARK_CAPTURE(SkinDraw, item_icon, "res/samples/item_icon.png");
BENCHMARK_CAPTURE(SkinDraw, backdrop, "res/painting/backdrop_night.jpg");

}  // namespace
}  // namespace corvanth
