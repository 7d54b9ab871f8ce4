#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "base/base_services.h"
#include "base/files.h"
#include "engine/engine_services.h"
#include "engine/input/input.h"
#include "engine/stage/stage.h"

namespace corvanth {

// A headless engine over the shipped content, with a scratch folder laid on top of it.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit EngineTest(const EngineOptions& options = {});

  // The interface's render group, in screen points.
  Node& Screen() { return Stage::Instance().GetGameScene().RenderGroup(GRQ_UI); }

  void Step(int frames = 1);
  void Wait(double seconds);

  // Each of these takes frames, as a real finger does.
  void Tap(Vec2 point);
  void Tap(const Node& node) { Tap(node.BoundsOnScreen().Center()); }
  void Drag(Vec2 from, Vec2 to, int frames = 10);

  // The colour at a point of the screen.
  Color PixelAt(Vec2 point) const;
  // Saves NAME.png into the folder that CORVANTH_SHOTS names, if that is set.
  void SaveShot(std::string_view name) const;

  // Adds a file to the content.
  void WriteContent(std::string_view path, std::string_view bytes) const;
  void WriteContent(std::string_view path, const Bitmap& png) const;

  TemporaryFolder scratch_;
  BaseServices base_;
  EngineServices engine_;
};

}  // namespace corvanth
