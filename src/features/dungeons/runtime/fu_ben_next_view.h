#pragma once

#include <optional>
#include <vector>

#include "base/handle.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class Sprite;

// Between two floors of the sky tower: what the floor gave, three stars, and a count-down after
// which the next floor is entered. Continue enters at once; exit only closes.
class FuBenNextView : public XuiBaseView {
 public:
  static constexpr const char* kCountDownKey = "txg_close_timer";
  static constexpr int kCells = 8;

  FuBenNextView();

  void SetEndData(const std::optional<CommonPassVo>& pass) { pass_ = pass; }
  // Seconds; 0 shows no count-down.
  void FbCloseTime(int seconds) { end_time_ = seconds; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void ShowRewards(const RewardList& rewards);
  void ShowCurrencies(const CommonPassVo& pass);
  void FlyStars();
  void FlyStar(int index);
  void StartCountDown();
  void ShowSecondsLeft(int seconds);
  void Continue();
  void Exit();

  std::optional<CommonPassVo> pass_;
  int end_time_ = 0;
  std::vector<Handle<BaseCell>> cells_;
  std::vector<Handle<Sprite>> stars_;
};

}  // namespace corvanth
