#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/seam.h"
#include "framework/base_controller.h"
#include "world/effects/particle_emitter.h"

namespace corvanth {

// Plays particle effects under names by which they can be stopped.
class ParticleEffectSys : public BaseController, public Singleton<ParticleEffectSys> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[ParticleEffectSys] attempt to create singleton twice!";

  static constexpr size_t kMaxFreeParticles = 200;

  ParticleEffectSys();

  // Without a place it covers the screen. Effects called `stop_name` are stopped first. A play that
  // is shielded or comes too soon after others does nothing.
  void PlayEffect(ParticleEffect effect, std::string_view effect_name, Node* place = nullptr,
                  std::string_view stop_name = {});
  // Under its own name, in place of an earlier play.
  void ReplayEffect(ParticleEffect effect, Node* place = nullptr) {
    PlayEffect(effect, effect.name, place, effect.name);
  }
  // Ending the token removes it at once.
  Token PlayWhileHeld(ParticleEffect effect, Node* place = nullptr);
  // Particles in flight go on to their own ends, unless they are killed.
  void StopEffect(std::string_view effect_name, bool kill = false);
  void StopAllEffect(bool kill = false);
  // Replaces the screen as the default place.
  void SetWorld(Node& node, const Rect& rect);

  // Also true for an effect that the table lacks.
  bool IsOneFlowerTimeLimit(ParticleEffect effect);
  size_t GetFreeParticleCount() const { return free_particle_list_.size(); }

  // In world pixels.
  Seam<std::optional<Vec2>()> main_role_position{"main_role_position"};

 private:
  struct RunningEffect {
    std::string name;
    bool is_shieldable = false;
    std::vector<ParticleEmitter> emitter_list;
  };

  // A particle that has outlived its emitter.
  struct FreeParticle {
    std::string effect_name;
    bool is_shieldable = false;
    std::unique_ptr<Particle> particle;
  };

  const ParticleEffectTable& Definitions();
  bool AdmitPlay(ParticleEffect effect);
  void ExpireLimits(double now);
  ParticlePlace PlaceFor(const ParticleEmitterDef& def, Node* parent) const;
  void AddFreeParticles(const RunningEffect& effect, ParticleEmitter& emitter);
  void SetFlowersShielded(bool shielded);
  void MoveParticles(double now);
  void Update(double now);

  std::optional<ParticleEffectTable> definitions_;
  std::vector<RunningEffect> effect_list_;
  std::deque<FreeParticle> free_particle_list_;
  struct EffectLimit {
    int cur_num = 0;                     // Plays that still count.
    std::optional<double> invalid_time;  // When one of them stops counting.
  };

  std::map<std::string_view, EffectLimit> effect_limit_list_;
  std::optional<double> show_one_flower_time_;
  std::optional<Vec2> particle_emit_pos_;
  Handle<Node> world_;
  Rect world_rect_;
  int held_plays_ = 0;
  bool is_pingbi_flower_ = false;
};

}  // namespace corvanth
