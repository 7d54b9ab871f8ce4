#pragma once

#include <array>

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class YiZhanDaoDiData;

// The battle's entry window: its schedule, the rewards it shows, the rules, the rank rewards and
// the button that enters a room while the activity is open.
class YiZhanDaoDiView : public XuiBaseView {
 public:
  // The activity hall's row whose rewards are shown: the battle's own activity kind.
  static constexpr int YiZhanDaoDiType = 9;
  // The daily activity whose schedule text is shown.
  static constexpr int DisType = 4;
  static constexpr int kRewardCells = 5;
  static constexpr float kCellStep = 100;

  explicit YiZhanDaoDiView(const YiZhanDaoDiData& data);
  ~YiZhanDaoDiView() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;
  void CreateRewardCells();
  void OnClickAction();

  const YiZhanDaoDiData& data_;
  std::array<Handle<BaseCell>, kRewardCells> cells_;
};

}  // namespace corvanth
