#pragma once

#include "base/handle.h"
#include "features/growth/runes/rune_pages/fu_wen_g_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The combinations tab: every set of rune types with its bonus, the one the server reports as
// active marked, and what the chosen one asks for, green where the page in use holds enough.
class FuWenGCombPage : public TabPage {
 public:
  explicit FuWenGCombPage(FuWenGData& data) : data_(data) {}
  ~FuWenGCombPage() override;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void SelectCombCallBack(const RuneGComboRow& row, int position);
  void UpCombAttrShow();

  FuWenGData& data_;
  int cur_select_ = 1;
  Handle<ListView<RuneGComboRow>> comb_list_;
  Handle<GridScroll<FuWenGComboNeed>> comb_show_list_;
};

}  // namespace corvanth
