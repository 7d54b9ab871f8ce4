/*
 * Sorts skill ids into kinds and maps them to stage, icon and scene ids by arithmetic on id
 * ranges. Professions count from 1, so the profession less one is the offset into a run of four.
 * The last three methods turn to the skills the role has, which are known by index rather than by
 * id.
 */
#include "player/role/role_data.h"
#include "player/skills/skill_data.h"

namespace corvanth {
namespace {

constexpr int kProfCount = 4;
constexpr int kComboSkillNumber = 1;
constexpr int kFirstTransferSkillNumber = 4;
constexpr int kBuffSkillNumber = 5;
constexpr int kFirstRageSkillId = 170;
constexpr int kFirstOnceSkillId = 200;
constexpr int kSkillWithProfIcon = 5;
constexpr int kIdsPerComboStage = 100;
constexpr int kIdsPerSceneType = 50;

// Such ids come in runs of four, one for each profession.
bool IsInRun(int skill_id, int first) { return skill_id >= first && skill_id < first + kProfCount; }

int FirstSceneSkillId(SceneType scene_type) {
  return SkillData::SCENE_SKILL_ID_START + static_cast<int>(scene_type) * kIdsPerSceneType;
}

}  // namespace

SKILL_TYPE SkillData::GetSkillType(int skill_id) {
  // Both runs are tested before the last digit, because an id such as 171 also ends in a valid
  // skill number.
  if (IsInRun(skill_id, kFirstRageSkillId)) return SKILL_TYPE::SKILL_8;
  if (IsInRun(skill_id, 1)) return SKILL_TYPE::SKILL_1;
  const int number = skill_id % 10;
  const bool is_prof_skill = skill_id >= ProfSkillId(1, 1) &&
                             skill_id <= ProfSkillId(kProfCount, kProfSkillCount) && number >= 1 &&
                             number <= kProfSkillCount;
  // Skill number 3 becomes enum value 4. An id that fits no rule, such as one in the range that
  // ends in 0, counts as BEI_DONG.
  return is_prof_skill ? static_cast<SKILL_TYPE>(number + 1) : SKILL_TYPE::BEI_DONG;
}

int SkillData::GetRealSkillId(int skill_id, int duan) {
  // Stage 1 is the id itself and stage 3 adds 200. A stage out of range falls back to the plain
  // id.
  if (!IsDuanSkill(skill_id) || duan < 1 || duan > COMMON_CONSTS::MAX_DUAN_ATK) return skill_id;
  return skill_id + (duan - 1) * kIdsPerComboStage;
}

int SkillData::GetSkillIconId(int skill_id, int duan) {
  // Profession 3 gets icon 53; the stage plays no part for this skill.
  if (skill_id == kSkillWithProfIcon) return skill_id * 10 + RoleData::BaseProf();
  return GetRealSkillId(skill_id, duan);
}

bool SkillData::IsRoleSkill(int skill_id) {
  const SKILL_TYPE type = GetSkillType(skill_id);
  return type != SKILL_TYPE::BEI_DONG && type != SKILL_TYPE::SKILL_8;
}

bool SkillData::IsOnceSkill(int skill_id) { return IsInRun(skill_id, kFirstOnceSkillId); }

bool SkillData::GetIsTransferProfSkill(int skill_id, std::optional<int> prof) {
  const int first = ProfSkillId(RoleData::GetRoleBaseProf(prof).base, kFirstTransferSkillNumber);
  return skill_id == first || skill_id == first + 1;
}

int SkillData::GetBuffSkillData(int base_prof) { return ProfSkillId(base_prof, kBuffSkillNumber); }

int SkillData::GetProfDuanSkillId() { return ProfSkillId(RoleData::BaseProf(), kComboSkillNumber); }

int SkillData::TransferSkillId(int base_id, SceneType scene_type) {
  // The sum is taken in 64 bits because a large base_id could overflow an int before the clamp.
  // Scene type value 2 with base id 3 gives SCENE_SKILL_ID_START + 103.
  return ClampToInt(int64_t{base_id} + FirstSceneSkillId(scene_type));
}

// Undoes TransferSkillId if given the same scene type; another type leaves the result off by a
// multiple of 50.
int SkillData::RecoverSkillIndex(int index, SceneType scene_type) {
  return index < SCENE_SKILL_ID_START ? index : index - FirstSceneSkillId(scene_type);
}

// Gives -1 when the role has no skill with its profession's id, which is 200 for profession 1 and
// 203 for profession 4.
int SkillData::GetOnceSkillIndex() const {
  const SkillInfo* skill = GetSkillInfoById(kFirstOnceSkillId + RoleData::BaseProf() - 1);
  return skill ? skill->index : -1;
}

bool SkillData::IsBuffSlot(int index) const {
  // The slots count from zero, so skill number 5 sits at position 4.
  return index == slots_[kBuffSkillNumber - 1].skill_index;
}

bool SkillData::IsBuffSkill(int index) const {
  if (IsBuffSlot(index)) return true;
  // A null from either lookup carries through to the last line, so a spirit skill without a client
  // row is no buff.
  const SkillInfo* spirit = index == jingling_skill_index_ ? GetSkillInfoByIndex(index) : nullptr;
  const SkillClientRow* row = spirit ? GetSkillClientConfig(spirit->skill_id) : nullptr;
  return row && row->is_buff == 1;
}

}  // namespace corvanth
