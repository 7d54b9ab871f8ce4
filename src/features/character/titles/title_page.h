#pragma once

#include <vector>

#include "features/character/titles/title_data.h"
#include "features/common/attr_list.h"
#include "features/common/roles/role_display.h"
#include "features/common/roles/title_badge.h"
#include "ui/widgets/radio_button.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The title tab: every title, the one tapped last in detail, and the ticked ones over the role.
// Ticks change nothing until they are saved.
class TitlePage : public TabPage {
 public:
  explicit TitlePage(const TitleData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests&) override;

  // Goes back to what is worn.
  void FlushRoleTitleView();
  // The welkin place shows the grade that the role holds.
  int ShownId(int title_id) const;
  void DrawCell(RenderNode& cell, const TitleRow& row);
  void UpdataDiscripPanel();
  void FlushTitleExpiredtime();
  // One radio for each page, a single page's included.
  void CreateTitleRadios();
  void RefreshTitleRadios();

  void OnClickTitleCell(int title_id);
  void OnClickSaveTitle() const;
  void OnClickAddition();

  const TitleData& data_;
  std::vector<int> ticked_;  // Never the red-name title, which cannot be chosen.
  std::vector<int> preview_;
  int described_ = 0;
  // The title last clicked, whose time left shows: not replaced by the current welkin title.
  int expiry_title_ = 0;
  Handle<GridScroll<TitleRow>> pages_;
  Handle<RadioButton> radios_;
  Handle<RoleDisplay> role_model_;
  Handle<TitleBadge> panel_ui_title_;
  Handle<AttrList> attrs_;
};

}  // namespace corvanth
