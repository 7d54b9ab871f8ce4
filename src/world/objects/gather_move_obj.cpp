/*
 * Lets a gather wander around the spot where it first stood. While it stands, each update asks
 * CheckMove, which first draws a time to leave and, once that time has come, has Stroll choose a
 * goal near the spot and start the walk.
 */
#include "world/objects/gather_move_obj.h"

#include "base/random.h"
#include "framework/resources/res_path.h"
#include "world/followers/follow_rule.h"

namespace corvanth {
namespace {

constexpr double kSpeed = 60;
constexpr float kHalfWidth = 50;
constexpr double kCheckInterval = 0.1;
constexpr double kWalkChance = 0.3;
constexpr int kPastureSide = 5;

}  // namespace

void GatherMoveObj::InitAnimation() {
  width_half_ = kHalfWidth;
  move_center_ = GetLogicPos();
  SetMoveSpeed(kSpeed);
  SetDirNumber(GameMath::Rand(GameMath::DirUp, GameMath::DirLeft));
  CreateShadow();
  DoStand();
}

void GatherMoveObj::RefreshAnimation() {
  if (anim_.action_name.empty()) return;
  const int model_id = std::max(1, GetVo().param);
  const int direction = GetResDirNumAndFlipFlag().dir_number;
  GetModel().ChangeLayerResFrameAnim(
      GRQ_SCENE_OBJ, InnerLayerType::Main,
      ResPath::GetGatherAnimPath(model_id, anim_.action_name, direction), CurrentAnimOptions());
}

void GatherMoveObj::Update(double now, double elapsed) {
  // Gather overrides Update with an empty body, so the call goes past it to Character's.
  Character::Update(now, elapsed);
  if (IsStand()) CheckMove(now);
}

void GatherMoveObj::CheckMove(double now) {
  if (walk_time_) {
    if (now >= *walk_time_) Stroll();
  } else if (now >= next_check_time_) {
    next_check_time_ = now + kCheckInterval;
    if (SharedRandom::Instance().Chance(kWalkChance)) walk_time_ = now + GameMath::Rand(2, 4);
  }
}

void GatherMoveObj::Stroll() {
  walk_time_.reset();
  // Half the side less the draw: 0 gives 2.5 and 4 gives -1.5. The offset is added to the fixed
  // centre, not to the present place, so strolls do not add up to a drift.
  const auto stray = [] { return kPastureSide / 2.0 - GameMath::Rand(0, kPastureSide); };
  const Vec2 offset{stray(), stray()};
  const Vec2 target = Vec2{move_center_.x, move_center_.y} + offset;
  if (const auto goal = WanderGoal(GetLogicPos(), target, kPastureSide)) DoMove(*goal);
}

}  // namespace corvanth
