/*
 * Shows one kind of skill, fixed at construction, as a list beside its details. Choosing a row
 * leads through SelectSkillItemHandler to the Describe overload for that entry's type, then to the
 * stage. The chosen row's number is kept in SkillUiCtrl, so both tabs share it.
 */
#pragma once

#include <variant>

#include "player/guide/guide_targets.h"
#include "player/skills/skill_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class SkillStage;

using SkillEntry = std::variant<SkillLevelRow, PassiveSkill>;

// The tab of active or of passive skills: a curved list, and the chosen skill performed and
// described.
class SkillPage : public TabPage {
 public:
  explicit SkillPage(SkillKind kind) : kind_(kind) {}

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void FlushAllSkillList();
  void SelectSkillId(int skill_id);
  void ScrollHandler() const;
  void SelectSkillItemHandler(const SkillEntry& entry);
  void Describe(const SkillLevelRow& skill);
  void Describe(const PassiveSkill& skill);
  // Without a next level it shows the current level's item and no amount.
  void ShowCost(const SkillLevelRow* current, const SkillLevelRow* next);
  // Null for a passive entry, which makes learning and performing do nothing.
  const SkillLevelRow* SelectedActiveSkill() const;
  void OnClickLearnHandler();
  void OnClickSkillPlayHandler() const;
  std::optional<GuideTarget> GetGuideUi(std::string_view ui_name,
                                        const GuideTargets::Params& params) const;

  SkillKind kind_;
  Handle<ListView<SkillEntry>> skill_item_list_;
  Handle<SkillStage> stage_;
  Handle<BaseCell> stuff_item_;
};

}  // namespace corvanth
