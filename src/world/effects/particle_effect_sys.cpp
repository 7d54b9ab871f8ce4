/*
 * Plays named particle effects and looks after their particles until the last is gone. PlayEffect
 * checks a play against the shield, the time gap and the count limits, then makes a record with an
 * emitter for each definition. Every frame MoveParticles updates the free particles and then the
 * emitters; when an emitter ends or is stopped, its particles go to the free list and live on
 * there. Update then trims that list and runs down the limits. Each free particle keeps its
 * effect's name, so a stop with kill can still find it.
 */
#include "world/effects/particle_effect_sys.h"

#include "base/log.h"
#include "base/maths.h"
#include "base/runner.h"
#include "base/status.h"
#include "framework/actions/step_expression.h"
#include "framework/login_seams.h"
#include "framework/tables/config_manager.h"
#include "framework/time_ctrl.h"
#include "framework/util/game_math.h"
#include "player/settings/setting_data.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

// Emitters and their particles move first; the service then counts and culls what they left.
constexpr int kParticlePriority = 1;
constexpr int kServicePriority = Runner::kDefaultPriority;
constexpr int kMostRecentPlays = 2;
constexpr double kPlayCountsFor = 20;
constexpr double kOneFlowerGap = 12;
constexpr int kMostKillsPerFrame = 4;

// An empty expression quietly gives the fallback; one that does not come to exactly one number
// gives it too, but is logged.
double CalcParamValue(std::string_view expression, double if_missing) {
  if (expression.empty()) return if_missing;
  const Size screen = HandleRenderUnit().GetSize();
  const auto values =
      EvaluateStepArguments(expression, {{"screen_w", screen.width}, {"screen_h", screen.height}});
  if (values && values->size() == 1) return values->front();
  ErrorLog("[ParticleEffectSys] not a number: %s", expression);
  return if_missing;
}

// Writes the drawn scale into the definition, which is loaded once, so all particles of a seed
// share one size until the service is made anew.
void DrawScales(ParticleEffectDef& effect) {
  for (ParticleEmitterDef& emitter : effect.emit_list) {
    for (ParticleSeed& seed : emitter.seed_list) {
      if (!seed.max_scale) continue;
      seed.scale = static_cast<float>(GameMath::Rand(double{seed.scale}, double{*seed.max_scale}));
    }
  }
}

}  // namespace

ParticleEffectSys::ParticleEffectSys()
    : effect_limit_list_{{Effect_Red_Flower.name, {}}, {Effect_Blue_Flower.name, {}}} {
  scope_ +=
      Runner::AddRunObj([this](double now, double) { MoveParticles(now); }, kParticlePriority);
  scope_ += Runner::AddRunObj([this](double now, double) { Update(now); }, kServicePriority);
  scope_ += LoginSeams::Instance().play_particles.Provide(
      [this](std::string_view name, Node& host) { return PlayWhileHeld({name}, &host); });
  scope_ += Bind(SettingEventType::SYSTEM_SETTING_CHANGE, [this](SETTING_TYPE setting, bool value) {
    // True means that the flowers are to be hidden.
    if (setting == SETTING_TYPE::FLOWER_EFFECT) SetFlowersShielded(value);
  });
}

void ParticleEffectSys::PlayEffect(ParticleEffect effect, std::string_view effect_name, Node* place,
                                   std::string_view stop_name) {
  const ParticleEffectDef* def = Find(Definitions().effects, effect.name);
  if (!def || (is_pingbi_flower_ && def->pingbi == 1) || IsOneFlowerTimeLimit(effect)) return;
  if (effect_name.empty()) {
    ErrorLog("Give the effect a name so that it can be stopped");
    return;
  }
  // AdmitPlay uses up a count, so it comes after the other checks. The old effect is stopped only
  // later, so a refused play leaves it running.
  if (!AdmitPlay(effect)) return;

  if (!stop_name.empty()) StopEffect(stop_name);
  if (effect.name == Effect_One_Flower.name) show_one_flower_time_ = TimeCtrl::GetServerTime();
  // Has to come before PlaceFor, which copies this position into each emitter's place.
  if (effect.name == NuSkillEffectCfg.name) particle_emit_pos_ = main_role_position();

  RunningEffect running{std::string(effect_name), def->pingbi == 1, {}};
  for (const ParticleEmitterDef& emitter : def->emit_list) {
    running.emitter_list.emplace_back(emitter, PlaceFor(emitter, place));
  }
  effect_list_.push_back(std::move(running));
}

// The token is given even when the play was refused; ending it then finds nothing. It may outlive
// the service, hence TryInstance.
Token ParticleEffectSys::PlayWhileHeld(ParticleEffect effect, Node* place) {
  // A name of its own, so that an older token cannot end a newer play.
  const std::string name = Format("%s#%d", effect.name, ++held_plays_);
  PlayEffect(effect, name, place);
  return Token::OnEnd([name] {
    if (ParticleEffectSys* service = TryInstance()) service->StopEffect(name, true);
  });
}

// Ends every record of that name. The particles go to the free list first, so that kill takes them
// along with those freed earlier; without kill they live out their time.
void ParticleEffectSys::StopEffect(std::string_view effect_name, bool kill) {
  for (RunningEffect& effect : effect_list_) {
    if (effect.name != effect_name) continue;
    for (ParticleEmitter& emitter : effect.emitter_list) AddFreeParticles(effect, emitter);
  }
  std::erase_if(effect_list_, [&](const auto& effect) { return effect.name == effect_name; });
  if (!kill) return;
  std::erase_if(free_particle_list_, [&](const auto& it) { return it.effect_name == effect_name; });
}

// The name is copied because StopEffect erases the record that holds it while still comparing
// names. Each pass removes at least the last record, so the loop ends.
void ParticleEffectSys::StopAllEffect(bool kill) {
  while (!effect_list_.empty()) StopEffect(std::string(effect_list_.back().name));
  if (kill) free_particle_list_.clear();
}

void ParticleEffectSys::SetWorld(Node& node, const Rect& rect) {
  world_ = node;
  world_rect_ = rect;
}

// Also true for an effect that has no definition. With a last play at 100, one at 111 is refused
// and one at 112 may go on.
bool ParticleEffectSys::IsOneFlowerTimeLimit(ParticleEffect effect) {
  if (!Find(Definitions().effects, effect.name)) return true;
  return effect.name == Effect_One_Flower.name && show_one_flower_time_ &&
         TimeCtrl::GetServerTime() - *show_one_flower_time_ < kOneFlowerGap;
}

const ParticleEffectTable& ParticleEffectSys::Definitions() {
  if (!definitions_) {
    // A copy, because DrawScales writes into it.
    definitions_ = *ConfigManager::GetAutoConfig<ParticleEffectTable>();
    for (auto& [name, effect] : definitions_->effects) DrawScales(effect);
  }
  return *definitions_;
}

// A limit keeps one expiry only, that of its latest play: a play made while another still counts
// moves it on, and the earlier play then counts on. So after two plays close together the rain
// stays on one count, and each later play has to wait out the previous one.
bool ParticleEffectSys::AdmitPlay(ParticleEffect effect) {
  EffectLimit* limit = Find(effect_limit_list_, effect.name);
  if (!limit) return true;
  if (limit->cur_num >= kMostRecentPlays) return false;
  ++limit->cur_num;
  limit->invalid_time = Status::NowTime() + kPlayCountsFor;
  return true;
}

// Takes off one count and clears the time, so what is left has no expiry until the next admitted
// play. Plays at 0 and 5 make 2, which falls to 1 at 25; a play at 30 makes 2 again until 50, and
// one at 40 is refused.
void ParticleEffectSys::ExpireLimits(double now) {
  for (auto& [name, limit] : effect_limit_list_) {
    if (!limit.invalid_time || now < *limit.invalid_time || limit.cur_num <= 0) continue;
    --limit.cur_num;
    limit.invalid_time.reset();
  }
}

ParticlePlace ParticleEffectSys::PlaceFor(const ParticleEmitterDef& def, Node* parent) const {
  Rect whole{Vec2{}, HandleRenderUnit().GetSize()};
  if (parent) {
    whole = parent->LocalBounds();
  } else if (world_) {
    parent = world_.Get();
    whole = world_rect_;
  }

  ParticlePlace place{.emit_rect = whole, .move_area = whole, .emit_pos = particle_emit_pos_};
  if (parent) place.parent = Handle<Node>(parent);
  if (const auto& area = def.emit_offest_area) {
    // The second value is measured from the top edge: with a height of 600, a value of 50 puts the
    // area at 650, above the picture.
    place.emit_rect = {CalcParamValue((*area)[0], 0), whole.height + CalcParamValue((*area)[1], 0),
                       CalcParamValue((*area)[2], whole.width),
                       CalcParamValue((*area)[3], whole.height)};
  }
  if (const auto& edges = def.p_move_area) {
    // The table's width and height are really the right and top edges: -100, -50, 900, 700 becomes
    // an area 1000 wide and 750 high.
    place.move_area = {edges->x, edges->y, edges->width - edges->x, edges->height - edges->y};
  }
  return place;
}

void ParticleEffectSys::AddFreeParticles(const RunningEffect& effect, ParticleEmitter& emitter) {
  for (std::unique_ptr<Particle>& particle : emitter.StopEmit()) {
    free_particle_list_.push_back({effect.name, effect.is_shieldable, std::move(particle)});
  }
}

// Erases the records without freeing their particles, so the flowers vanish at once. Lifting the
// shield brings none of them back.
void ParticleEffectSys::SetFlowersShielded(bool shielded) {
  is_pingbi_flower_ = shielded;
  if (!shielded) return;
  const auto is_shieldable = [](const auto& entry) { return entry.is_shieldable; };
  std::erase_if(effect_list_, is_shieldable);
  std::erase_if(free_particle_list_, is_shieldable);
}

void ParticleEffectSys::MoveParticles(double now) {
  // The free particles go first, so those that an emitter hands over below are not updated here
  // until the next frame.
  std::erase_if(free_particle_list_, [now](FreeParticle& it) { return !it.particle->Update(now); });
  for (RunningEffect& effect : effect_list_) {
    std::erase_if(effect.emitter_list, [&](ParticleEmitter& emitter) {
      if (emitter.Update(now)) return false;
      AddFreeParticles(effect, emitter);
      return true;
    });
  }
  // A record whose emitters have all ended has nothing left to stop: its particles are free ones.
  std::erase_if(effect_list_, [](const auto& effect) { return effect.emitter_list.empty(); });
}

void ParticleEffectSys::Update(double now) {
  // The front holds the particles that were freed first. An excess of 10 goes in three frames, as
  // 4, 4 and 2.
  for (int i = 0; i < kMostKillsPerFrame && free_particle_list_.size() > kMaxFreeParticles; ++i) {
    free_particle_list_.pop_front();
  }
  ExpireLimits(now);
}

REGISTER_CONTROLLER(ParticleEffectSys);

}  // namespace corvanth
