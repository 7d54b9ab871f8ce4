/*
 * Keeps the learnt skills and works out which may be cast and when. ChangeSkillInfo writes the
 * records from server messages, SetSkillCD starts cool-downs, and RandSkill reads both, with the
 * slots' automatic flags, to pick the next cast. Server timestamps are turned into seconds left
 * and added to frame time, so later checks need only Status::NowTime.
 */
#include "player/skills/skill_data.h"

#include "base/status.h"
#include "base/timers.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "player/settings/setting_data.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

// A last cast further ahead of the server's clock than this is not believed.
constexpr double kClockTolerance = 60;
constexpr double kShortRest = 0.2;
constexpr double kLongRest = 0.4;
constexpr int kManualOnlySkillId = 264;

// Seconds until the cool-down ends, negative once it is over. A cast at 1000 with length 8, seen
// at 1003, leaves 5. With length 0 it tells how far the cast lies ahead of the server's clock.
double CooldownLeft(int64_t last_perform, double length) {
  return static_cast<double>(last_perform) + length - TimeCtrl::GetServerTime();
}

}  // namespace

// Slot flags start off, so a slot's skill is not picked as a candidate until this event switches
// it on.
SkillData::SkillData()
    : setting_binding_(GlobalEventSystem::Bind(
          SettingEventType::GUAJI_SETTING_CHANGE,
          [this](GUAJI_SETTING_TYPE type, bool on) { OnGuaJiSettingChange(type, on); })) {}

// ---- Records ----

const SkillInfo* SkillData::GetSkillInfoById(int skill_id) const {
  for (const auto& [index, skill] : skill_list_) {
    if (skill.skill_id == skill_id) return &skill;
  }
  return nullptr;
}

double SkillData::CoolDownOf(const SkillLevelRow* row) {
  return row && row->cd_s ? *row->cd_s : COMMON_CONSTS::SKILL_GLOBAL_CD;
}

int SkillData::LevelOf(int skill_id) const {
  const SkillInfo* skill = GetSkillInfoById(skill_id);
  return skill ? skill->level : 0;
}

void SkillData::ChangeSkillInfo(const LearnedSkill& skill) {
  SkillInfo& info = skill_list_[skill.index];
  // Only the server's part is replaced; the cool-down end and mana cost survive unless set again
  // below.
  static_cast<LearnedSkill&>(info) = skill;

  const SkillLevelRow* row = GetSkillConfigByIdLevel(skill.skill_id, skill.level);
  const double length = CoolDownOf(row);
  const double left = CooldownLeft(skill.last_perform, length);
  if (left > 0 && CooldownLeft(skill.last_perform, 0) <= kClockTolerance) {
    info.cd_end_time = Status::NowTime() + left;
  }
  if (row) info.cost_mp = row->cost_mp;
  // Comes after the cool-down step so that -1 wins; RandSkill skips negative ends.
  if (GetSkillType(skill.skill_id) == SKILL_TYPE::BEI_DONG) info.cd_end_time = -1;

  // The slot is the distance from the profession's first skill id, so that skill takes slot 0. Ids
  // outside the slots are passed over.
  if (Slot* slot = At(slots_, int64_t{skill.skill_id} - ProfSkillId(RoleData::BaseProf(), 1))) {
    slot->skill_index = skill.index;
  }
  // Listeners get a copy, which stays valid if one of them deletes the skill.
  changed_.Emit(SkillInfo(info));
}

Token SkillData::NotifyDataChangeCallBack(Listener<SkillInfo> listener, Origin origin) {
  return changed_.Connect(std::move(listener), origin);
}

// ---- Cool-downs and automatic battle ----

void SkillData::SetSkillCD(int index, double seconds) {
  SkillInfo* skill = Find(skill_list_, index);
  if (!skill) return;
  // The global cool-down starts with any known skill; an unknown index starts neither.
  global_cd_end_ = Status::NowTime() + COMMON_CONSTS::SKILL_GLOBAL_CD;
  skill->cd_end_time = Status::NowTime() + seconds;
}

double SkillData::GetSkillCDEndTime(int index) const {
  const SkillInfo* skill = GetSkillInfoByIndex(index);
  // The later end counts: global 100.6 and own 108 give 108. An unknown index gives 0, so it never
  // reads as cooling down.
  return skill ? std::max(global_cd_end_, skill->cd_end_time) : 0;
}

bool SkillData::IsInSkillCD(int index) const {
  return GetSkillCDEndTime(index) > Status::NowTime();
}

bool SkillData::IsInSkillCDEx(int index) const {
  const SkillInfo* skill = GetSkillInfoByIndex(index);
  return skill && skill->cd_end_time > Status::NowTime();
}

void SkillData::SetCanNexTSkillTime(int index) {
  const bool is_quick = index == default_skill_index_ || IsBuffSlot(index);
  can_next_skill_time_ = Status::NowTime() + (is_quick ? kShortRest : kLongRest);
}

