#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "features/common/wheels/cornucopia_spin.h"
#include "features/events/server_activity/server_activity_api.h"
#include "ui/layout/xui.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// Where cell `cell` of `count` stands from the wheel's centre: the first straight above, the rest
// clockwise, each where the pointer turned by (cell - 1) * 360 / count degrees points.
Vec2 CornucopiaCellOffset(int cell, int count);

// The time left as days, hours, minutes and seconds; the days and hours only when there are any.
std::string CornucopiaTimeText(int64_t seconds);

// The cornucopia: gold staked on a wheel of reward rates, one draw a spin, stage by stage. The
// pointer runs until the server names the winning cell, then slows down and stops on it.
class CornucopiaPage : public TabPage {
 public:
  CornucopiaPage();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests&) override;
  // A spin runs on when the tab is left or the window closed, and lands; only the layout's
  // release ends it.
  void ReleaseCallBack() override { spin_.Stop(); }

  void TurnrollerHandler();
  void Turning();
  void StartFly();
  void OnSpinEnded(CornucopiaSpin::End end);
  void SetItemListSelect(int index);
  void UpdataCornucopiaTime();
  void FlushWinners();
  void CreateRewardItems();
  // Cell 1..n of the wheel, or null.
  Node* CellAt(int cell) const;

  std::vector<server_activity::CornucopiaCell> data_;
  // One cell for each configured rate, in wheel order.
  std::vector<Handle<LayoutPanel>> item_list_;
  CornucopiaSpin spin_;
  Handle<ListView<CornucopiaWinner>> winner_list_;
  bool open_update_ = false;
};

}  // namespace corvanth
