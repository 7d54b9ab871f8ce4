#pragma once

#include "base/handle.h"
#include "base/singleton.h"
#include "base/token.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class FuBenTimeNumberBar;

// The time left in a dungeon, in large digits at the top of the screen, under every other window.
// It closes itself when the time is up. A count-down that runs is never replaced: the next end
// time counts only once this one has closed.
class FuBenPanelCountDown : public XuiBaseView, public Singleton<FuBenPanelCountDown> {
 public:
  static constexpr const char* kCountDownKey = "fb_txt_end_countdown";
  static constexpr const char* kSecondCopyLog =
      "[FuBenPanelCountDown] Attemp to create a singleton twice !";

  FuBenPanelCountDown();

  // Counts to an end time in server seconds, unless a count-down is set already.
  void SetTimerInfo(int64_t end_time);
  // Opens while seconds are left, else closes.
  void OpenPanel();
  // Forgets the count-down and closes.
  void CloseViewHandler();
  // 0 while no count-down is set.
  double SecondsLeft() const { return seconds_left_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void UpdataNextTime(double elapsed, double total);
  void CompleteNextTime();

  // As computed when the time was set; the count starts from it when the window shows.
  double seconds_left_ = 0;
  Handle<FuBenTimeNumberBar> number_;
  Token count_down_;
};

}  // namespace corvanth
