#pragma once

#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/common/wheels/cornucopia_spin.h"
#include "features/events/server_activity/server_activity_api.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The cornucopia's own window: a wheel of rates around the stake button, spun while the server
// draws and stopped on the cell it names, and the latest lucky players.
class ActIWantGoldView : public XuiBaseView {
 public:
  static constexpr int kSlots = 8;  // The places the wheel has.
  static constexpr float kRadius = 150;

  ActIWantGoldView();

  // The server named the winning cell, from 1.
  void OnRollResult(int position);
  const CornucopiaSpin& Spin() const { return spin_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void MakeSlots();
  void OnClickBegin();
  void Turning();
  void StartFly();
  void OnSpinEnded(CornucopiaSpin::End end);
  void SelectSlot(int position);
  void FlushCountDown();
  void FlushWinners();

  std::vector<server_activity::CornucopiaCell> slots_;
  CornucopiaSpin spin_;
  Handle<ListView<CornucopiaWinner>> winners_;
  bool winners_filled_ = false;
  Token count_down_;
};

}  // namespace corvanth
