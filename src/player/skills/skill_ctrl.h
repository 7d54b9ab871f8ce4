#pragma once

#include <string>

#include "framework/base_controller.h"
#include "player/skills/skill_data.h"

namespace corvanth {

// The skill messages, and the red dot for a skill that can be raised.
class SkillCtrl : public BaseController, public Singleton<SkillCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[SkillCtrl] Attemp to create a singleton twice !";

  SkillCtrl();

  // Each request is made afresh, so a call without the one-key flag asks for one level rather
  // than repeating whatever flag the last request carried.
  static void SendRoleSkillLearnReq(int skill_id, int one_key_learn = 0);
  // What a newly learnt skill is called among the unlocked functions.
  static std::string FunNameOf(int skill_id);

  // After each full list, with the indexes of the skills that it has taught during play.
  Signal<std::vector<int>> list_received;

 private:
  void OnSkillListInfoAck(const SCSkillListInfoAck& list);
  void OnSkillInfoAck(const SCSkillInfoAck& info);
  void NoticeUpgrade(const LearnedSkill& skill) const;
  void ForgetUnlisted(const SCSkillListInfoAck& list);

  SkillData skill_data_;
  Token skill_items_;  // The items that raise skills, tied to their red dot after the first list.
};

}  // namespace corvanth
