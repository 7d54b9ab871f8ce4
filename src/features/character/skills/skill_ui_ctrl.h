#pragma once

#include <vector>

#include "framework/base_controller.h"
#include "ui/windows/flush_requests.h"

namespace corvanth {

// Asks the character window's active-skill tab to select the skill with that id.
inline constexpr FlushKey<int> kSelectSkillId{"skill_id"};

// Joins the skills to the world and the screen: the wheel, the two tabs and the HUD's icon.
class SkillUiCtrl : public BaseController, public Singleton<SkillUiCtrl> {
 public:
  SkillUiCtrl();

  // The main role has cast the skill with that index, which now rests for so many seconds.
  Signal<int, double> cooldown_started;
  // The row, from 1, chosen on either skill tab; the other tab chooses the same row when shown.
  int chosen_skill_row = 1;

 private:
  void AddPages();
  void OnMainRoleUseSkill(int skill_id);
  static void OnSkillList(const std::vector<int>& new_indexes);
  static void AnnounceSkill(int index);
};

}  // namespace corvanth
