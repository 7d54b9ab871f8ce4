#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/handle.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class Sprite;

// Between two floors of the sky tower: what the floor gave, three stars, and a count-down after
// which the next floor is entered. Continue enters at once; exit only closes. A dungeon of levels
// that shows it names its own way on.
class FuBenNextView : public XuiBaseView {
 public:
  static constexpr const char* kCountDownKey = "txg_close_timer";
  static constexpr int kCells = 8;

  FuBenNextView();

  void SetEndData(const std::optional<CommonPassVo>& pass) { pass_ = pass; }
  // What continuing does; none climbs the sky tower.
  void SetNext(std::function<void()> next) { next_ = std::move(next); }
  // Seconds; 0 shows no count-down.
  void FbCloseTime(int seconds) { end_time_ = seconds; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void ShowRewards(const RewardList& rewards);
  void ShowCurrencies(const CommonPassVo& pass);
  void ResetStars();
  void FlyStar(int index);
  void StartCountDown();
  void ShowSecondsLeft(int seconds);
  void Continue();
  bool LeadsOn() const;
  void EnterNext() const;
  void Exit();

  std::optional<CommonPassVo> pass_;
  std::function<void()> next_;
  int end_time_ = 0;
  std::vector<Handle<BaseCell>> cells_;
  std::vector<Handle<Sprite>> stars_;
};

}  // namespace corvanth
