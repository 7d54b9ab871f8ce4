/*
 * Acts out one skill at a time on a figure that follows the main role. Perform starts a strike and
 * hands the skill's four effect ids to the effect nodes; the callback at the end of the strike
 * clears the flag that held further calls back. The profession's buff skill plays its effects
 * without a strike, so it never sets that flag.
 */
#include "features/character/skills/skill_stage.h"

#include "features/character/skills/role_show_skill.h"
#include "features/common/roles/role_display.h"
#include "player/role/role_data.h"
#include "player/skills/skill_data.h"

namespace corvanth {
namespace {

constexpr float kModelScale = 1.3F;
constexpr int kSkillThatAlwaysStrikes = 5;

std::string_view AttackOf(int action) {
  if (action == 2) return SceneObjState::Atk2;
  return action == 3 ? SceneObjState::Atk3 : SceneObjState::Atk;
}

}  // namespace

SkillStage::SkillStage() : role_display_(Add<RoleDisplay>()) {
  role_display_.SetZOrder(RoleShowSkill::kModelOrder);
  role_display_.SetScale(kModelScale);
  role_display_.FollowMainRole();
  for (RoleShowSkill*& effect : effects_) effect = &Add<RoleShowSkill>();
}

void SkillStage::Perform(int skill_id) {
  const SkillClientRow* row = SkillData::Instance().GetSkillClientConfig(skill_id);
  if (is_striking_ || !row) return;
  if (skill_id != SkillData::GetBuffSkillData(RoleData::BaseProf())) {
    // A row with action 0 shows nothing, not even effects, unless the skill is 5, which then gets
    // the plain Atk from AttackOf.
    if (row->action == 0 && skill_id != kSkillThatAlwaysStrikes) return;
    is_striking_ = true;
    role_display_.SetDirectionAction(GameMath::DirRight);
    role_display_.PlayOnce(AttackOf(row->action), [this] {
      is_striking_ = false;
      role_display_.SetDirectionAction(GameMath::DirDown);
    });
  }
  const std::array effect_ids{row->effect1, row->effect2, row->effect3, row->effect4};
  for (size_t slot = 0; slot < effects_.size(); ++slot) {
    effects_[slot]->Stop();
    effects_[slot]->LoadSkillInfoFromVo(effect_ids[slot]);
  }
}

// Slots are reported from 1: effects playing at indexes 0 and 2 give {1, 3}.
std::vector<int> SkillStage::PlayingSlots() const {
  std::vector<int> slots;
  for (size_t slot = 0; slot < effects_.size(); ++slot) {
    if (effects_[slot]->IsPlaying()) slots.push_back(static_cast<int>(slot) + 1);
  }
  return slots;
}

}  // namespace corvanth
