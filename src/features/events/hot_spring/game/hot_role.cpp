/*
 * Drives the figure by chaining each step from the end of the one before. DoAtk strikes at once or
 * walks closer first, and the end of the walk starts the strike while is_atk_ still holds. Each
 * strike's end reaches OnActionCallback, which takes one hit point and strikes again, or plays the
 * fall and reports the kill.
 */
#include "features/events/hot_spring/game/hot_role.h"

#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/roles/role_display.h"
#include "features/events/hot_spring/game/hot_monster.h"
#include "framework/constants/scene_obj_state.h"

namespace corvanth {
namespace {

constexpr int kFigureZOrder = 1000;
constexpr int kMoveTag = 31;
// A walk, and the rest after a kill, play this many rounds and then hold still.
constexpr int kActionLoops = 10;

}  // namespace

HotRole::HotRole(Node& arena, Events events) : events_(std::move(events)) {
  display_ = arena.AddChild(std::make_unique<RoleDisplay>(), kFigureZOrder);
  SetRole();
  DoAciton(SceneObjState::Stand, kEndlessLoops);
}

HotRole::~HotRole() {
  // The arena owns the node, and the walk's callback holds `this`, so the node must leave with the
  // figure.
  if (Node* display = display_.Get()) display->RemoveFromParent();
}

void HotRole::SetRole() {
  if (display_) display_->FollowMainRole();
}

Vec2 HotRole::GetPosition() const { return display_ ? display_->Position() : Vec2{}; }

void HotRole::SetPosition(Vec2 position) {
  if (display_) display_->SetPosition(position);
}

void HotRole::SetVisible(bool visible) {
  if (display_) display_->SetVisible(visible);
}

void HotRole::Forget(const HotMonster& monster) {
  // The target is a raw pointer, so this must run before the monster is destroyed.
  if (target_hot_monster_ == &monster) target_hot_monster_ = nullptr;
}

void HotRole::DoAtk(HotMonster& monster) {
  HotMonster* const previous = target_hot_monster_;
  if (previous != &monster) {
    if (previous != nullptr) {
      previous->CancelSelect();
      // A monster left for another gets its lost health back, 3 returning to 5.
      previous->SetHp(HotMonster::kFullHp);
    }
    target_hot_monster_ = &monster;
    monster.OnClick();
  }
  is_atk_ = true;
  const Vec2 from = GetPosition();
  const Vec2 to = monster.GetPosition();
  const bool near = Distance(from, to) < kStrikeReach;
  // A strike under way on this monster goes on: turning would start its animation again and
  // drop the end that brings the next strike.
  if (near && previous == &monster && action_name_ == SceneObjState::Atk) return;
  TurnTowards(to);
  if (near) {
    if (display_) display_->StopActionByTag(kMoveTag);
    return AtkHelper();
  }
  // From 400 points away it walks 240 and strikes from 160; the reach is not measured again.
  MoveHelper(from + (to - from) * kApproachShare);
}

void HotRole::DoMove(Vec2 point) {
  // The walk now ends in standing. The target and its lost health stay, so touching the same
  // monster again carries on from there.
  is_atk_ = false;
  TurnTowards(point);
  MoveHelper(point);
}

void HotRole::MoveHelper(Vec2 point) {
  if (!display_) return;
  // Changing the action name also makes the end of an interrupted strike count for nothing.
  DoAciton(SceneObjState::Move, kActionLoops);
  // An earlier walk must stop first, or two would move the figure at once.
  display_->StopActionByTag(kMoveTag);
  const double seconds = Distance(GetPosition(), point) / kWalkSpeed;
  using namespace actions;
  display_->RunAction(Sequence({MoveTo(seconds, point), Call([this] {
                                  if (is_atk_) return AtkHelper();
                                  DoAciton(SceneObjState::Stand, kEndlessLoops);
                                })}),
                      kMoveTag);
}

void HotRole::AtkHelper() {
  const int strike = ++action_index_;
  DoAciton(SceneObjState::Atk, 1, [this, strike] { OnActionCallback(strike); });
}

void HotRole::DoAciton(std::string_view action, int loops, std::function<void()> on_end) {
  action_name_ = action;
  action_loops_ = loops;
  if (!display_) return;
  if (on_end) return display_->PlayOnce(action, std::move(on_end));
  display_->SetDirectionAction(dir_number_, action, loops);
}

void HotRole::OnActionCallback(int n) {
  // The name rules out a strike broken off by a walk, the number one replaced by a newer strike.
  if (action_name_ != SceneObjState::Atk || n != action_index_) return;
  HotMonster* target = target_hot_monster_;
  if (target == nullptr) return;
  // From 5 points, four strikes bring the monster to 1 and the fifth fells it.
  if (target->GetHp() <= 1) {
    target->SetDead();
    target->SetHp(HotMonster::kFullHp);
    DoAciton(SceneObjState::Stand, kActionLoops);
    if (events_.on_kill) events_.on_kill(target->GetIndex());
    return;
  }
  target->SetHp(target->GetHp() - 1);
  AtkHelper();
  if (events_.on_hit) events_.on_hit(target->GetPosition());
}

void HotRole::TurnTowards(Vec2 point) {
  const Vec2 delta = point - GetPosition();
  // A zero delta has no direction, so the figure keeps the one it had.
  if (delta.LengthSquared() > 0) dir_number_ = GameMath::GetDirectionNumber(delta);
  if (action_name_.empty()) action_loops_ = kEndlessLoops;
  const std::string_view action = action_name_.empty() ? SceneObjState::Stand : action_name_;
  if (display_) display_->SetDirectionAction(dir_number_, action, action_loops_);
}

}  // namespace corvanth
