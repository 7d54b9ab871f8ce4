/*
 * Supplies chat with factories for voice bubbles and record buttons, and passes the HUD's voice
 * button on to the recorder. The record manager and the recorder are members, so they live and end
 * with this controller.
 */
#include "features/social/voice/voice_ctrl.h"

#include "features/hud/hud.h"
#include "features/social/chat/chat_seams.h"
#include "features/social/voice/chat_msg_item_record.h"
#include "features/social/voice/chat_record_button.h"

namespace corvanth {

VoiceCtrl::VoiceCtrl() {
  ChatSeams& chat = ChatSeams::Instance();
  scope_ += chat.make_voice_bubble.Provide([](const ChatMsgInfo& line, bool is_small) {
    return std::make_unique<ChatMsgItemRecord>(line.content, line.IsOwn(), is_small);
  });
  scope_ += chat.make_record_button.Provide([](std::function<ChatTarget()> target) {
    return std::make_unique<ChatRecordButton>(std::move(target), ChatRecordButton::kInputBarReach);
  });

  Hud& hud = Hud::Instance();
  // Start's result is dropped here; a finish while nothing is being recorded returns at once.
  scope_ += hud.start_voice.Provide(
      [this](VoiceChannel channel) { recorder_.Start({static_cast<CHANNEL_TYPE>(channel)}); });
  scope_ += hud.finish_voice.Provide([this](bool send) { recorder_.Finish(send); });
}

REGISTER_CONTROLLER(VoiceCtrl);

}  // namespace corvanth
