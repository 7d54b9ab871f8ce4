#pragma once

#include <string>

#include "platform/http_client.h"
#include "ui/layout/xui.h"

namespace corvanth {

class AnimateSprite;

// The bubble of one voice line. A tap fetches the sound and plays it; another tap stops that.
class ChatMsgItemRecord : public LayoutPanel {
 public:
  // The player's own bubbles face the other way. The small form is for the HUD's strip.
  ChatMsgItemRecord(std::string sound_name, bool is_own, bool is_small);

  const std::string& GetSoundName() const { return sound_name_; }
  // Cancels the download, and stops the playing.
  void StopRecord();

 private:
  void OnClickRecord();
  void Download();
  void OnDownloaded(const HttpReply& reply);
  void Play();
  void ShowState();

  std::string sound_name_;
  Handle<AnimateSprite> waves_;
  Token download_;
  Token playing_;
  Token registration_;  // Last, because its end asks for the name.
};

}  // namespace corvanth
