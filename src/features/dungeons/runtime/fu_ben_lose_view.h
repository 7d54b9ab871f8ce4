#pragma once

#include <optional>

#include "features/dungeons/runtime/fu_ben_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Why a run ended without its reward: the headline and the advice of the lose panel say it.
enum class RunLoss { kFailed, kOutOfTime, kLeft };

// How a run that was not won ended, from what the runtime saw last: a leave the player confirmed
// or a dungeon clock that ran out within `recent` seconds before `now`, or the clock of the scene
// still open (`out_time`, 0 when none) that has come. Anything else is a failure.
RunLoss RunLossAt(double now, double left_at, double clock_out_at, double out_time);

// The result of a failed run: three ways to grow stronger, an exit, and a close count-down after
// which the hall reopens on the dungeon last entered.
class FuBenLoseView : public XuiBaseView {
 public:
  static constexpr const char* kCountDownKey = "txgjs_close_timer";

  FuBenLoseView();

  // Kept, though the panel shows nothing of it.
  void SetEndData(const std::optional<CommonPassVo>& pass) { pass_ = pass; }
  // Seconds; 0 shows no count-down and waits for the exit button.
  void FbCloseTime(int seconds) { end_time_ = seconds; }
  void SetLoss(RunLoss loss) { loss_ = loss; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void Exit();

  std::optional<CommonPassVo> pass_;
  int end_time_ = 0;
  RunLoss loss_ = RunLoss::kFailed;
};

}  // namespace corvanth
