/*
 * Moves the scale of a caster, and of the passenger on its mount, a small step per call towards a
 * goal.
 */
#include "world/effects/caster_resizer.h"

#include "base/timers.h"
#include "world/actors/role.h"

namespace corvanth {
namespace {

constexpr float kStep = 0.02F;
constexpr int kRestoreSteps = 30;
constexpr double kRestoreInterval = 0.016;

}  // namespace

CasterResizer::CasterResizer(SceneObj& caster) : caster_(caster) {}

void CasterResizer::StepTowards(float scale) {
  if (!caster_) return;
  const float present = caster_->GetModel().GetScale();
  // From 1 towards 0.5 the first call gives 0.98, and 25 calls arrive.
  const float next = std::clamp(scale, present - kStep, present + kStep);
  caster_->GetModel().SetScale(next);

  SceneObj* partner =
      caster_->IsRole() ? static_cast<Role&>(*caster_).GetMountParnterRole() : nullptr;
  // Whoever has left the mount returns to full size at once.
  if (partner_ && partner_.Get() != partner) partner_->GetModel().SetScale(1);
  partner_ = partner;
  if (partner) partner->GetModel().SetScale(next);
}

void CasterResizer::Restore() const {
  if (!caster_) return;
  // The timer holds a copy of this object; its 30 steps of 0.02 cover a difference of 0.6.
  caster_->GetScope() += GlobalTimerQuest::AddTimesTimer(
      [resizer = *this]() mutable { resizer.StepTowards(1); }, kRestoreInterval, kRestoreSteps);
}

}  // namespace corvanth
