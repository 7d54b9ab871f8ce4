#pragma once

#include <optional>

#include "base/geometry.h"

namespace corvanth {

class MainRole;

// Decides the main role's jumps and reports them to the server.
class Jumper {
 public:
  explicit Jumper(MainRole& role) : role_(role) {}

  bool CanJump() const;
  void JumpToPoint(Vec2 world, bool may_hop, bool clear_path);
  void JumpInDistance(double tiles);
  void SetNextJumpMoveDir(Vec2 dir, int dir_number);
  void Update(double now);
  void ReportLanding() const;
  void ForgetDirection();

 private:
  void SyncJumpProcess() const;

  MainRole& role_;
  TilePos last_target_;
  Vec2 next_jump_move_dir_;
  std::optional<int> next_jump_dir_number_;
  double next_sync_jump_process_time_ = 0;
  bool is_jump_standby_ = false;
};

}  // namespace corvanth
