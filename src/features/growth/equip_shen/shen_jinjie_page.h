#pragma once

#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class EquipmentShenView;
class ShenEquipCell;
struct ShenZhuangPart;
class ProgressBar;

// The advance tab: the selected part's grade, the blessing that fills toward the next, and the
// advance by hand or automatically.
class ShenJinJiePage : public TabPage {
 public:
  explicit ShenJinJiePage(EquipmentShenView* view) : view_(*view) {}

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void FlushJinJiehView();
  void FlushGrades(const ShenZhuangPart& part);
  void SetJinJieButtonEnabled(bool enabled);
  void SetButtonCaptions(bool at_last_grade);
  void ShowFloatingText();
  void OnAutoJinJieHandler();

  EquipmentShenView& view_;
  Handle<ShenEquipCell> cell_now_;
  Handle<ShenEquipCell> cell_next_;
  Handle<BaseCell> stuff_cell_;
  Handle<ProgressBar> progress_;
};

}  // namespace corvanth
