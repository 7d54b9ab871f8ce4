#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "base/handle.h"
#include "world/effects/particle_effects.h"

namespace corvanth {

class AnimateSprite;
class Node;
class Sprite;

// The path of one particle: a fixed step each frame, whatever the frame's length.
class ParticleMotion {
 public:
  ParticleMotion() = default;
  ParticleMotion(const ParticleEmitterDef& def, Vec2 start, const Rect& bounds);

  void Step();
  Vec2 Position() const;
  bool IsOutOfBounds() const;
  bool IsSlanting() const { return type_ == Type::kSlant; }
  // A particle sent off again goes on from the turn and the reach of its last spiral.
  void KeepSpiralOf(const ParticleMotion& before) {
    angle_ = before.angle_;
    radius_ = before.radius_;
  }

 private:
  enum class Type { kStill, kSway, kStraight, kSlant, kTornado };

  Type type_ = Type::kStill;
  Vec2 position_;
  Vec2 velocity_;
  Rect bounds_;
  double sway_ = 5;
  double sway_length_ = 3;
  double turn_ = 0;
  double growth_ = 0;
  double angle_ = 0;
  double radius_ = 0;
};

// One sprite that moves until it leaves its bounds, its time is up or its parent goes. Between
// lives it keeps the sprite, out of the tree. It has no run-wide id: its emitter's lists, and then
// the free list under its effect's name, own it, and nothing looks a particle up by number.
class Particle {
 public:
  Particle();
  ~Particle();

  void SetSeed(const ParticleSeed& seed);
  void Emited(Node& parent, int z_order, const ParticleEmitterDef& def, ParticleMotion motion);
  // False once its life has ended.
  bool Update(double now);
  // False when the sprite went with its parent.
  bool IsReusable() const { return idle_sprite_ != nullptr; }

 private:
  void Fade(double now);
  void LiefEnd();

  std::unique_ptr<Node> idle_sprite_;
  Handle<Node> sprite_;
  Handle<Sprite> texture_;
  Handle<AnimateSprite> animation_;
  ParticleMotion motion_;
  float rotation_speed_ = 0;
  std::optional<ParticleOpacitySpeed> opacity_param_;
  double next_fade_time_ = 0;
  double keep_max_time_ = 10;  // Seconds that an animation lives.
  std::optional<double> end_time_;
};

}  // namespace corvanth
