#pragma once

#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class EquipmentShenView;
class ShenEquipCell;
struct ShenZhuangPart;
class ModelAnimate;

// The level-up tab: the selected part's level, what the next one gives and costs.
class ShenLevelPage : public TabPage {
 public:
  explicit ShenLevelPage(EquipmentShenView* view) : view_(*view) {}

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void FlushShengjiView();
  void PlayLevelUpIfRisen(const ShenZhuangPart& part);

  EquipmentShenView& view_;
  Handle<ShenEquipCell> cell_;
  Handle<BaseCell> stuff_cell_;
  Handle<ModelAnimate> level_up_effect_;
  // The part and level drawn last, for the success effect.
  int old_index_ = -1;
  int old_level_ = 0;
};

}  // namespace corvanth
