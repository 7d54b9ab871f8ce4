/*
 * Keeps a role's jump in step with its movement over the ground. StartJumpUp launches the vertical
 * arc and sets a travel speed, DoMove sets that speed again for a new segment, and UpdateJump
 * advances the height until OnJumpingDownEnd clears the jump and picks the next state. They share
 * jump_, whose travel speed GetMoveSpeed uses whenever it beats the walking speed.
 */
#include "base/maths.h"
#include "protocol/scene.h"
#include "world/actors/role.h"

namespace corvanth {
namespace {

constexpr double kJumpRise = 150;
constexpr double kHopRise = 50;
// The ground is covered a little before the fall ends, so that a jump never lands short.
constexpr double kTravelShare = 0.96;
// Another player's segment may be a long walk with a mere hop in it.
constexpr double kFastestSeenJump = 800;

}  // namespace

bool Role::IsJumping() const { return jump_.jumping_process != JUMPING_PROCESS_TYPE::NONE_JUMPING; }

bool Role::IsJumpingDown() const {
  return jump_.jumping_process == JUMPING_PROCESS_TYPE::JUMPING_DOWN;
}

double Role::GetMoveSpeed() const {
  return std::max(Character::GetMoveSpeed(), jump_.jump_move_speed);
}

void Role::DoMove(Vec2 world) {
  Character::DoMove(world);
  if (!IsJumping() || IsDead()) return;
  if (GetState() != ActorState::Jump) ChangeState(ActorState::Jump);
  FitJumpToSegment();
}

void Role::StartJumpUp(int action, double extra_height, bool is_hop) {
  if (IsDead()) return;
  if (!IsMove() && GetState() != ActorState::Jump) mover_.Halt();
  is_hop_ = is_hop;
  jump_.jump_act = std::clamp(action, 1, 3);
  jump_.Launch((is_hop ? kHopRise : kJumpRise) + extra_height);
  ChangeState(ActorState::Jump);
  // Comes after is_hop_ is set and the launch is made, since the fit reads both the hop flag and
  // the time to land.
  FitJumpToSegment();
  PlayAnimation(SceneObjState::Move, FrameTime::Move);
}

// With 300 left to go and 0.5 seconds in the air, the speed is 300 / (0.5 * 0.96) = 625. A hop
// gives 0, which leaves the walking speed in force.
void Role::FitJumpToSegment() {
  double speed = is_hop_ ? 0 : Ratio(GetMoveRemainDistance(), jump_.TimeToLand() * kTravelShare);
  if (GetType() == SceneObjType::Role) speed = std::min(speed, kFastestSeenJump);
  jump_.jump_move_speed = speed;
}

void Role::CalcJumpProcessOnEnter() {
  const RoleVo& vo = GetVo();
  const bool is_second = vo.move_mode == MOVE_MODE::MOVE_MODE_JUMP2;
  if (IsDead() || (vo.move_mode != MOVE_MODE::MOVE_MODE_JUMP1 && !is_second)) return;
  SetJumpingStep(is_second ? 2 : 1);
  jump_.jumping_height = std::clamp(vo.height, 0.0, 2 * kJumpRise);
  StartJumpUp(vo.move_mode_param);
  jump_.jump_speed = std::clamp(vo.jump_speed, -jump_.jump_speed, jump_.jump_speed);
  // StartJumpUp fitted the speed to a full launch; the record's own jump speed changes the time to
  // land, so it is fitted again.
  FitJumpToSegment();
}

void Role::UpdateJump(double elapsed) {
  // Read before Advance, so that StartJumpDown runs only on the update in which the rise turns
  // into a fall.
  const bool was_rising = !IsJumpingDown();
  jump_.Advance(elapsed);
  ApplyJumpHeight();
  if (!IsJumpingDown()) return;
  if (was_rising) StartJumpDown();
  if (jump_.jumping_height <= 0) OnJumpingDownEnd();
}

void Role::OnJumpingDownEnd() {
  jump_ = {.jump_act = jump_.jump_act};
  if (GetState() != ActorState::Jump) {
    if (!IsDead()) RefreshAnimation();
  } else if (mover_.IsUnderWay()) {
    ChangeState(ActorState::Move);
  } else {
    ChangeToCommonState();
  }
}

void Role::ApplyJumpHeight() {
  model_height_offset_ = static_cast<float>(jump_.jumping_height);
  ApplyModelHeight();
}

}  // namespace corvanth
