#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "world/effects/particle.h"

namespace corvanth {

using ParticleList = std::vector<std::unique_ptr<Particle>>;

// Where an emitter works.
struct ParticlePlace {
  std::optional<Handle<Node>> parent;  // Without one, the screen or the scene's world.
  Rect emit_rect;                      // Its width and height may be negative.
  Rect move_area;
  std::optional<Vec2> emit_pos;  // Where a tornado in the world starts.
};

// The particles in a burst of `percent` percent of `base`, rounded up.
int BurstSize(int base, int percent);
// The seed whose closed range of the running sum of powers holds `draw` (from 0 to the total); a
// shared end goes to the earlier seed, and a draw that none holds to the first.
size_t SeedAt(const std::vector<ParticleSeed>& seeds, int draw);

// Sends off particles in bursts, moves them, and keeps the ended ones for later bursts.
class ParticleEmitter {
 public:
  static constexpr size_t kPoolSize = 60;

  // The definition must outlive the emitter.
  ParticleEmitter(const ParticleEmitterDef& def, ParticlePlace place);

  // False once its time is over or its parent has gone.
  bool Update(double now);
  // Hands over the particles that are still in flight.
  ParticleList StopEmit();

 private:
  void MoveParticles(double now);
  void EmitBurst();
  const ParticleSeed& GetRandomSeed() const;
  std::unique_ptr<Particle> CreateParticle(const ParticleSeed& seed);
  void EmitParticle(Particle& particle) const;

  const ParticleEmitterDef* def_;
  ParticlePlace place_;
  std::optional<double> start_time_;
  std::optional<double> prve_emit_time_;
  ParticleList particle_list_;
  ParticleList particle_pool_;
};

}  // namespace corvanth
