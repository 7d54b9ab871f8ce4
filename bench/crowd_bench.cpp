// Our own work in a crowded frame: the messages, the update, drawing and batching.

#include <cstdlib>

#include "benchmarks.h"
#include "crowd.h"
#include "engine/graphics/image.h"
#include "engine/nodes/figure.h"
#include "engine/nodes/node.h"
#include "engine/stage/stage.h"
#include "flat_frame.h"
#include "rig.h"

namespace corvanth::bench {
namespace {

constexpr int kWarmUpFrames = 900;
constexpr int kFrames = 1200;

struct Battle {
  Samples milliseconds;
  Samples limit;  // The flat frame of the same shapes, measured between the crowd's frames.
  Samples draw_calls;
  Samples quads;
  Samples uploads;
};

// A frame waits for its painting, as it could at 60 a second, so that all of it is drawn. After
// each, its own shapes are batched once more from a flat array: the limit it is measured against,
// taken at the same moment, so that the machine's load weighs on both alike.
Battle Fight(Rig& rig, Crowd& crowd, int frames) {
  Battle battle;
  FlatFrame flat;
  for (int frame = 0; frame < frames; ++frame) {
    const double messages = Timed([&] { crowd.Act(); });
    const double work = rig.Frame();
    battle.milliseconds.Add(messages + work + Timed(Rig::FinishPainting));
    const RenderStats& stats = Stage::Instance().Stats();
    battle.draw_calls.Add(stats.draw_calls);
    battle.quads.Add(stats.quads);
    battle.uploads.Add(stats.uploads);
    flat.Take(Stage::Instance().LastDrawList());
    battle.limit.Add(flat.Build());
  }
  return battle;
}

// The crowd's update and batching, and the same against the flat frame of its shapes.
void AgainstLimit(Report& report, const Battle& battle) {
  constexpr double kTimesTheLimit = 3;
  constexpr double kTail = 99;
  const double median = battle.milliseconds.Median();
  const double tail = battle.milliseconds.Percentile(kTail);
  Report::Figure("update and batching, median", median, "ms");
  Report::Figure("update and batching, 99th percentile", tail, "ms");
  Report::Figure("flat frame of the same shapes, median", battle.limit.Median(), "ms");
  Report::Figure("flat frame of the same shapes, 99th percentile", battle.limit.Percentile(kTail),
                 "ms");
  report.AtMost("against the flat frame, median", median / battle.limit.Median(), kTimesTheLimit,
                "times");
  report.AtMost("against the flat frame, 99th percentile", tail / battle.limit.Percentile(kTail),
                kTimesTheLimit, "times");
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
  // To measure the figures against the same nodes walked one by one, each on its own clock.
  const bool plain = std::getenv("CORVANTH_PLAIN_FIGURES") != nullptr;
  Figure::SetPlainNodes(plain);
  if (plain) Report::Heading("Figures drawn and advanced as plain nodes, layer by layer");
  Rig rig;
  rig.Enter();
  Crowd crowd;

  Report::Heading("200 players with followers and 100 monsters, moving and fighting in view");
  crowd.GrowTo(200);
  Fight(rig, crowd, kWarmUpFrames);
  const Battle battle = Fight(rig, crowd, kFrames);
  AgainstLimit(report, battle);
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
  AgainstLimit(report, great);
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
