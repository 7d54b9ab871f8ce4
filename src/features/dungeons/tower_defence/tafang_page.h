#pragma once

#include <array>

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class DefenseFbCtrl;

// The tower-defence tab of the dungeon hall: the dungeon's rewards, the level it asks for, the
// entries left today, and the enter, buy and sweep buttons.
class TaFangPage : public TabPage {
 public:
  static constexpr int kRewardCells = 4;

  explicit TaFangPage(DefenseFbCtrl& ctrl) : ctrl_(ctrl) {}

  void GoToTaFangFb();
  void OnClickTaFangCount();
  void OnClinkTfSaoDangHandler();
  void DaycountChange(int counter_id);

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override { DeleteTfFuBenPanelView(); }

  void InittafangView();
  void OnFlushTFView();
  void TafangAddCountBtnEffect();
  void DeleteTfFuBenPanelView();

  DefenseFbCtrl& ctrl_;
  // As the last redraw found it: the enter button reads it.
  int left_times_ = 0;
  std::array<Handle<BaseCell>, kRewardCells> cells_;
  Handle<AnimateSprite> add_count_effect_;
};

}  // namespace corvanth
