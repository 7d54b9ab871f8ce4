#pragma once

#include <optional>
#include <vector>

#include "features/character/skills/skill_cell.h"
#include "player/guide/guide_targets.h"

namespace corvanth {

// The skill wheel: the attack cell, and around it a cell for each learnt skill.
class MainuiSkillBar : public LayoutPanel {
 public:
  MainuiSkillBar();

  // Null for a skill that has no cell.
  SkillCell* GetSkillCellBySkillIndex(int skill_index) const;
  SkillCell* GetSkillCellBySkillId(int skill_id) const;
  // Makes the skill the pending attack, with a target if it needs one.
  static void PerformSkill(int skill_index);
  // By position, from 1 to 7, for the main role's profession.
  static int GetDefSkillId(int position);

 private:
  // Cells count from 1.
  SkillCell* CellAt(int64_t number) const;
  void UpdateSkillList();
  void UpdateDuanSkillIcon() const;
  void SetCdBySkillIndex(int skill_index, double seconds) const;
  static void OnClickSkill(const SkillCell& cell);
  std::optional<GuideTarget> GetGuideSkillBtn(const GuideTargets::Params& params) const;

  std::vector<SkillCell*> cell_list_;
};

}  // namespace corvanth
