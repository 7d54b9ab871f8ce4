#pragma once

#include <optional>

#include "base/geometry.h"

// The longest jump, in tiles.
namespace corvanth::COMMON_CONSTS {

inline constexpr int JUMPING_MAX_DISTANCE = 12;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

class MainRole;
class PathWalker;

// Decides the main role's jumps and reports them to the server.
class Jumper {
 public:
  Jumper(MainRole& role, PathWalker& walker) : role_(role), walker_(walker) {}

  bool CanJump() const;
  void JumpToPoint(Vec2 world, bool may_hop, bool clear_path);
  void JumpInDistance(double tiles);
  void SetNextJumpMoveDir(Vec2 dir, int dir_number);
  void Update(double now);
  void ReportLanding() const;
  void ForgetDirection();

 private:
  void SendRestOfLeg() const;
  void SyncJumpProcess() const;

  MainRole& role_;
  PathWalker& walker_;
  TilePos last_target_;
  Vec2 next_jump_move_dir_;
  std::optional<int> next_jump_dir_number_;
  double next_sync_jump_process_time_ = 0;
  bool is_jump_standby_ = false;
};

}  // namespace corvanth
