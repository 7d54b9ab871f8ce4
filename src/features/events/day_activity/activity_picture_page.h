#pragma once

#include <array>

#include "ui/windows/tab_page.h"

namespace corvanth {

class ActivityView;
class BaseCell;
struct DailyActShowRow;

// One timed activity: its picture, name and words, four drops, a tip and the way in, which goes
// by the rules of its kind. Each page index has its own copy.
class ActivityPicturePage : public TabPage {
 public:
  static constexpr int kDropCells = 4;

  explicit ActivityPicturePage(ActivityView* view) : view_(*view) {}

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void GoToJoinTheActivity();
  void WorldInvite();
  void OnOpenTips();
  void TravelToHuiZhan();
  void CreateShuijingLayouts();

  const DailyActShowRow* Row() const;

  ActivityView& view_;
  std::array<Handle<BaseCell>, kDropCells> drop_cells_;
};

}  // namespace corvanth
