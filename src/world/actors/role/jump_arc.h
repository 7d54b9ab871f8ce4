#pragma once

namespace corvanth {

enum class JUMPING_PROCESS_TYPE { NONE_JUMPING, JUMPING_UP, JUMPING_DOWN };

// The rise and fall of a jump, in world pixels and seconds.
struct JumpArc {
  // From the present height, which a second jump adds to.
  void Launch(double rise);
  // Turns to falling at the top, and stops at the ground without ending the jump.
  void Advance(double elapsed);
  double TimeToLand() const;

  JUMPING_PROCESS_TYPE jumping_process = JUMPING_PROCESS_TYPE::NONE_JUMPING;
  double jumping_height = 0;
  double jump_speed = 0;       // Up is positive.
  double jump_aspeed = 0;      // The pull of the ground.
  double jump_move_speed = 0;  // Along the ground; 0 keeps the walking speed.
  int jumping_step = 0;        // How many take-offs since the ground.
  int jump_act = 0;            // 1 to 3.
};

}  // namespace corvanth
