/*
 * Moves one particle along its path and passes its sprite back and forth between the particle and
 * the scene. SetSeed picks the picture and the end time, Emited gives the sprite to a parent, and
 * Update steps it until a bound or the time ends the life and LiefEnd takes the sprite back. Who
 * owns the sprite is read from idle_sprite_: set between lives, null while the parent has it.
 */
#include "world/effects/particle.h"

#include <algorithm>

#include "base/maths.h"
#include "base/random.h"
#include "base/status.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "framework/actions/edited_actions.h"
#include "framework/resources/res_path.h"
#include "framework/util/game_math.h"

namespace corvanth {
namespace {

constexpr float kSlantMargin = 200;
constexpr double kFrameSeconds = 0.1;
// A seed with 9 loops plays nine times; from 10 on it plays until the life ends.
constexpr int kEndlessFrom = 10;

// The speed lies between a share of the top speed and the top itself: 4 with a param3 of 0.5 gives
// 2 to 4. Without param3 it is the top speed.
Vec2 SlantVelocity(const ParticleMoveParam& param, double top_speed) {
  const double degrees = GameMath::Rand(param.param1.value_or(0), param.param2.value_or(0));
  const double speed = GameMath::Rand(top_speed * param.param3.value_or(1), top_speed);
  const Vec2 exact = Vec2::FromAngle(ToRadians(degrees)) * speed;
  return {GameMath::GetPreciseDecimal(exact.x, 2), GameMath::GetPreciseDecimal(exact.y, 2)};
}

void PlaySeed(AnimateSprite& sprite, const ParticleSeed& seed) {
  if (seed.seed_type == "animation_mount") {
    sprite.Play(ResPath::GetMountAnimPath(seed.seed_id, seed.action_name, seed.dir),
                {.frame_interval = kFrameSeconds});
    return;
  }
  const AnimPath given{seed.seed_path, seed.seed_name};
  sprite.Play(given.Empty() ? ResPath::GetEffectAnimPath(seed.seed_id) : given,
              {.frame_interval = kFrameSeconds,
               .loops = seed.loops >= kEndlessFrom ? kEndlessLoops : seed.loops,
               .flip_x = seed.is_flip_x});
}

}  // namespace

ParticleMotion::ParticleMotion(const ParticleEmitterDef& def, Vec2 start, const Rect& bounds)
    : position_(start), velocity_(0, def.p_move_speed), bounds_(bounds) {
  const ParticleMoveParam param = def.p_move_param.value_or(ParticleMoveParam{});
  if (def.p_move_type == "sinx_line") {
    type_ = Type::kSway;
    sway_ = param.param1.value_or(sway_);
    sway_length_ = param.param2.value_or(sway_length_);
  } else if (def.p_move_type == "liney") {
    type_ = Type::kStraight;
  } else if (def.p_move_type == "slant_line") {
    type_ = Type::kSlant;
    velocity_ = SlantVelocity(param, def.p_move_speed);
  } else if (def.p_move_type == "tornado") {
    type_ = Type::kTornado;
    turn_ = param.param1.value_or(1);
    growth_ = param.param2.value_or(1);
    position_ += {param.param3.value_or(0), param.param4.value_or(0)};
  }
}

void ParticleMotion::Step() {
  switch (type_) {
    case Type::kStill:
      break;
    case Type::kSway:
      // The sideways step depends on the height, not on time: with a sway of 5 and a length of 3,
      // it is about 5 at a height of 4.71.
      position_ += {sway_ * std::sin(Ratio(position_.y, sway_length_)), velocity_.y};
      break;
    case Type::kStraight:
    case Type::kSlant:
      position_ += velocity_;
      break;
    case Type::kTornado:
      angle_ -= turn_;
      radius_ += growth_;
      break;
  }
}

// In a tornado position_ stays the centre. With a turn of 10 and a growth of 2, nine steps from
// zero give angle -90 and radius 18, so 18 below it.
Vec2 ParticleMotion::Position() const {
  if (type_ != Type::kTornado) return position_;
  return position_ + Vec2::FromAngle(ToRadians(angle_)) * radius_;
}

bool ParticleMotion::IsOutOfBounds() const {
  if (type_ == Type::kTornado) return false;
  if (type_ == Type::kSlant) {
    // Its edges still hold it: only a step past them ends it.
    const Rect wide = bounds_.Expanded(kSlantMargin);
    return position_.x < wide.x || position_.x > wide.Right() || position_.y < wide.y ||
           position_.y > wide.Top();
  }
  // Only the edge ahead counts, so a falling particle may start above the top and come in.
  // Sideways it may leave freely.
  return (velocity_.y < 0 && position_.y < bounds_.y) ||
         (velocity_.y > 0 && position_.y > bounds_.Top());
}

Particle::Particle() : idle_sprite_(std::make_unique<Node>()), sprite_(idle_sprite_.get()) {
  sprite_->SetName("particle");
  texture_ = sprite_->Add<Sprite>();
  animation_ = sprite_->Add<AnimateSprite>();
}

// A sprite in the tree belongs to its parent and has to be taken out; an idle one goes with
// idle_sprite_, and a lost one leaves the handle null.
Particle::~Particle() {
  if (sprite_ && !idle_sprite_) sprite_->RemoveFromParent();
}

void Particle::SetSeed(const ParticleSeed& seed) {
  const bool is_texture = seed.seed_type == "texture";
  texture_->SetPicture(is_texture ? seed.seed_path : std::string());
  end_time_.reset();
  if (!is_texture) {
    // A mount's seed gives no life of its own: the particle lives as long as its last one did.
    if (seed.seed_type != "animation_mount") keep_max_time_ = seed.keep_max_time;
    PlaySeed(*animation_, seed);
    // The time runs from here, not from Emited. A texture gets no end time and so has to leave its
    // bounds or lose its parent.
    end_time_ = Status::NowTime() + keep_max_time_;
  }
  sprite_->SetScale(seed.scale);
  sprite_->SetOpacity(seed.opacity);
}

void Particle::Emited(Node& parent, int z_order, const ParticleEmitterDef& def,
                      ParticleMotion motion) {
  // What a new life does not set it keeps from the last: the sprite's turn, the spiral's angle and
  // radius, and its fading when the emitter gives none.
  motion.KeepSpiralOf(motion_);
  motion_ = motion;
  rotation_speed_ = static_cast<float>(def.p_rotation_speed);
  // Fade reads all three numbers unchecked, so a fading that is not whole must not get in.
  if (const auto& fading = def.p_opacity_speed; fading && fading->IsWhole()) {
    opacity_param_ = fading;
  }
  next_fade_time_ = 0;

  // Needs an idle sprite. The move empties idle_sprite_, so IsReusable is false until LiefEnd;
  // sprite_ still points to the same node.
  Node& sprite = parent.AddChild(std::move(idle_sprite_), z_order);
  sprite.SetPosition(motion_.Position());
  if (def.p_act_list.empty()) return;
  if (const auto action = EditedActions::GetAction(SharedRandom::Instance().Pick(def.p_act_list))) {
    sprite.RunAction(*action);
  }
}

bool Particle::Update(double now) {
  if (!sprite_) return false;
  // Relative, so that an edited action may move the sprite as well.
  const Vec2 before = motion_.Position();
  motion_.Step();
  sprite_->SetPosition(sprite_->Position() + motion_.Position() - before);
  sprite_->SetRotation(sprite_->Rotation() + rotation_speed_);
  Fade(now);
  // The bounds are held against the motion's own path, so a shift by an edited action does not
  // count.
  if (!motion_.IsOutOfBounds() && !(end_time_ && now >= *end_time_)) return true;
  LiefEnd();
  return false;
}

void Particle::Fade(double now) {
  // Emited sets next_fade_time_ to 0, so a new life fades on its first update. Reaching opacity 0
  // does not end it.
  if (!opacity_param_ || now <= next_fade_time_) return;
  next_fade_time_ = now + *opacity_param_->param3;
  const int change = GameMath::Rand(*opacity_param_->param1, *opacity_param_->param2);
  sprite_->SetOpacity(std::clamp(sprite_->Opacity() + change, 0, 255));
}

// The animation and actions have to stop here, or they would run on into the next life of the same
// sprite.
void Particle::LiefEnd() {
  animation_->Stop();
  sprite_->StopAllActions();
  idle_sprite_ = sprite_->Detach();
}

}  // namespace corvanth
