#include "features/character/skills/role_show_skill.h"

#include "base/maths.h"
#include "base/runner.h"
#include "base/status.h"
#include "framework/util/game_math.h"
#include "world/effects/effect_obj.h"

namespace corvanth {
namespace {

using Type = SKILL_EFFECT_TYPE;

// A line of units is turned to stand upright beside the model.
constexpr float kIntervalRotation = -90;

struct Placing {
  Vec2 position;
  float rotation = 0;
};

// The types that a preview knows; any other plays where the last effect stood.
std::optional<Placing> PlacingOf(Type type) {
  switch (type) {
    case Type::TARGET:
      return Placing{RoleShowSkill::kTargetPosition};
    case Type::INTERVAL:
      return Placing{{}, kIntervalRotation};
    case Type::SELF:
    case Type::SYNC_SELF:
    case Type::SELF_ROUND_ROBIN:
    case Type::TOWARDS_FRONT_SPRINT:  // Leaves from the model itself, not from its hands.
    case Type::DELAY_AMPLIFICATION:
    case Type::MODEL_ROTATE:
    case Type::TUTUTUTUTUTUT:
      return Placing{};
    default:
      return std::nullopt;
  }
}

}  // namespace

RoleShowSkill::RoleShowSkill() {
  GetScope() += Runner::AddRunObj([this](double now, double) {
    // A hidden preview waits: its units come when it is shown again.
    if (units_ && IsVisible() && now >= delay_end_time_) units_->Update(now);
  });
}

void RoleShowSkill::LoadSkillInfoFromVo(int effect_id) {
  const EffectObj::Variant variant = EffectObj::GetEffectObjId(effect_id, GameMath::DirRight);
  const EffectRow* row = Find(table_->effects, variant.effect_id);
  const EffectShowRule* rule = row ? Find(table_->show_rule, row->show_rule) : nullptr;
  if (!rule) return;
  Stop();

  const EffectUnits::Setup setup{.effect_id = variant.effect_id,
                                 .is_flip_x = variant.is_flip_x,
                                 .caster_dir = GameMath::DirRight,
                                 .is_preview = true};
  SetZOrder(kModelOrder + (row->layer == 0 ? -1 : 1));
  unit_scale_ = row->scale;
  if (const std::optional<Placing> placing = PlacingOf(row->effect_type)) {
    SetPosition(placing->position);
    SetRotation(placing->rotation);
  }
  delay_end_time_ = Status::NowTime() + row->delay;
  units_.emplace(std::bind_front(&RoleShowSkill::CreateSkillEffect, this), *row, *rule, setup);
}

void RoleShowSkill::Stop() {
  units_.reset();
  drawn_count_ = 0;
  for (AnimateSprite* sprite : sprites_) {
    sprite->StopAllActions();
    sprite->SetVisible(false);
  }
}

AnimateSprite* RoleShowSkill::CreateSkillEffect(int order, const AnimPath& path,
                                                const LayerAnimOptions& options) {
  if (drawn_count_ == sprites_.size()) sprites_.push_back(&Add<AnimateSprite>());
  AnimateSprite& sprite = *sprites_[drawn_count_++];
  // A unit kept from the last effect starts its own motion afresh.
  sprite.StopAllActions();
  sprite.SetVisible(true);
  sprite.Play(
      path,
      AnimOptions{.frame_interval = options.frame_interval, .loops = 1, .flip_x = options.flip_x});
  sprite.SetZOrder(order);
  sprite.SetScale(unit_scale_);
  sprite.SetPosition(options.position.value_or(Vec2{}));
  sprite.SetRotation(options.rotation.value_or(0));
  return &sprite;
}

}  // namespace corvanth
