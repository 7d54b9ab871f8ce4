#pragma once

#include <optional>

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class ManyTowerData;
class ProgressBar;

// The team tower defence's panel inside the dungeon: the wave, the waves wiped out, the life
// tower's hit points, the time to the next wave, and the leader's next-wave button and box for
// bringing waves by themselves. It lies beneath the ordinary windows.
class ManyTowerInfo : public XuiBaseView {
 public:
  static constexpr std::string_view kTimeKey = "manytower_time";

  explicit ManyTowerInfo(ManyTowerData& data);

  void OnClickNextWave();
  void OnClickCheckbox();
  bool AutoNextWave() const { return flush_checkbox_; }
  // One step of a count-down: the time left, then the automatic rule.
  void OnCountDownStep(double elapsed, double total);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  void StartCountDown(double total, double interval);
  void ShowTimeLeft(double seconds);
  void RunAutomaticRule();
  // The request of the button and of the box: refused at the last wave.
  void NextWaveRequest();
  // False, with the tip, for a role that stands in its team and does not lead it.
  static bool MayLead(std::string_view tip);
  int NonRoleMovers() const;

  ManyTowerData& data_;
  // Both outlive the panel's releases, for as long as the controller lives.
  bool flush_checkbox_ = false;
  int monster_wave_ = 0;
  // The wave for which the box last sent a request; the box asks once a wave.
  std::optional<int> auto_sent_wave_;
  Handle<ProgressBar> hp_bar_;
};

}  // namespace corvanth
