#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/result.h"

struct SDL_Window;
union SDL_Event;

namespace corvanth {

class Input;
class Presenter;
class Stage;

// The desktop window: it shows the stage, and turns the mouse and keyboard into input.
class Window {
 public:
  static Result<std::unique_ptr<Window>> Open(const std::string& title, Stage& stage, Input& input);
  Window(const Window&) = delete;
  ~Window();

  void PollEvents();
  void Render();

 private:
  Window(Stage& stage, Input& input);

  Result<> Create(const std::string& title);
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void FitStage();
  void FollowFocus();
  void WaitForRefresh();

  Stage& stage_;
  Input& input_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<Presenter> presenter_;
  float pixels_per_unit_ = 1;  // The desktop's units are not pixels on every display.
  bool composing_ = false;
  uint64_t last_present_ = 0;
};

}  // namespace corvanth
