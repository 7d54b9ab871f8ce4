#include "world/actors/main_role/jumper.h"

#include "base/status.h"
#include "framework/game_net.h"
#include "framework/language.h"
#include "protocol/config.h"
#include "protocol/scene.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "world/actors/actor_events.h"
#include "world/actors/main_role.h"
#include "world/scene/game_map_helper.h"

namespace corvanth {
namespace {

constexpr int kMostJumps = 2;
constexpr float kHopDistance = 60;
constexpr int kHopAction = 3;
constexpr double kFirstReportSeconds = 0.05;
constexpr double kReportSeconds = 0.2;
constexpr Vec2 kFacings[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // By direction number.

}  // namespace

bool Jumper::CanJump() const {
  if (role_.IsGuide()) return true;
  if (role_.GetIsFlying() || role_.GetIsSpecialMove()) return false;
  const int step = role_.GetJump().jumping_step;
  return step == 0 ? role_.CanDoMove() : step > 0 && step < kMostJumps;
}

// The plain rule lets a newcomer always jump, and any role take its second jump in the air, dead or
// not; a corpse would then leap up and report a jump to the server, so the dead never jump.
void Jumper::JumpToPoint(Vec2 world, bool may_hop, bool clear_path) {
  if (role_.IsDead() || !CanJump()) return;
  if (clear_path) role_.ClearPathInfo();
  walker_.OnTakeOff();

  const int step = role_.GetJump().jumping_step + 1;
  int action = step == 2 ? role_.GetJump().jump_act : GameMath::Rand(1, 3);
  is_jump_standby_ = may_hop && Distance(world, role_.GetRealPos()) <= kHopDistance;
  if (is_jump_standby_) {
    action = kHopAction;
  } else {
    role_.DoMove(world);
    GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_MOVE_START);
  }
  role_.SetJumpingStep(step);
  role_.StartJumpUp(action, 0, is_jump_standby_);
  next_sync_jump_process_time_ = Status::NowTime() + kFirstReportSeconds;

  SendRestOfLeg();
  last_target_ = RenderUnit::WorldToLogic(world);
  const int mode = step == 1 ? MOVE_MODE::MOVE_MODE_JUMP1 : MOVE_MODE::MOVE_MODE_JUMP2;
  GameNet::Send(CSSetMoveMode{mode, last_target_.x, last_target_.y, action});
}

void Jumper::JumpInDistance(double tiles) {
  if (role_.IsEscorting()) return SysMsgCtrl::ErrorRemind(Lang("Common", "CanNotJump"));
  if (tiles <= 0) return;
  if (next_jump_move_dir_ == Vec2{}) next_jump_move_dir_ = role_.GetMoveSegment().Dir();
  if (!next_jump_dir_number_) next_jump_dir_number_ = role_.GetDirNumber();

  const Vec2 dir =
      next_jump_move_dir_ == Vec2{} ? kFacings[*next_jump_dir_number_] : next_jump_move_dir_;
  const TilePos own = role_.GetLogicPos();
  const Vec2 aim = RenderUnit::LogicToWorldXY(own.x + dir.x * tiles, own.y + dir.y * tiles);
  const TilePos landing = HandleGameMapHandler().GetRealLogicPosInJumpLine(role_.GetRealPos(), aim);
  JumpToPoint(RenderUnit::LogicToWorld(landing), true, true);
  // Kept until the landing; a press that did not jump has no landing to wait for, and its
  // direction would steer a much later press.
  if (!role_.IsJumping()) ForgetDirection();
}

void Jumper::SetNextJumpMoveDir(Vec2 dir, int dir_number) {
  next_jump_move_dir_ = dir;
  next_jump_dir_number_ = std::clamp(dir_number, GameMath::DirUp, GameMath::DirLeft);
}

void Jumper::ForgetDirection() {
  next_jump_move_dir_ = {};
  next_jump_dir_number_.reset();
}

void Jumper::Update(double now) {
  if (is_jump_standby_ || !role_.IsJumping() || now < next_sync_jump_process_time_) return;
  next_sync_jump_process_time_ = now + kReportSeconds;
  SyncJumpProcess();
}

// What is left of the leg, not its whole length: a hop into the saddle comes in mid-walk, and the
// whole length from there would report the role further on than its leg goes.
void Jumper::SendRestOfLeg() const {
  role_.SendMoveReq(role_.GetMoveRemainDistance() / Config::SCENE_TILE_WIDTH);
}

void Jumper::SyncJumpProcess() const {
  SendRestOfLeg();
  const JumpArc& jump = role_.GetJump();
  GameNet::Send(CSJumpProcessChange{
      .jumping_height = jump.jumping_height,
      .jump_speed = jump.jump_speed,
      .jump_aspeed = role_.IsJumpingDown() ? jump.jump_aspeed : -jump.jump_aspeed,
      .jump_move_speed = jump.jump_move_speed});
}

void Jumper::ReportLanding() const {
  GameNet::Send(CSSetMoveMode{MOVE_MODE::MOVE_MODE_NORMAL, last_target_.x, last_target_.y, 0});
}

}  // namespace corvanth
