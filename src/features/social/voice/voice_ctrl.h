#pragma once

#include "features/social/voice/chat_record_mgr.h"
#include "features/social/voice/chat_recorder.h"
#include "framework/base_controller.h"

namespace corvanth {

// Gives chat its voice bubbles and push-to-talk buttons, and answers the HUD's voice button.
class VoiceCtrl : public BaseController {
 public:
  VoiceCtrl();

 private:
  ChatRecordMgr record_mgr_;
  ChatRecorder recorder_;
};

}  // namespace corvanth
