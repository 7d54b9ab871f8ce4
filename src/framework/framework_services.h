/*
 * Holds the framework singletons as plain members of one object, so they live exactly as long as
 * it does. Members are built from top to bottom and destroyed in reverse, which makes their order
 * part of the design.
 */
#pragma once

#include "framework/audio/audio_manager.h"
#include "framework/err_num_callbacks.h"
#include "framework/game_net.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/mirror.h"
#include "framework/resources/res_path.h"
#include "framework/restart.h"
#include "framework/tables/config_manager.h"
#include "framework/util/fps_sample_util.h"
#include "framework/util/frequency_limiter.h"
#include "framework/util/step_pool.h"
#include "framework/values/vo_store.h"

namespace corvanth {

// Owns this layer's singletons, but for TimeCtrl, which is the first of the controllers.
class FrameworkServices {
 public:
  explicit FrameworkServices(ClientSettings settings = {}) : config_(std::move(settings)) {}

 private:
  // Built first and destroyed last, so the members below may read the configuration in their
  // constructors and destructors.
  GlobalConfig config_;
  RestartRequest restart_;
  ConfigManager tables_;
  Language language_;
  ErrNumCallbacks err_num_callbacks_;
  ResPathSources res_path_sources_;
  StepPool step_pool_;
  FpsSampleUtil fps_;
  FrequencyLimiter frequency_limiter_;
  VoStore values_;
  AudioManager audio_;
  // Its constructor adds a timer and a frame update, so GlobalTimerQuest and Runner must be ready
  // before this object is built.
  GameNet net_;
  // Goes first at shutdown. Mirrors look it up with TryInstance, so a message that comes without
  // it is still stored, but no red dot is counted again.
  MirrorSeams mirror_seams_;
};

}  // namespace corvanth
