#pragma once

#include "framework/constants/tab_index.h"
#include "player/guide/guide_targets.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

// The character window. It has the intro and money tabs; features add theirs through TabRegistry.
class RoleView : public TabbedView {
 public:
  static constexpr int RoleIntro = TabIndex::TabOf(TabIndex::role_intro);
  static constexpr int Money = TabIndex::TabOf(TabIndex::role_money);
  static constexpr int ZhudongSkill = TabIndex::TabOf(TabIndex::role_zhudong_skill);

  RoleView();

  // Whether the level race of the opening event is today's, for its picture on the window.
  static bool IsShowActivityImg();

 private:
  void LoadCallBack(int index, int loaded_times) override;

  std::optional<GuideTarget> GetGuideUiCallBack(std::string_view ui_name,
                                                const GuideTargets::Params& params) const;
};

}  // namespace corvanth
