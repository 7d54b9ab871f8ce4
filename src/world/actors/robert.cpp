/*
 * Walks a role through a queue of target tiles by means of one timer. When goto_next_pos_time_
 * falls due, Update takes the front target and DoMoveOperate looks for a path to it. StartLeg
 * walks or jumps to the path's current point, MoveEnd goes on to the next one, and OnMovePathEnd
 * sets the timer again.
 */
#include "world/actors/robert.h"

#include "base/status.h"
#include "world/scene/game_map_helper.h"

namespace corvanth {
namespace {

// In hundredths of a second.
double TimeIn(int shortest, int longest) {
  // Dividing by 100.0 keeps the fraction: a draw of 150 gives a moment 1.5 seconds from now.
  return Status::NowTime() + GameMath::Rand(shortest, longest) / 100.0;
}

}  // namespace

Robert::Robert(std::shared_ptr<RoleVo> vo) : Role(SceneObjType::Robert, std::move(vo)) {}

void Robert::StartMoveByTargetPosList(const std::vector<TilePos>& targets) {
  target_pos_list_.assign(targets.begin(), targets.end());
  goto_next_pos_time_ = TimeIn(100, 200);
}

void Robert::Update(double now, double elapsed) {
  Role::Update(now, elapsed);
  if (!goto_next_pos_time_ || now < *goto_next_pos_time_) return;
  // Cleared before the move, because DoMoveOperate may set it again, and clearing it afterwards
  // would lose that.
  goto_next_pos_time_.reset();
  if (target_pos_list_.empty()) return;
  const TilePos target = target_pos_list_.front();
  target_pos_list_.pop_front();
  DoMoveOperate(target);
}

// A target that falls due in the air is spent without a move.
void Robert::DoMoveOperate(TilePos target) {
  if (IsJumping()) return;
  GameMap* map = HandleGameMapHandler().GetGameMap();
  if (!map || map->findPath(GetLogicPos(), target) <= 1) {
    // Due at once: the unreachable target is already off the queue, so the next Update tries the
    // one after it.
    goto_next_pos_time_ = Status::NowTime();
    return;
  }
  path_.Set(map->LastPath());
  StartLeg();
}

void Robert::StartLeg() {
  // This may insert a take-off or landing point, so the current point is read afterwards.
  path_.AdjustPosPath(GetRealPos());
  const PathPoint point = path_.Current();
  point.is_target_jumpnode ? JumpToPoint(point.pos) : DoMove(point.pos);
}

void Robert::ContinueMove() {
  path_.Advance();
  StartLeg();
}

void Robert::JumpToPoint(Vec2 world) {
  const int action = GetJump().jumping_step == 1 ? GetJump().jump_act : GameMath::Rand(1, 3);
  // The move comes first because StartJumpUp fits the jump to the present segment.
  DoMove(world);
  SetJumpingStep(1);
  StartJumpUp(action);
  cache_move_on_jumpdown_ = false;
}

bool Robert::MoveEnd() {
  if (!path_.HasNext()) return true;
  if (IsJumping()) {
    // In the air the next leg has to wait; OnJumpingDownEnd starts it after the landing.
    cache_move_on_jumpdown_ = true;
  } else {
    ContinueMove();
  }
  return false;
}

void Robert::OnMovePathEnd() { goto_next_pos_time_ = TimeIn(0, 500); }

void Robert::OnJumpingDownEnd() {
  Role::OnJumpingDownEnd();
  if (std::exchange(cache_move_on_jumpdown_, false)) ContinueMove();
}

}  // namespace corvanth
