#pragma once

#include <optional>

#include "base/handle.h"
#include "base/token.h"
#include "features/arenas/kuafu_onevsn_sport/kf_one_vs_n_sport_data.h"
#include "ui/controls/number_bar.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;
class RichText;

// Seconds in large digits, never fewer than two: "09".
class TwoDigitNumberBar : public NumberBar {
 public:
  using NumberBar::NumberBar;

 protected:
  Glyphs NumberToList(int64_t number) const override;
};

// The waiting scene's panel: what is left of the wait that the lobby began to count when the
// match was announced. It closes when that runs out. Touches pass through it.
class KFOneVsNSportInfo : public XuiBaseView {
 public:
  static constexpr const char* kWaitTimerKey = "kf_1vn_wait_timer";
  // The lobby's count-down from the match notice.
  static constexpr const char* kLobbyCountDownKey = "kuafu_1vsn_fight";

  KFOneVsNSportInfo();
  ~KFOneVsNSportInfo() override;

  int64_t ShownSeconds() const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack(CloseReason) override;

  Handle<TwoDigitNumberBar> time_;
  Token wait_timer_;
};

// The fighting scene's panel: the seconds until the fight, then the start picture, then the
// seconds of the fight. Both are counted from the panel's opening; it closes at the end.
class KFOneVsNSportPrepareView : public XuiBaseView {
 public:
  static constexpr const char* kPrepareTimerKey = "kf_1vn_prepare_timer";
  static constexpr const char* kFightTimerKey = "kf_1vn_fight_timer";
  static constexpr int kDefaultWaitSeconds = 5;
  static constexpr int kDefaultFightSeconds = 90;

  KFOneVsNSportPrepareView();
  ~KFOneVsNSportPrepareView() override;

  // While the wait before the fight has time left.
  static bool IsInWaitingTime();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack(CloseReason) override;

  void StartWait();
  void StartFight();

  Handle<NumberBar> wait_time_;
  Handle<TwoDigitNumberBar> fight_time_;
  Token prepare_timer_;
  Token fight_timer_;
};

// The contest's end for the player: won or lost, the player's figure, and a count-down after
// which it closes; a tap closes it at once.
class KFOneVsNSportFisish : public XuiBaseView {
 public:
  static constexpr const char* kCountDownKey = "kuafu_1vn_finish_countdown";
  static constexpr int kCloseSeconds = 10;
  static constexpr int kFigureEffectBase = 20000;

  KFOneVsNSportFisish();
  ~KFOneVsNSportFisish() override;

  void SetEndData(KFOneVsNEndData data) { end_data_ = std::move(data); }
  // Asks for the dungeon's next level and closes; nothing on the view calls it.
  void OnClickNext();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason) override;
  void ReleaseCallBack() override;

  std::optional<KFOneVsNEndData> end_data_;
  Handle<RichText> count_down_text_;
  Handle<AnimateSprite> figure_;
  Token count_down_;
};

}  // namespace corvanth
