#pragma once

#include <deque>

#include "world/actors/role.h"
#include "world/actors/role/jump_path.h"

namespace corvanth {

// A fake player, known only to this client, that strolls from target to target.
class Robert : public Role {
 public:
  explicit Robert(std::shared_ptr<RoleVo> vo);

  // It sets off in a second or two, pauses between targets, and ends exactly on the last.
  void StartMoveByTargetPosList(const std::vector<TilePos>& targets);
  void Update(double now, double elapsed) override;

 protected:
  // Its record is made on this client and names no direction, so it keeps facing the viewer.
  // Read as 0, the record's direction would turn every new robot to the right.
  void InitDirNumber() override {}
  bool MoveEnd() override;
  void OnMovePathEnd() override;
  void OnJumpingDownEnd() override;

 private:
  void DoMoveOperate(TilePos target);
  void ContinueMove();
  void StartLeg();
  void JumpToPoint(Vec2 world);

  // Its own copy, used up from the front. Using up the creator's list itself would leave the
  // creator's check for the last target reading an empty list; the creator keeps the last target
  // for that check.
  std::deque<TilePos> target_pos_list_;
  std::optional<double> goto_next_pos_time_;
  JumpPath path_;
  bool cache_move_on_jumpdown_ = false;
};

}  // namespace corvanth
