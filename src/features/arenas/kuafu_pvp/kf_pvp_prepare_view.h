#pragma once

#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class KuafuPVPData;
class NumberBar;
class Sprite;

// The prepare phase of a three-against-three: the six fighters' portraits, each side's total
// score, and the seconds until the fight in large digits. The next phase's message closes it.
class KfPVPPrepareView : public XuiBaseView {
 public:
  static constexpr const char* kCountDownKey = "kf3v3_prepare_timer";
  static constexpr int kPerSide = 3;

  explicit KfPVPPrepareView(const KuafuPVPData& data);
  ~KfPVPPrepareView() override;

  int ShownSeconds() const { return shown_seconds_; }
  size_t PortraitCount() const { return portraits_.size(); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack(CloseReason) override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;

  void StartCountDown();
  void ShowSeconds(double seconds_left);
  void RemovePortraits();
  void Redraw();

  const KuafuPVPData& data_;
  Handle<NumberBar> digits_;
  std::vector<Handle<Sprite>> portraits_;
  Token count_down_;
  int shown_seconds_ = 0;
};

}  // namespace corvanth
