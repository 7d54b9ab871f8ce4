/*
 * Times one frame of a crowd of layered figures, with base and engine services alone and no
 * client. A skin rule is written to a temporary content folder first, as the figures' sprites name
 * looks from it. One closure moves the figures, updates the engine and builds the stage's frame,
 * and both the warm-up and the timed loop run it.
 */
#include <benchmark/benchmark.h>

#include "base/base_services.h"
#include "base/files.h"
#include "base/maths.h"
#include "engine/engine_services.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/shapes.h"
#include "engine/stage/stage.h"

namespace corvanth {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kLooks = 40;
constexpr std::string_view kFigureRule = R"json({"animations": {"bench_{look:#}":
    {"size": [96, 128], "frames": 8, "anchor": [0.5, 0],
     "layers": [{"oval": true, "size": ["keys(50,80)", 120], "fill": "#c08040"}]}}})json";

// A body, a weapon and wings, under an outlined name and a health bar.
Node& AddFigure(Node& group, int number) {
  Node& figure = group.Add();
  for (int part = 0; part < 3; ++part) {
    // Looks wrap at kLooks: figure 39 takes bench_39, bench_0 and bench_1. Neighbours share two
    // looks of their three.
    figure.Add<AnimateSprite>(AnimPath{"bench.png", Format("bench_%d", (number + part) % kLooks)});
  }
  figure.Add<Label>(Format("Wanderer %d", number), TextStyle{.size = 18, .outline = 1.5})
      .SetPosition({0, 150});
  figure.Add<ColorRect>(Color{200, 40, 40}, Size(60, 5)).SetPosition({-30, 130});
  return figure;
}

// The engine's share of a crowded frame: animating, sorting by height, drawing and batching.
void EngineCrowdFrame(benchmark::State& state) {
  // Declared before the services, so the folder is removed only after they are gone.
  const TemporaryFolder content;
  if (!WriteFileAtomically(content.Path() / "skin/bench.json", kFigureRule)) return;
  BaseServices base({.content_roots = {content.Path()}});
  EngineServices engine;
  Stage& stage = Stage::Instance();
  std::vector<Node*> figures;
  for (int i = 0; i < state.range(0); ++i) {
    figures.push_back(&AddFigure(stage.GetGameScene().RenderGroup(GRQ_SCENE_OBJ), i));
  }
  const auto frame = [&] {
    base.Advance(kFrameSeconds);
    for (size_t i = 0; i < figures.size(); ++i) {
      const double phase = Status::NowTime() / 4 + i;
      // Neighbours stand one radian apart on the curve, and y stays between -360 and 200.
      figures[i]->SetPosition({600 * std::sin(phase), 280 * std::cos(1.7 * phase) - 80});
      // The lower a figure stands, the higher its order: y = -360 gives 360, y = 200 gives -200.
      figures[i]->SetZOrder(-RoundToInt(figures[i]->Position().y));
    }
    engine.Update(kFrameSeconds);
    stage.BuildFrame();
    engine.EndFrame();
  };
  for (int warm_up = 0; warm_up < 100; ++warm_up) frame();
  for ([[maybe_unused]] auto step : state) frame();
  // Both counters come from the last frame alone, not from an average.
  state.counters["draw_calls"] = stage.Stats().draw_calls;
  state.counters["quads"] = stage.Stats().quads;
}
BENCHMARK(EngineCrowdFrame)->Arg(300)->Arg(1100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvanth
