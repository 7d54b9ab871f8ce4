/*
 * Limits on effects, sounds, floating numbers and attack reminders in a fight. Update sets the
 * frame clock and drops ended sounds and numbers, so it must run for their room to come free. The
 * checks for sounds, numbers and reminders change nothing; the matching Record calls use up the
 * room. Reminders read Status::NowTime directly instead of the frame clock.
 */
#include "world/fight/fight_throttles.h"

#include "base/maths.h"
#include "base/status.h"
#include "world/actors/actor_services.h"
#include "world/scene/scene.h"
#include "world/scene/scene_effects.h"

namespace corvanth {
namespace {

constexpr int kMaxSameSounds = 1;
constexpr double kSoundSeconds = 2;
constexpr int kMaxEffects = 4;
constexpr int kMaxSameEffects = 2;
constexpr double kHitEffectRepeatSeconds = 0.4;
constexpr size_t kMaxNumbers = 25;
constexpr double kNumberSeconds = 0.7;
constexpr double kRemindSecondsInTheWorld = 3;
constexpr double kRemindSecondsElsewhere = 5;

}  // namespace

void FightThrottles::Update(double now) {
  now_time_ = now;
  std::erase_if(audio_record_list_,
                [&](const SoundRecord& sound) { return sound.end_time <= now; });
  std::erase_if(flowhp_end_times_, [&](double end_time) { return end_time <= now; });
}

bool FightThrottles::GetIsCanPlayEffect(int effect_id, bool involves_main_role,
                                        bool hits_main_role) {
  if (effect_id <= 0) return false;
  // This one effect passes before all limits and leaves no record.
  if (effect_id == FABAO_SKILL_EFFECT_ID) return true;
  if (involves_main_role) {
    if (!hits_main_role) return true;
    const double* last_time = Find(main_role_hited_effect_list_, effect_id);
    // Allowed at 10.0, the same effect is refused at 10.3 and allowed at 10.5. A refusal leaves
    // the stored time alone, so a steady stream of hits still shows it now and then.
    if (last_time && now_time_ - *last_time <= kHitEffectRepeatSeconds) return false;
    main_role_hited_effect_list_[effect_id] = now_time_;
    return true;
  }
  const Scene& scene = Scene::Instance();
  if (scene.GetSceneType() == SceneType::Field1v1) return true;
  if (scene.GetSceneType() == SceneType::DefenseFb) return true;
  const SceneEffects::EffectCount count = scene.Effects().GetEffectCount(effect_id);
  // Both limits must have room: with 3 effects showing, 2 of them this one, it is refused.
  return count.all < kMaxEffects && count.of_id < kMaxSameEffects;
}

void FightThrottles::RecordAudioTime(int audio_id, bool is_own_main_role) {
  if (audio_id == 0) return;
  audio_record_list_.push_back({audio_id, is_own_main_role, now_time_ + kSoundSeconds});
}

bool FightThrottles::GetIsCanPlayAudio(int audio_id, bool is_own_main_role) const {
  if (audio_id == 0) return false;
  if (is_own_main_role) return true;
  // While a main role's own sound is on record, everyone else's are silent.
  if (FindBy(audio_record_list_, &SoundRecord::is_own_main_role, true)) return false;
  // One live record of the same sound still lets a second play; two refuse a third.
  return std::ranges::count(audio_record_list_, audio_id, &SoundRecord::audio_id) <= kMaxSameSounds;
}

void FightThrottles::RecordFlowHpTime() { flowhp_end_times_.push_back(now_time_ + kNumberSeconds); }

bool FightThrottles::GetIsCanFlowHp(bool involves_main_role) const {
  return involves_main_role || flowhp_end_times_.size() <= kMaxNumbers;
}

bool FightThrottles::CanBehitRemind() const {
  const bool in_the_world = Scene::Instance().GetSceneType() == SceneType::Common;
  const double interval = in_the_world ? kRemindSecondsInTheWorld : kRemindSecondsElsewhere;
  // After a reminder at 100, the next may come at 103 in a Common scene and at 105 elsewhere.
  return Status::NowTime() >= last_behit_remind_time_ + interval;
}

void FightThrottles::RecordBehitRemind() { last_behit_remind_time_ = Status::NowTime(); }

}  // namespace corvanth
