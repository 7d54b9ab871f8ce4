#pragma once

#include "engine/nodes/animate_sprite.h"

// A flight's height, times and look, in world pixels and seconds.
namespace corvanth::COMMON_CONSTS {

inline constexpr double FLYING_MAX_HEIGHT = 240;
inline constexpr double FLYING_UP_USE_TIME = 1.2;
inline constexpr double FLYING_DOWN_USE_TIME = 1;
inline constexpr int FLYING_SHADOW_MIN_OPACITY = 90;
inline constexpr double FLYING_SHADOW_MAX_SCALE = 1.6;
inline constexpr double FLYING_CAMCERA_SCALE = 0.8;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

class Character;

enum class FLYING_PROCESS_TYPE { NONE_FLYING, FLYING_UP, FLYING_IN_MAX_HEIGHT, FLYING_DOWN };

// How a character looks while it rises, flies and lands, and the cloud that it rides.
class Flight {
 public:
  // World pixels a second.
  static constexpr double kRiseSpeed =
      COMMON_CONSTS::FLYING_MAX_HEIGHT / COMMON_CONSTS::FLYING_UP_USE_TIME;
  static constexpr double kLandingSpeed =
      COMMON_CONSTS::FLYING_MAX_HEIGHT / COMMON_CONSTS::FLYING_DOWN_USE_TIME;

  explicit Flight(Character& owner) : owner_(owner) {}

  // Nothing happens when that is the phase already.
  void Enter(FLYING_PROCESS_TYPE phase);
  void Update(double elapsed);
  // For the next flight.
  void ChooseCloud(int res_id) { cloud_res_id_ = res_id; }
  void CreateCloud(int res_id);
  void RemoveCloud();

  FLYING_PROCESS_TYPE Phase() const { return phase_; }
  double Height() const { return height_; }
  // Of the cloud's effect; 0 for none.
  int CloudResId() const { return cloud_res_id_; }
  AnimateSprite* Cloud() const { return cloud_.Get(); }

 private:
  void Draw();
  double CameraFactor() const;

  Character& owner_;
  FLYING_PROCESS_TYPE phase_ = FLYING_PROCESS_TYPE::NONE_FLYING;
  double height_ = 0;
  int cloud_res_id_ = 0;
  Handle<AnimateSprite> cloud_;
};

}  // namespace corvanth
