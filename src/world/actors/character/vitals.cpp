#include "world/actors/character/vitals.h"

#include "base/maths.h"
#include "base/status.h"
#include "framework/audio/audio_manager.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/monster_table.h"
#include "world/actors/actor_services.h"
#include "world/actors/boards/fight_text_mgr.h"
#include "world/actors/boards/name_board.h"
#include "world/actors/character.h"

namespace corvanth {
namespace {

constexpr double kAtkMainRoleSeconds = 10;

SkillLook LookOf(const HpChange& change) {
  if (!change.deliverer) return {};
  if (change.deliverer->IsRole()) {
    return ActorServices::Instance().skill_look(change.skill_id, change.duan).value_or(SkillLook{});
  }
  if (change.deliverer->GetType() != SceneObjType::Monster) return {};
  const auto table = ConfigManager::GetAutoConfig<MonsterSkillTable>();
  const MonsterSkillRow* row = Find(table->skill_list, change.skill_id);
  return row ? SkillLook{.hit_effect = row->hit_effect, .hit_delay = row->hit_delay} : SkillLook{};
}

// The main role's name on the screen, if it takes part and shows it; empty otherwise.
Rect MainRoleName(const Character& owner, const Character* deliverer) {
  const Character* hero = &owner;
  if (!hero->IsMainRole()) hero = deliverer && deliverer->IsMainRole() ? deliverer : nullptr;
  const NameBoard* board = hero ? hero->GetNameBoard() : nullptr;
  Rect name;
  if (!board || !board->IsVisible()) return name;
  for (const auto& line : board->Children()) {
    const Rect bounds = line->BoundsOnScreen();
    if (!bounds.Empty()) name = name.Empty() ? bounds : name.Union(bounds);
  }
  return name;
}

}  // namespace

// One showing of a hit. The attacker may be gone by the time it is due.
struct Vitals::Hit {
  double time = 0;
  bool is_second_effect = false;
  int effect_id = 0;
  int sound_id = 0;
  int skill_id = 0;
  int64_t real_blood = 0;
  bool show_in_story = false;
  bool is_store_only = false;
  bool has_deliverer = false;
  bool involves_main_role = false;
  Handle<Character> deliverer;
  FloatingNumber number;
};

Vitals::Vitals(Character& owner) : owner_(owner) {}
Vitals::~Vitals() = default;

void Vitals::Update(double now) {
  if (!waiting_.empty()) ShowDueHits(now);
  if (fight_state_end_time > 0 && fight_state_end_time <= now) owner_.LeaveFightState();
  if (atk_mainrole_state_end_time > 0 && atk_mainrole_state_end_time <= now) {
    owner_.LeaveAtkMainRoleState();
  }
}

void Vitals::ShowDueHits(double now) {
  const auto is_due = [now](const Hit& hit) { return hit.time <= now; };
  // Showing one may add another, so no iterator is kept across it.
  for (auto due = std::ranges::find_if(waiting_, is_due); due != waiting_.end();
       due = std::ranges::find_if(waiting_, is_due)) {
    const Hit hit = std::move(*due);
    waiting_.erase(due);
    Show(hit);
  }
}

void Vitals::DoHpChange(const HpChange& change) {
  Character* deliverer = change.deliverer;
  const SkillLook look = LookOf(change);
  if (deliverer) deliverer_type_ = deliverer->GetType();
  EnterFight(deliverer_type_);
  real_hp = SaturatingAdd(real_hp, change.real_blood);
  ActorServices::Instance().hit_counted.Emit();

  const double now = Status::NowTime();
  const bool involves_main_role = owner_.IsMainRole() || (deliverer && deliverer->IsMainRole());
  const Hit first{.time = now + look.hit_delay,
                  .effect_id = look.hit_effect,
                  .sound_id = involves_main_role ? look.hit_sound : 0,
                  .skill_id = change.skill_id,
                  .real_blood = change.real_blood,
                  .show_in_story = change.show_in_story,
                  .is_store_only = change.is_store_only,
                  .has_deliverer = deliverer != nullptr,
                  .involves_main_role = involves_main_role,
                  .deliverer = deliverer,
                  .number = {.target_type = owner_.GetType(),
                             .deliverer_type = deliverer_type_,
                             .target_pos = owner_.GetRealPos(),
                             .deliverer_pos = (deliverer ? *deliverer : owner_).GetRealPos(),
                             .value = change.blood,
                             .fight_type = change.fight_type}};

  // Both showings wait in a list of their own, so a second effect due later does not take the
  // place of the pending first one (and with it the blow's effect and number), as one delayed
  // call per attack key would.
  if (look.hit_delay_effect2 > 0) {
    Hit& second = waiting_.emplace_back(first);
    second.time = now + look.hit_delay_effect2;
    second.is_second_effect = true;
    second.effect_id = look.hit_effect2;
  }
  if (change.atk_key <= 0 || look.hit_delay <= 0) return Show(first);
  waiting_.push_back(first);
}

void Vitals::Show(const Hit& hit) {
  owner_.SetHp(real_hp);
  ActorServices& services = ActorServices::Instance();
  if (!hit.show_in_story && services.is_story_playing()) return;
  if (hit.sound_id > 0) {
    AudioManager::Instance().PlayEffect(ResPath::GetSkillAudioEffectResPath(hit.sound_id),
                                        AudioInterval::Common);
  }
  if (!hit.is_store_only && !hit.has_deliverer) return;

  if (!hit.is_store_only) {
    // An attacker that has left since still struck the blow, from where it stood.
    const Vec2 from = hit.deliverer ? hit.deliverer->GetRealPos() : hit.number.deliverer_pos;
    owner_.OnBeHit(hit.real_blood, from, hit.skill_id);
    if (hit.effect_id > 0 && hit.deliverer) {
      services.effect_requested.Emit({hit.effect_id, hit.deliverer.Get(), owner_.GetObjId(),
                                      owner_.GetLogicPos(), hit.involves_main_role,
                                      owner_.IsMainRole()});
    }
  }
  const bool is_ours = hit.is_store_only ? owner_.IsMainRole() : hit.involves_main_role;
  // The number floats on the first showing only. The plain rule floats a shield's number on the
  // second effect's showing as well, putting the same number up twice for one blow.
  if (!hit.is_second_effect && hit.number.value != 0 && CanFloat(is_ours)) {
    FloatingNumber number = hit.number;
    number.keep_clear = MainRoleName(owner_, hit.deliverer.Get());
    FightTextMgr::OnChangeHp(number);
  }
}

bool Vitals::CanFloat(bool involves_main_role) const {
  return owner_.GetModel().IsVisible() &&
         (involves_main_role || !ActorServices::Instance().has_too_many_numbers());
}

void Vitals::OnFightSpecialFloat(int value) const {
  if (!CanFloat(owner_.IsMainRole())) return;
  FightTextMgr::OnFightSpecialFloat(owner_.GetRealPos(), owner_.GetType(), value);
}

void Vitals::EnterFight(SceneObjType other_side) {
  const double now = Status::NowTime();
  if (fight_state_end_time == 0) {
    fight_state_start_time = now;
    owner_.EnterFightState();
  }
  fight_state_end_time = now + COMMON_CONSTS::FIGHT_STATE_TIME;
  figth_wing_appear_time = now + COMMON_CONSTS::FIGHT_WING_APPEAR_TIME;
  if (other_side == SceneObjType::Role) fight_by_role_end_time = fight_state_end_time;
}

void Vitals::NoteAttackOnMainRole() {
  const double end_time = Status::NowTime() + kAtkMainRoleSeconds;
  if (std::exchange(atk_mainrole_state_end_time, end_time) == 0) owner_.EnterAtkMainRoleState();
}

}  // namespace corvanth
