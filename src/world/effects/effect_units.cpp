/*
 * Brings out the units of an effect one at a time and decides where each stands, how it is
 * mirrored and what motion it makes. Update, given the present time, creates the next unit once
 * its delay has passed and then turns the orbiting ones. CreateEffect draws a unit through the
 * owner's callback and hands the sprite to StartMotion. The units share curr_index_, which gives
 * slot, depth and lap, and setup_.is_flip_x, which placing or drawing one unit can change for the
 * next.
 */
#include "world/effects/effect_units.h"

#include "base/maths.h"
#include "base/status.h"
#include "engine/actions/actions.h"
#include "framework/resources/res_path.h"
#include "framework/util/game_math.h"

namespace corvanth {
namespace {

using namespace actions;
using Type = SKILL_EFFECT_TYPE;

constexpr int64_t kOrderSpacing = 1000;
constexpr double kOrbitInterval = 0.02;
constexpr double kFullTurn = 360;

// An orbit's places are kept to two decimals, so that a unit stops at the same pixels each lap.
float FloorToHundredths(double value) {
  // Floors and does not cut, so negative values move away from zero: -1.234 becomes -1.24, while
  // 1.239 becomes 1.23.
  return static_cast<float>(static_cast<double>(FloorToInt64(value * 100)) / 100);
}

}  // namespace

// The first delay runs from here. motions_ is declared ahead of motion_ and points_, so the table
// is held before they are looked up in it.
EffectUnits::EffectUnits(Draw draw, const EffectRow& row, const EffectShowRule& rule,
                         const Setup& setup)
    : draw_(std::move(draw)),
      row_(row),
      rule_(rule),
      setup_(setup),
      motion_(Find(motions_->EffectObjCfg, setup.effect_id)),
      points_(Find(motions_->FightEffCfg, setup.effect_id)),
      last_create_time_(Status::NowTime()) {}

void EffectUnits::Update(double now) {
  // One unit at most per call: a long frame puts off the units behind it instead of showing them
  // together.
  if (curr_index_ < row_.effect_count &&
      rule_.StepAt(NextSlot()).delay <= now - last_create_time_) {
    last_create_time_ = now;
    CreateEffect();
  }
  if (!orbiters_.empty()) UpdateModelRotate(now);
}

// The steps repeat when the units outnumber them: with a count of 3, units 1 to 5 get slots 1, 2,
// 3, 1, 2.
int EffectUnits::NextSlot() const { return FloorMod(curr_index_, rule_.count) + 1; }

void EffectUnits::CreateEffect() {
  const int slot = NextSlot();
  const EffectShowRule::Step step = rule_.StepAt(slot);
  ++curr_index_;

  // A flying unit loops without end and reports nothing, so it adds nothing to finish_count_ here.
  const bool flies = !setup_.is_preview &&
                     (row_.effect_type == Type::TRACE || row_.effect_type == Type::TRACE_FROM_PERI);
  LayerAnimOptions options{.frame_interval = row_.delay_per_unit,
                           .report = !flies,
                           .loops = flies ? kEndlessLoops : 1,
                           .position = OffsetOf(slot, step),
                           .rotation = step.rotation};
  if (row_.effect_type == Type::TUTUTUTUTUTUT && motion_) Scatter(options);

  // Lower on the screen and later both mean further in front.
  const int64_t order = -kOrderSpacing * RoundToInt(step.offset.y) + curr_index_;
  // A third unit with an offset y of -20 has order 20003, and its reversed copy 20003000. Larger
  // offsets can pass the range of int, hence the 64-bit order and the clamp.
  const auto draw = [&](bool is_reversal) {
    setup_.is_flip_x |= is_reversal;
    options.flip_x = setup_.is_flip_x;
    return draw_(ClampToInt(is_reversal ? order * kOrderSpacing : order),
                 ResPath::GetEffectAnimPath(row_.res_id), options);
  };
  AnimateSprite* sprite = draw(!setup_.is_preview && rule_.is_reversal == 1);
  if (!setup_.is_preview && rule_.is_reversal_copy == 1) sprite = draw(true);

  if (sprite) {
    StartMotion(slot, *sprite);
  } else if (!flies) {
    // A hidden model would report a unit's end half a second after it is asked, but only for the
    // last unit asked: each ask restarts that wait, so an effect of several hidden units would
    // never count them all and never end. Each hidden unit counts as ended at once instead.
    NoteUnitEnded();
  }
}

Vec2 EffectUnits::OffsetOf(int slot, const EffectShowRule::Step& step) {
  const Vec2 offset = step.offset;
  const float facing_x = setup_.is_flip_x ? -offset.x : offset.x;
  if (setup_.is_preview && row_.effect_type != Type::TUTUTUTUTUTUT) return offset;
  switch (row_.effect_type) {
    case Type::INTERVAL:
      return slot <= row_.effect_count ? setup_.interval_step * slot : Vec2{};
    case Type::SELF:
      return {facing_x, offset.y};
    case Type::SELF_SET_POSITION: {
      const auto* points =
          points_ && setup_.caster_dir ? Find(points_->by_direction, *setup_.caster_dir) : nullptr;
      const Vec2* point = points ? At(*points, slot - 1) : nullptr;
      return point ? *point : Vec2{};
    }
    // Under a turn of 180 degrees, (50, 10) handed over as (50, -10) lands on (-50, 10), its
    // mirror image.
    case Type::TOWARDS_FRONT_SPRINT:
      // The whole effect is already turned, so a mirror image is had by turning the offset over.
      return std::exchange(setup_.is_flip_x, false) ? Vec2{offset.x, -offset.y} : offset;
    case Type::TUTUTUTUTUTUT: {
      const float rotation = step.rotation.value_or(0);
      const bool is_upside_down = rotation >= 90 && rotation <= 270;
      if (!motion_) return setup_.is_preview ? offset : Vec2{};
      return {facing_x, is_upside_down ? -offset.y : offset.y};
    }
    default:
      return offset;
  }
}

// Needs motion_ and a set position. One sign serves both axes and the turn: sign -1 with draws of
// 4, 5 and 10 shifts by (-4, -5) and turns by -10.
void EffectUnits::Scatter(LayerAnimOptions& options) const {
  const int sign = GameMath::Rand(0, 1) == 0 ? 1 : -1;
  const Vec2 stray{GameMath::Rand(0, motion_->off_start_x),
                   GameMath::Rand(0, motion_->off_start_y)};
  *options.position += stray * sign;
  const int turn = sign * GameMath::Rand(0, motion_->rotation);
  options.rotation = options.rotation.value_or(0) + static_cast<float>(turn);
}

void EffectUnits::StartMotion(int slot, Node& sprite) {
  // Outside a preview, true on the first lap only: with a count of 3, the fourth unit has slot 1
  // but curr_index_ 4.
  const bool starts = curr_index_ == slot || setup_.is_preview;
  const int number = MotionNumber(slot);
  const Type type = row_.effect_type;
  if (type == Type::MODEL_ROTATE && motion_) {
    // A unit of a later lap takes over the orbiter with its angle, so the orbit goes on without a
    // jump back.
    if (starts) orbiters_[number].degrees = ToDegrees(sprite.Position().Angle());
    orbiters_[number].sprite = sprite;
  }
  if (!starts) return;

  if (type == Type::TOWARDS_FRONT_SPRINT && motion_) {
    const Vec2 way{setup_.is_flip_x ? -motion_->distance_x : motion_->distance_x,
                   motion_->distance_y};
    sprite.RunAction(Sequence({Delay(motion_->delay_time), MoveBy(motion_->move_time, way)}));
  } else if (type == Type::DELAY_AMPLIFICATION && motion_) {
    sprite.RunAction(
        Sequence({Delay(motion_->delay_time), ScaleTo(motion_->scale_time, motion_->scale)}));
  } else if (type == Type::SELF_ROUND_ROBIN && points_) {
    if (const Vec2* way = At(points_->moves, number - 1)) {
      sprite.RunAction(Sequence({MoveBy(points_->move_time, *way), Delay(points_->delay_time),
                                 MoveBy(points_->move_time, -*way)}));
    }
  }
}

// Never catches up on lost time: with frames 0.016 seconds apart it steps on every second frame,
// 0.032 after the last step.
void EffectUnits::UpdateModelRotate(double now) {
  if (now < next_orbit_time_) return;
  next_orbit_time_ = now + kOrbitInterval;
  for (auto& [slot, orbiter] : orbiters_) {
    if (!orbiter.sprite) continue;
    orbiter.degrees += motion_->off_angle;
    if (orbiter.degrees > kFullTurn) orbiter.degrees -= kFullTurn;
    const Vec2 way = Vec2::FromAngle(ToRadians(orbiter.degrees));
    orbiter.sprite->SetPosition({FloorToHundredths(motion_->center_px * way.x),
                                 FloorToHundredths(motion_->center_py * way.y)});
  }
}

}  // namespace corvanth
