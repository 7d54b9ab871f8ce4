/*
 * Builds the engine's services, connects them and passes each stage of a frame on to those
 * concerned. Without a window, PollInput and Render do nothing, while Update and EndFrame work as
 * usual.
 */
#include "engine/engine_services.h"

#include "base/content.h"
#include "base/log.h"
#include "engine/actions/action.h"
#include "engine/input/input.h"
#include "engine/nodes/node_cleaner.h"
#include "engine/resources/resource_mgr.h"
#include "engine/skin/skin.h"
#include "engine/sound/sound_device.h"
#include "engine/stage/stage.h"
#include "engine/text/fonts.h"
#include "engine/window/window.h"

namespace corvanth {

// The order of the members matters: `resources` is built from `skin`, and `input` from `stage`.
// `window` uses both `stage` and `input`, and standing after them it is destroyed before them.
struct EngineServices::Parts {
  explicit Parts(const EngineOptions& options)
      : resources(Content::Instance(), skin, options.density),
        stage(options.screen_width, options.density) {}

  Skin skin{Content::Instance()};
  Fonts fonts;
  ResourceMgr resources;
  ActionManager actions;
  NodeCleaner cleaner;
  Stage stage;
  Input input{stage.GetGameScene()};
  std::unique_ptr<Window> window;
  SoundDevice sound;
};

EngineServices::EngineServices(const EngineOptions& options)
    : parts_(std::make_unique<Parts>(options)) {}

// The nodes go first, while every service that their destructors may call is still there.
EngineServices::~EngineServices() {
  parts_->stage.GetGameScene().RemoveAllChildren();
  // Deletes what was just removed. `cleaner` outlives the stage, the input and the window, and so
  // would any node still waiting in it.
  parts_->cleaner.EndFrame();
}

Result<> EngineServices::OpenWindow(const std::string& title) {
  // A second call succeeds and ignores its title.
  if (HasWindow()) return {};
  Result<std::unique_ptr<Window>> window = Window::Open(title, parts_->stage, parts_->input);
  if (!window) return window.GetError();
  parts_->window = std::move(*window);
  parts_->resources.Loads().StartWorkers();
  // Sound is optional: a failure is logged and the window stays open.
  if (const Result<> sound = parts_->sound.Open(); !sound) WarningLog("%s", sound.Message());
  return {};
}

bool EngineServices::HasWindow() const { return parts_->window != nullptr; }

void EngineServices::PollInput() {
  if (HasWindow()) parts_->window->PollEvents();
}

void EngineServices::Update(double elapsed) {
  parts_->resources.Update(elapsed, parts_->stage.Density());
  // After the loads and before the scene, so the scene's own update sees where this frame's
  // actions have put things.
  parts_->actions.Update(elapsed);
  parts_->stage.GetGameScene().Update(elapsed);
  parts_->input.Update();
  parts_->sound.Update();
}

void EngineServices::Render() {
  if (HasWindow()) parts_->window->Render();
}

void EngineServices::EndFrame() {
  parts_->cleaner.EndFrame();
  parts_->fonts.Trim();
}

void EngineServices::FinishLoading() { parts_->resources.Loads().Finish(); }

}  // namespace corvanth
