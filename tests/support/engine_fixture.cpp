/*
 * Runs the engine in fixed frames of a sixtieth of a second: the base services advance, the engine
 * updates, and the frame ends. Waits and touches are built from Step, so each touch event is
 * followed by a frame before the next one.
 */
#include "support/engine_fixture.h"

#include <cstdlib>

#include "base/maths.h"
#include "engine/graphics/imaging.h"

namespace corvanth {

EngineTest::EngineTest(const EngineOptions& options)
    : base_({.content_roots = {scratch_.Path(), ContentRoot::ShippedFolder()}}), engine_(options) {}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    base_.Advance(kFrameSeconds);
    engine_.Update(kFrameSeconds);
    engine_.EndFrame();
  }
}

// Rounds to whole frames: 0.5 seconds makes 30, and 0.005 seconds makes none.
void EngineTest::Wait(double seconds) { Step(RoundToInt(seconds / kFrameSeconds)); }

void EngineTest::Tap(Vec2 point) { Drag(point, point, 0); }

// The default 10 moves take 12 frames, with one after the press and one after the release; a tap
// has no moves and takes 2.
void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
  Input::Instance().TouchDown(from);
  Step();
  for (int i = 1; i <= frames; ++i) {
    Input::Instance().TouchMove(Lerp(from, to, Ratio(i, frames)));
    Step();
  }
  Input::Instance().TouchUp(to);
  Step();
}

Color EngineTest::PixelAt(Vec2 point) const {
  Stage& stage = Stage::Instance();
  const Bitmap shot = stage.Screenshot();
  // Points count up from the bottom and rows down from the top: at density 2 and height 100, y =
  // 10 reads row 79.
  return shot.At(FloorToInt(point.x * stage.Density()),
                 shot.height - 1 - FloorToInt(point.y * stage.Density()));
}

void EngineTest::SaveShot(std::string_view name) const {
  const char* folder = std::getenv("CORVANTH_SHOTS");
  if (!folder) return;
  EXPECT_TRUE(Stage::Instance().SaveScreenshot(Format("%s/%s.png", folder, name)));
}

void EngineTest::WriteContent(std::string_view path, std::string_view bytes) const {
  EXPECT_TRUE(WriteFileAtomically(scratch_.Path() / path, bytes));
}

void EngineTest::WriteContent(std::string_view path, const Bitmap& png) const {
  EXPECT_TRUE(SavePng(png, scratch_.Path() / path));
}

}  // namespace corvanth
