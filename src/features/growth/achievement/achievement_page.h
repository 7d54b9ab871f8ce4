#pragma once

#include <array>
#include <optional>

#include "base/handle.h"
#include "features/growth/achievement/achievement_data.h"
#include "features/growth/achievement/achievement_renders.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class ProgressBar;

// The achievement tab: the accordion of types and sub-types on the left; on the right the
// overview of points and milestones, or the chosen sub-type's achievements.
class AchievementPage : public TabPage {
 public:
  explicit AchievementPage(AchievementState& data) : data_(data) {}
  ~AchievementPage() override;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void InitMainPanelText();
  void FlushMainPanelText();
  void OnClickBtnTotal();
  void SetAccordionData(bool reset);
  void OnClickProductHandler(const AchievementAccordionItem& item);
  void SetTatolAchieveData();
  void SetAchievementData();
  void SelectSubType(int type_sort, int client_sort);

  AchievementState& data_;
  Handle<Accordion<AchievementListItemRender>> accordion_view_;
  Handle<ListView<AchievementItemRender>> recen_achieve_list_;
  Handle<ListView<AchievementItemRender>> achievement_list_;
  std::array<Handle<ProgressBar>, AchievementState::kShownTypes + 1> bars_;  // The last: total.
};

}  // namespace corvanth