// Takes the first ready skill in index order, with no chance involved. The default skill is the
// fallback, and its mana cost is not checked.
int SkillData::RandSkill() const {
  if (can_next_skill_time_ >= Status::NowTime()) return -1;
  for (const auto& [index, skill] : skill_list_) {
    const bool is_ready = skill.cd_end_time >= 0 && !IsInSkillCDEx(index);
    if (is_ready && IsAutoCandidate(skill) && RoleData::Vo().mp >= skill.cost_mp) return index;
  }
  const bool has_default = skill_list_.contains(default_skill_index_);
  return has_default && !IsInSkillCDEx(default_skill_index_) ? default_skill_index_ : -1;
}

bool SkillData::IsAutoCandidate(const SkillInfo& skill) const {
  // Scene skills and the manual-only skill are refused before the slots are looked at, so no
  // switch can turn them on.
  if (skill.index >= SCENE_SKILL_ID_START || skill.skill_id == kManualOnlySkillId) return false;
  if (const Slot* slot = FindBy(slots_, &Slot::skill_index, skill.index)) {
    return slot->skill_auto_flag;
  }
  // Skills without a slot have no switch: they are cast unless they are the default or a once
  // skill.
  return skill.index != default_skill_index_ && !IsOnceSkill(skill.skill_id);
}

void SkillData::OnGuaJiSettingChange(GUAJI_SETTING_TYPE type, bool on) {
  // GUAJI_SKILL_1 gives place 0 and GUAJI_SKILL_3 place 2; switches beyond the slots change
  // nothing here.
  const int place = static_cast<int>(type) - static_cast<int>(GUAJI_SETTING_TYPE::GUAJI_SKILL_1);
  if (Slot* slot = At(slots_, place)) slot->skill_auto_flag = on;
}

// ---- Combo stages ----

void SkillData::SetNextDuanAtk(int duan) {
  // Stages run from 1 to 3; a 4 starts the combo over at 1.
  next_duan_atk_ = duan < 1 || duan > COMMON_CONSTS::MAX_DUAN_ATK ? 1 : duan;
  next_duan_reset_ = GlobalTimerQuest::AddDelayTimer([this] { ResetNextDuanAtk(); },
                                                     COMMON_CONSTS::DUAN_SKILL_RESET_TIME);
  GlobalEventSystem::Fire(MainUIEventType::ROLE_SKILL_DUAN_ATK_CHANGE);
}

void SkillData::ResetNextDuanAtk() {
  next_duan_atk_ = 1;
  next_duan_reset_.Reset();
  GlobalEventSystem::Fire(MainUIEventType::ROLE_SKILL_DUAN_ATK_CHANGE);
}

// ---- Spirit skills, scene skills and the stars of skill 124 ----

void SkillData::JinglingSkillTransferToNext() {
  const std::vector<int>& rotation = jingling_skill_index_list_;
  if (rotation.size() < 2) return;
  if (IsInSkillCD(jingling_skill_index_)) return SysMsgCtrl::ErrorRemind(Lang("Common", "SkillCD"));
  const auto active = std::ranges::find(rotation, jingling_skill_index_);
  const auto place = active == rotation.end() ? 0 : active - rotation.begin();
  // Wraps at the end: in a rotation of three, place 2 leads to 3 % 3, place 0.
  jingling_skill_index_ = rotation[static_cast<size_t>(place + 1) % rotation.size()];
  if (skill_list_.contains(jingling_skill_index_)) {
    GlobalEventSystem::Fire(MainUIEventType::ROLE_SKILL_LIST);
  }
}

void SkillData::AddManyTowerSkillInfo(int base_id, int64_t last_perform_time) {
  const int skill_id = TransferSkillId(base_id, SceneType::ManyTowerFB);
  const SkillLevelRow* row = GetSkillConfigByIdLevel(skill_id, 1);
  if (!row) return;
  // A cool-down already over counts as 0 left, so the skill is ready at once.
  const double left = std::max(0.0, CooldownLeft(last_perform_time, CoolDownOf(row)));
  SkillInfo skill{{.index = skill_id, .skill_id = skill_id, .level = 1}};
  skill.cd_end_time = Status::NowTime() + left;
  skill.last_perform_time = last_perform_time;
  // Adding a skill that is already there keeps the old record, cool-down included.
  skill_list_.try_emplace(skill_id, skill);
}

void SkillData::RemoveManyTowerSkillInfo(int base_id) {
  DeleteSkill(TransferSkillId(base_id, SceneType::ManyTowerFB));
}

void SkillData::SetSkillOtherSkillInfo(const SCSkillOtherSkillInfo& info) {
  const std::optional<SCSkillOtherSkillInfo> old = std::exchange(other_skill_info_, info);
  // From the second message on, a flag of 1 sets the stars to the previous count plus one, so 4
  // becomes 5 whatever the message says. The sum is made in 64 bits so that it cannot overflow
  // before the clamp.
  if (old && info.skill124_effect_baoji == 1) {
    other_skill_info_->skill124_effect_star = ClampToInt(int64_t{old->skill124_effect_star} + 1);
  }
}

}  // namespace corvanth
