// Our own work in a crowded frame: the messages, the update, drawing and batching.

#include <cstdlib>

#include "benchmarks.h"
#include "crowd.h"
#include "engine/graphics/image.h"
#include "engine/nodes/node.h"
#include "engine/stage/stage.h"
#include "rig.h"

namespace corvanth::bench {
namespace {

constexpr int kWarmUpFrames = 900;
constexpr int kFrames = 1200;

struct Battle {
  Samples milliseconds;
  Samples draw_calls;
  Samples quads;
  Samples uploads;
};

// A frame waits for its painting, as it could at 60 a second, so that all of it is drawn.
Battle Fight(Rig& rig, Crowd& crowd, int frames) {
  Battle battle;
  for (int frame = 0; frame < frames; ++frame) {
    const double messages = Timed([&] { crowd.Act(); });
    const double work = rig.Frame();
    battle.milliseconds.Add(messages + work + Timed(Rig::FinishPainting));
    const RenderStats& stats = Stage::Instance().Stats();
    battle.draw_calls.Add(stats.draw_calls);
    battle.quads.Add(stats.quads);
    battle.uploads.Add(stats.uploads);
  }
  return battle;
}

// To see what is being measured.
void SaveShot(std::string_view name) {
  const char* folder = std::getenv("CORVANTH_SHOTS");
  if (!folder) return;
  const Result<> saved = Stage::Instance().SaveScreenshot(Format("%s/%s.png", folder, name));
  if (!saved) Abandon(saved.Message());
}

}  // namespace

void MeasureCrowd(Report& report) {
  Rig rig;
  rig.Enter();
  Crowd crowd;

  Report::Heading("200 players with followers and 100 monsters, moving and fighting in view");
  crowd.GrowTo(200);
  Fight(rig, crowd, kWarmUpFrames);
  const Battle battle = Fight(rig, crowd, kFrames);
  report.AtMost("update and batching, median", battle.milliseconds.Median(), 2, "ms");
  report.AtMost("update and batching, 99th percentile", battle.milliseconds.Percentile(99), 4,
                "ms");
  report.AtMost("draw calls, most in a frame", battle.draw_calls.Largest(), 100, "");
  Report::Figure("quads, median", battle.quads.Median(), "");
  Report::Figure("nodes alive", Node::LiveCount(), "");
  Report::Figure("pictures uploaded, median", battle.uploads.Median(), "");
  Report::Figure("pictures uploaded, most in a frame", battle.uploads.Largest(), "");
  report.AtMost("memory at its peak, practice server included", PeakMegabytes(), 300, "MB");
  Report::Figure("pixels in memory", static_cast<double>(Image::LiveBytes()) / (1 << 20), "MB");
  Report::Figure("textures for the graphics card",
                 static_cast<double>(Stage::Instance().Stats().texture_bytes) / (1 << 20), "MB");
  SaveShot("crowd_200");

  Report::Heading("The same with 1,000 players");
  crowd.GrowTo(1000);
  Fight(rig, crowd, kWarmUpFrames / 3);
  const Battle great = Fight(rig, crowd, kFrames / 3);
  Report::Figure("update and batching, median", great.milliseconds.Median(), "ms");
  report.AtMost("against 200 players", great.milliseconds.Median() / battle.milliseconds.Median(),
                6, "times");
  Report::Figure("draw calls, median", great.draw_calls.Median(), "");
  Report::Figure("draw calls, most in a frame", great.draw_calls.Largest(), "");
  Report::Figure("quads, median", great.quads.Median(), "");
  Report::Figure("nodes alive", Node::LiveCount(), "");
  Report::Figure("pictures uploaded, median", great.uploads.Median(), "");
  SaveShot("crowd_1000");
}

}  // namespace corvanth::bench
