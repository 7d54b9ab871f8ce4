#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/singleton.h"
#include "features/social/chat/chat_msg_info.h"
#include "ui/layout/xui.h"
#include "ui/notices/screen_layer.h"

namespace corvanth {

enum class RecordState { Free, Recording, Uploading };

// Records a voice message, uploads it and sends its name as a chat line. There is one for all
// push-to-talk buttons, so only one message is on its way at a time.
class ChatRecorder : public Singleton<ChatRecorder> {
 public:
  ~ChatRecorder();

  // The message goes to this target, whatever the player looks at by the time it is uploaded.
  bool Start(ChatTarget target);
  void Finish(bool send);
  RecordState State() const { return state_; }

 private:
  void OpenOverlay();
  void Tick();
  void Upload(const std::filesystem::path& recording);
  void SendVoice(const std::filesystem::path& recording, const std::string& sound_name) const;

  RecordState state_ = RecordState::Free;
  ChatTarget target_;
  double start_time_ = 0;
  int ticks_ = 0;
  std::optional<ScreenLayer> layer_;
  Handle<LayoutPanel> overlay_;
  Token tick_;
  Token upload_;
};

}  // namespace corvanth
