#pragma once

#include "framework/err_num_callbacks.h"
#include "framework/game_net.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/restart.h"
#include "framework/tables/config_manager.h"

namespace corvanth {

// Owns this layer's singletons, but for TimeCtrl, which is the first of the controllers.
class FrameworkServices {
 public:
  explicit FrameworkServices(ClientSettings settings = {}) : config_(std::move(settings)) {}

 private:
  GlobalConfig config_;
  RestartRequest restart_;
  ConfigManager tables_;
  Language language_;
  ErrNumCallbacks err_num_callbacks_;
  GameNet net_;
};

}  // namespace corvanth
