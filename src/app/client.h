#pragma once

#include <memory>
#include <string>

#include "base/base_services.h"
#include "engine/engine_services.h"
#include "platform/platform_services.h"
#include "platform/settings.h"

namespace corvanth {

struct ClientOptions {
  BaseOptions base;
  EngineOptions engine;
  PlatformOptions platform;
  ClientSettings settings;
  // Off, the controllers are made at once and nobody signs in: for tests that play the server.
  bool signs_in = true;
};

// The whole game client. It can be made and destroyed any number of times, one at a time.
class Client {
 public:
  explicit Client(ClientOptions options);
  ~Client();

  // Without a window the client is headless, and repeats exactly for the same inputs.
  Result<> OpenWindow();
  void RunFrame(double seconds);
  bool HasEnded() const;

 private:
  class Game;

  void StartGame();

  ClientOptions options_;
  BaseServices base_;
  EngineServices engine_;
  PlatformServices platform_;
  Scope scope_;
  std::unique_ptr<Game> game_;
};

}  // namespace corvanth
