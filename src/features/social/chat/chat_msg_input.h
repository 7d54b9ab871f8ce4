#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "features/social/chat/chat_msg_info.h"
#include "ui/layout/xui.h"

namespace corvanth {

// The input bar of a chat panel: an edit box and a send button, or the push-to-talk button.
class ChatMsgInput : public LayoutPanel {
 public:
  static constexpr bool kFillsPlaceholder = true;

  // The callback runs after each typed line that went out.
  explicit ChatMsgInput(std::function<void()> send_callback = {})
      : send_callback_(std::move(send_callback)) {}
  void OnPlaced(const LayoutRef&);

  EditBox& GetInputEdit() const { return Edit("edit_chat"); }
  void SetChannel(CHANNEL_TYPE channel);
  CHANNEL_TYPE GetChannel() const { return target_.channel; }
  void SetPrivateRoleId(int64_t role_id) { target_.role_id = role_id; }
  // A typed line, and a voice message recorded here, is also reported as given before it is sent.
  void SetReportsTyped(bool reports) { target_.reports_typed = reports; }
  bool IsInputText() const { return !record_button_; }
  void SetIsInputText(bool is_text);
  void CleanInput() const;
  // A panel that dresses the send button its own way: its picture, and a caption that stays
  // through the channel's wait (a line sent too soon is still refused, with the reason).
  void SetSendButton(std::string_view picture, std::string caption);

  // A line that is refused stays in the box.
  void SendTextMsg();
  void SendDice() const;
  // A ready-made phrase.
  void SendText(std::string_view text) const;

 private:
  // Returns whether the line was meant for the server's GM commands or for the console.
  static bool RunDeveloperLine(std::string_view line);
  bool IsCoolingDown() const;
  // Whole seconds left, rounded down: the last part of a second already reads "Send".
  int CoolDownSeconds() const;
  void ShowCoolDown();
  void DrawCoolDown(int seconds);

  std::function<void()> send_callback_;
  ChatTarget target_;
  Handle<Node> record_button_;
  Token cool_down_tick_;
  std::string send_caption_;  // Empty: the chat's own, with the wait's count.
};

}  // namespace corvanth
