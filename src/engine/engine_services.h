#pragma once

#include <memory>
#include <string>

#include "base/result.h"

namespace corvanth {

struct EngineOptions {
  int screen_width = 1334;  // In points. A window starts at this width.
  float density = 1;        // Pixels per point, until a window says otherwise.
};

// Owns this layer's singletons: Stage, Input, ResourceMgr, Fonts, SoundDevice and the rest.
// A BaseServices must outlive it. It is headless until a window is opened. One frame is:
//
//   engine.PollInput();
//   base.Advance(seconds);
//   engine.Update(seconds);
//   engine.Render();
//   engine.EndFrame();
//
// Headless, there are no threads and nothing is drawn but screenshots. Each load is delivered by
// the next Update, so a run repeats exactly.
class EngineServices {
 public:
  explicit EngineServices(const EngineOptions& options = {});
  ~EngineServices();

  // Fails, in words for the player, when there is no display.
  Result<> OpenWindow(const std::string& title);
  bool HasWindow() const;

  // Passes the window's events to Input and Stage.
  void PollInput();
  // Delivers finished loads, then advances the actions and the camera.
  void Update(double elapsed);
  // Draws the stage into the window, and waits for the display's next refresh.
  void Render();
  // Deletes the nodes that were removed during the frame.
  void EndFrame();

  // Blocks until every asynchronous load is delivered, those that the deliveries start included.
  void FinishLoading();

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace corvanth
