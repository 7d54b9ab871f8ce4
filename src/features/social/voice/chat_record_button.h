#pragma once

#include <functional>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/social/chat/chat_msg_info.h"

namespace corvanth {

// Push to talk: hold to record, let go to send, slide up or down to cancel. While its channel
// cools down it takes no touches and counts the seconds beside its picture.
class ChatRecordButton : public Node {
 public:
  static constexpr float kInputBarReach = 100;
  static constexpr float kPanelReach = 150;

  // `reach` is how far from the button's middle the finger may slide.
  explicit ChatRecordButton(std::function<ChatTarget()> target, float reach = kPanelReach);

 private:
  void OnResize() override;
  void OnTouch(const Touch& touch);
  void Finish(bool send);
  void ShowState();

  std::function<ChatTarget()> target_;
  float reach_;
  bool is_recording_ = false;
  Sprite* picture_;
  Label* cool_down_;
};

}  // namespace corvanth
