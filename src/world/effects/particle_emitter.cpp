/*
 * Runs one emitter frame by frame. Update first moves the particles in flight, then checks the
 * parent and the time, and sends a burst when one is due and there is room. For each particle of a
 * burst a seed is drawn by weight, a particle comes from the pool or is made, and it is sent off
 * with a place, a parent and a motion. Ended particles return to the pool, and StopEmit gives the
 * rest to the caller.
 */
#include "world/effects/particle_emitter.h"

#include <utility>

#include "base/log.h"
#include "base/maths.h"
#include "engine/stage/game_scene.h"
#include "framework/util/game_math.h"
#include "ui/render_unit.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

constexpr int kOverSceneObjects = 99999;
constexpr int kInWorldOrder = 0;
constexpr int kOverSiblings = 1000;

Vec2 RandomPointIn(const Rect& rect) {
  const double x = GameMath::Rand(double{rect.x}, double{rect.Right()});
  return {x, GameMath::Rand(double{rect.y}, double{rect.Top()})};
}

}  // namespace

// Dividing by 100.0 keeps the fraction for the rounding: 50 percent of 5 is 2.5, which gives 3.
int BurstSize(int base, int percent) { return CeilToInt(percent * base / 100.0); }

// With powers 2 and 3, a draw of 2 leaves 0 at the first seed and picks it; a draw of 3 leaves 1,
// then -2, and picks the second.
size_t SeedAt(const std::vector<ParticleSeed>& seeds, int draw) {
  for (size_t i = 0; i < seeds.size(); ++i) {
    draw -= seeds[i].power;
    if (draw <= 0) return i;
  }
  return 0;
}

ParticleEmitter::ParticleEmitter(const ParticleEmitterDef& def, ParticlePlace place)
    : def_(&def), place_(std::move(place)) {}

bool ParticleEmitter::Update(double now) {
  MoveParticles(now);
  // The outer test asks whether a parent was given, the inner one whether it still exists. An
  // emitter without a parent goes on.
  if (place_.parent && !*place_.parent) return false;

  // The clock starts at the first Update, not at construction. With a start time of 2 and a keep
  // time of 5, bursts can come from second 2 until just before second 7.
  if (!start_time_) start_time_ = now;
  const double emitting_for = now - *start_time_ - def_->emit_start_time;
  if (emitting_for < 0) return true;
  if (def_->emit_keep_time != 0 && emitting_for >= def_->emit_keep_time) return false;

  // Room is checked once for a whole burst: at a maximum of 10, a list of 10 still gets one and a
  // list of 11 waits. A burst held back leaves the last emit time alone, so it comes as soon as
  // there is room.
  const bool is_full = std::ssize(particle_list_) > def_->max_num_in_rect;
  const bool is_due = !prve_emit_time_ || now - *prve_emit_time_ >= def_->emit_frequency;
  if (is_due && !is_full) {
    prve_emit_time_ = now;
    EmitBurst();
  }
  return true;
}

ParticleList ParticleEmitter::StopEmit() {
  particle_pool_.clear();
  return std::exchange(particle_list_, {});
}

void ParticleEmitter::MoveParticles(double now) {
  for (std::unique_ptr<Particle>& particle : particle_list_) {
    if (particle->Update(now)) continue;
    // Moving the pointer out leaves a null in the list. The nulls are erased after the loop, so
    // the iteration stays valid, and a particle that the pool does not take is destroyed here.
    std::unique_ptr<Particle> ended = std::move(particle);
    if (ended->IsReusable() && particle_pool_.size() < kPoolSize) {
      particle_pool_.push_back(std::move(ended));
    }
  }
  std::erase(particle_list_, nullptr);
}

void ParticleEmitter::EmitBurst() {
  // Without this, GetRandomSeed would index into an empty list.
  if (def_->seed_list.empty()) return;
  const auto [base, lowest, highest] = def_->emit_num_dynamic;
  const int count = BurstSize(base, GameMath::Rand(lowest, highest));
  for (int i = 0; i < count; ++i) {
    EmitParticle(*particle_list_.emplace_back(CreateParticle(GetRandomSeed())));
  }
}

const ParticleSeed& ParticleEmitter::GetRandomSeed() const {
  int total = 0;
  for (const ParticleSeed& seed : def_->seed_list) total += seed.power;
  return def_->seed_list[SeedAt(def_->seed_list, GameMath::Rand(0, total))];
}

std::unique_ptr<Particle> ParticleEmitter::CreateParticle(const ParticleSeed& seed) {
  if (particle_pool_.empty()) particle_pool_.push_back(std::make_unique<Particle>());
  std::unique_ptr<Particle> particle = std::move(particle_pool_.back());
  particle_pool_.pop_back();
  particle->SetSeed(seed);
  return particle;
}

void ParticleEmitter::EmitParticle(Particle& particle) const {
  Vec2 start = RandomPointIn(place_.emit_rect);
  Rect bounds = place_.move_area;
  Node* parent = &HandleRenderUnit().UiRoot();
  int z_order = COMMON_CONSTS::ZORDER_SYSTEM_EFFECT;

  if (place_.parent) {
    // EmitParticle is reached only through Update, which has just checked that this parent exists.
    parent = place_.parent->Get();
    z_order = kOverSiblings;
  } else if (def_->emit_to_scene) {
    GameScene& world = HandleRenderUnit().GetCoreScene();
    parent = &world.RenderGroup(GRQ_SCENE_OBJ);
    const bool is_tornado = def_->p_move_type == "tornado";
    // Only a spiral stands over every scene object; others take the group's plain order.
    z_order = is_tornado ? kOverSceneObjects : kInWorldOrder;
    const Vec2 view_corner = world.VisibleRect().Corner();
    // The random start is in screen coordinates: with the view's corner at (1000, 500), a start of
    // (100, 50) becomes (1100, 550). A tornado's start is not shifted.
    start = is_tornado ? place_.emit_pos.value_or(start) : start + view_corner;
    // The screen's bounds travel into the world with the particle. Left on the screen's own
    // corner, they would lie far from a particle that starts in the world wherever the camera
    // is: a rising one would end on its first frame, a falling one drift on long after it left.
    if (!def_->p_move_area) bounds = {bounds.Corner() + view_corner, bounds.GetSize()};
  }

  const ParticleMotion motion(*def_, start, bounds);
  if (motion.IsSlanting() && motion.IsOutOfBounds()) WarningLog("Particle spawned out of bounds");
  particle.Emited(*parent, z_order, *def_, motion);
}

}  // namespace corvanth
