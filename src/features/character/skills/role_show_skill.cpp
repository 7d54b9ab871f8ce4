#include "features/character/skills/role_show_skill.h"

#include "base/maths.h"
#include "base/runner.h"
#include "base/status.h"
#include "framework/util/game_math.h"
#include "world/effects/effect_obj.h"

namespace corvanth {
namespace {

Vec2 OriginOf(SKILL_EFFECT_TYPE type) {
  if (type == SKILL_EFFECT_TYPE::TARGET) return RoleShowSkill::kTargetPosition;
  return type == SKILL_EFFECT_TYPE::TOWARDS_FRONT_SPRINT ? EffectUnits::kSprintLift : Vec2{};
}

}  // namespace

RoleShowSkill::RoleShowSkill() {
  GetScope() += Runner::AddRunObj([this](double now, double) {
    if (units_ && now >= delay_end_time_) units_->Update(now);
  });
}

void RoleShowSkill::LoadSkillInfoFromVo(int effect_id) {
  const EffectObj::Variant variant = EffectObj::GetEffectObjId(effect_id, GameMath::DirRight);
  const EffectRow* row = Find(table_->effects, variant.effect_id);
  const EffectShowRule* rule = row ? Find(table_->show_rule, row->show_rule) : nullptr;
  if (!rule) return;
  Stop();

  EffectUnits::Setup setup{variant.effect_id, variant.is_flip_x, GameMath::DirRight};
  setup.interval_step = kTargetPosition * Ratio(1, row->effect_count);
  SetZOrder(kModelOrder + (row->layer == 0 ? -1 : 1));
  SetScale(row->scale);
  SetPosition(OriginOf(row->effect_type));
  delay_end_time_ = Status::NowTime() + row->delay;
  units_.emplace(std::bind_front(&RoleShowSkill::CreateSkillEffect, this), *row, *rule, setup);
}

void RoleShowSkill::Stop() {
  units_.reset();
  RemoveAllChildren();
}

AnimateSprite* RoleShowSkill::CreateSkillEffect(int order, const AnimPath& path,
                                                const LayerAnimOptions& options) {
  auto& sprite = Add<AnimateSprite>(
      path,
      AnimOptions{.frame_interval = options.frame_interval, .loops = 1, .flip_x = options.flip_x});
  sprite.SetZOrder(order);
  sprite.SetPosition(options.position.value_or(Vec2{}));
  sprite.SetRotation(options.rotation.value_or(0));
  return &sprite;
}

}  // namespace corvanth
