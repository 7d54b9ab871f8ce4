#pragma once

#include <functional>

#include "features/social/chat/chat_msg_info.h"
#include "ui/widgets/button.h"

namespace corvanth {

// Push to talk: hold to record, let go to send, slide up or down to cancel. It counts its
// channel's cool-down.
class ChatRecordButton : public PushButton {
 public:
  static constexpr float kInputBarReach = 100;
  static constexpr float kPanelReach = 150;

  // `reach` is how far from the button's middle the finger may slide.
  explicit ChatRecordButton(std::function<ChatTarget()> target, float reach = kPanelReach);

 private:
  void OnTouch(const Touch& touch);
  void Finish(bool send);
  void ShowState();

  std::function<ChatTarget()> target_;
  float reach_;
  bool is_recording_ = false;
};

}  // namespace corvanth
