/*
 * Applies the server's skill messages to the skill data and tells the interface. A full list is
 * merged entry by entry, pruned of the skills it no longer names, and then announced as a whole,
 * before the red dot is worked out again. A message about one skill makes a single change and
 * fires two events, without pruning or touching the red dot.
 */
#include "player/skills/skill_ctrl.h"

#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/remind/remind.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {

SkillCtrl::SkillCtrl() {
  RegisterProtocol(&SkillCtrl::OnSkillListInfoAck);
  RegisterProtocol(&SkillCtrl::OnSkillInfoAck);
  RegisterProtocol<SCSkillOtherSkillInfo>(
      [this](const SCSkillOtherSkillInfo& info) { skill_data_.SetSkillOtherSkillInfo(info); });
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::skill_levelup, [this] { return skill_data_.CheckCanUpgrade(); },
      {.gate = RemindCfg{.tab_name = "role_zhudong_skill",
                         .open_view_name = GuideModuleName::RoleView,
                         .btn_name = "Skill"}});
}

void SkillCtrl::SendRoleSkillLearnReq(int skill_id, int one_key_learn) {
  Send(CSRoleSkillLearnReq{.skill_id = skill_id, .one_key_learn = one_key_learn});
}

std::string SkillCtrl::FunNameOf(int skill_id) { return Format("skill_type#skill_%d", skill_id); }

void SkillCtrl::OnSkillListInfoAck(const SCSkillListInfoAck& list) {
  skill_data_.CelarJinglingSkillIndexList();
  // The active spirit skill is kept only if the new list still holds its index.
  if (!list.skill_list.contains(skill_data_.GetActJinglingSkillIndex())) {
    skill_data_.ClearJinglingSkillIndex();
  }
  skill_data_.SetDefaultSkillIndex(list.default_skill_index);

  std::vector<int> new_indexes;
  for (const auto& [key, skill] : list.skill_list) {
    // An initial list teaches nothing new, so its skills are not reported as learnt in play.
    if (list.is_init == 0 && !skill_data_.GetSkillInfoByIndex(skill.index)) {
      new_indexes.push_back(skill.index);
    }
    // Must come before ChangeSkillInfo, which overwrites the known level: going from 3 to 4 would
    // then compare 4 with 4 and give no notice.
    NoticeUpgrade(skill);
    skill_data_.ChangeSkillInfo(skill);
  }
  ForgetUnlisted(list);
  GlobalEventSystem::Fire(MainUIEventType::ROLE_SKILL_LIST);
  list_received.Emit(new_indexes);

  // Done once, after the first list; later lists keep the same registration.
  if (!skill_items_.Active()) {
    skill_items_ = Remind::Instance().RegisterOneItemRemind(skill_data_.GetRoleSkillRemindList(),
                                                            RemindId::skill_levelup);
  }
  Remind::Instance().DoRemind(RemindId::skill_levelup);
}

void SkillCtrl::OnSkillInfoAck(const SCSkillInfoAck& info) {
  skill_data_.ChangeSkillInfo(info.skill_info);
  GlobalEventSystem::Fire(MainUIEventType::ROLE_SKILL_LIST);
  GlobalEventSystem::Fire(MainUIEventType::ROLE_SKILL_CHANGE);
}

void SkillCtrl::NoticeUpgrade(const LearnedSkill& skill) const {
  const SkillInfo* known = skill_data_.GetSkillInfoByIndex(skill.index);
  const SkillLevelRow* row = skill_data_.GetSkillConfigByIdLevel(skill.skill_id, skill.level);
  // A skill just learnt gets no upgrade notice, nor does one without a table row or whose level
  // has not risen.
  if (!known || !row || skill.level <= known->level) return;
  SysMsgCtrl::ErrorRemind(Lang("Role", "SkillUpgradeHint", row->skill_name, skill.level));
}

void SkillCtrl::ForgetUnlisted(const SCSkillListInfoAck& list) {
  // Walks a copy, because DeleteSkill erases from the live map and the skill's id is still needed
  // afterwards.
  for (const auto& [index, skill] : std::map(skill_data_.GetSkillList())) {
    if (list.skill_list.contains(index)) continue;
    skill_data_.DeleteSkill(index);
    FunOpen::Instance().DelOpenFunCfgByName(FunNameOf(skill.skill_id));
  }
}

REGISTER_CONTROLLER(SkillCtrl);

}  // namespace corvanth
