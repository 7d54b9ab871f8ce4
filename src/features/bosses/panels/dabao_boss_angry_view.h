#pragma once

#include "base/handle.h"
#include "base/token.h"
#include "protocol/scene_type.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BossData;
class NumberBar;
class ProgressBar;

// The player's anger in the caverns and the ancient grounds. From full anger on it counts down to
// the server's kick-out time, and then leaves the ground.
class DabaoBossAngryView : public XuiBaseView {
 public:
  explicit DabaoBossAngryView(const BossData& data);

  // Slides the panel to one of its two places. Nothing asks for it yet.
  void ChangePositionX(bool flag);
  bool IsCountingDown() const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;

  void StartKickOutCountDown(double kick_out_time);
  void OnKickedOut();

  const BossData& data_;
  SceneType scene_type_ = SceneType::Common;
  Handle<ProgressBar> bar_;
  Handle<NumberBar> anger_;
  Handle<NumberBar> time_;
  Token kick_out_;
};

}  // namespace corvanth
