#pragma once

#include "engine/nodes/animate_sprite.h"

namespace corvanth {

class Character;

enum class FLYING_PROCESS_TYPE { NONE_FLYING, FLYING_UP, FLYING_IN_MAX_HEIGHT, FLYING_DOWN };

// How a character looks while it rises, flies and lands, and the cloud that it rides.
class Flight {
 public:
  explicit Flight(Character& owner) : owner_(owner) {}

  // Nothing happens when that is the phase already.
  void Enter(FLYING_PROCESS_TYPE phase);
  void Update(double elapsed);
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
