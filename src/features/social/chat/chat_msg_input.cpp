/*
 * Runs the input bar of a chat panel, from the typed text to the call that sends it. A typed line
 * passes the developer commands, the channel, wait and length checks and the link check before
 * ChatCtrl sends it, and the box is emptied only after that succeeds. The target is shared by
 * typing, dice, phrases and the record button. The wait belongs to the channel, so a change of
 * channel or a newly started wait restarts the countdown on the send button.
 */
#include "features/social/chat/chat_msg_input.h"

#include "base/maths.h"
#include "base/timers.h"
#include "features/social/chat/chat_api.h"
#include "features/social/chat/chat_ctrl.h"
#include "features/social/chat/chat_dice.h"
#include "features/social/chat/chat_rules.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/widgets/edit_checks.h"

namespace corvanth {
namespace {

using enum CHANNEL_TYPE;
using ChatRules::Refuse;

constexpr double kCoolDownTickSeconds = 1;

ChatLinks& Links() { return ChatData::Instance().Links(); }

}  // namespace

void ChatMsgInput::OnPlaced(const LayoutRef&) {
  Build(FindLayout("chat_ui_cfg", "layout_chat_input"));
  EditBox& box = GetInputEdit();
  box.SetTextColors(COLOR3B::LIGHT_BROWN, COLOR3B::SKIN_PINK);
  Button("btn_send").SetCaptionColors(COLOR3B::LIGHT_BROWN, COLOR3B::LIGHT_BROWN);
  box.SetOnReturn([&box] { ExamineEditTextNum(box, CHAT_EDIT_MAX); });
  box.SetOnEnter([this] { SendTextMsg(); });
  OnClick("btn_send", [this] { SendTextMsg(); });
  GetScope() += ChatData::Instance().cool_down_started.Connect([this] { ShowCoolDown(); });
  // Stops the countdown with the scope, so that no later tick draws on a button that may be gone.
  GetScope() += Token::OnEnd([this] { cool_down_tick_.Reset(); });
}

void ChatMsgInput::SetChannel(CHANNEL_TYPE channel) {
  target_.channel = channel;
  ShowCoolDown();
}

void ChatMsgInput::SetIsInputText(bool is_text) {
  if (is_text == IsInputText()) return;
  if (is_text) {
    record_button_->RemoveFromParent();
  } else if (auto button = ChatSeams::Instance().make_record_button([this] { return target_; })) {
    record_button_ = AddChild(std::move(button));
    record_button_->SetFrame(LocalBounds());
  }
  // IsInputText is read again here because the switch to voice may not have happened.
  Show("layout_chat_input", IsInputText());
  CleanInput();
}

void ChatMsgInput::CleanInput() const {
  GetInputEdit().SetText("");
  Links().ClearInput();
}

bool ChatMsgInput::RunDeveloperLine(std::string_view line) {
  const size_t blank = line.find(' ');
  const std::string_view rest = blank == line.npos ? "" : line.substr(blank + 1);
  if (line.starts_with("/gm")) {
    // Only the first colon splits the command: "/gm add:5:1" sends "add" and "5:1". A line without
    // a colon sends nothing, but still counts as handled and so never goes out as chat.
    if (const size_t colon = rest.find(':'); colon != rest.npos) {
      SysMsgCtrl::SendGmCommand(std::string(rest.substr(0, colon)),
                                std::string(rest.substr(colon + 1)));
    }
    return true;
  }
  if (!line.starts_with("/cmd")) return false;
  // A command may well close or release the window that this bar is in.
  if (!rest.empty())
    GlobalEventSystem::FireNextFrame(ChatEventType::CONSOLE_LINE, std::string(rest));
  return true;
}

void ChatMsgInput::SendTextMsg() {
  const std::string typed = GetInputEdit().GetText();
  // Comes before every other check, so commands work in any channel and during a wait.
  if (RunDeveloperLine(typed)) return CleanInput();
  if (target_.channel == SYSTEM) {
    Refuse("NoChatChannel");
    return CleanInput();
  }
  const bool has_listener =
      target_.channel != PRIVATE || target_.role_id != 0 || Refuse("CorrentObj");
  if (!has_listener || IsCoolingDown() || !ChatRules::ExamineLength(typed)) return;
  if (!Links().ExamineEditText(typed) || !ChatRules::GetIsSendChat()) return;
  if (target_.reports_typed) chat::ReportTypedLine(target_.channel, typed);
  // The line is formatted before CleanInput, which clears the stored links along with the text. A
  // refusal returns here and leaves both for another try.
  if (!ChatCtrl::Instance().SendTo(target_, Links().FormattingMsg(typed))) return;
  CleanInput();
  if (send_callback_) send_callback_();
}

void ChatMsgInput::SendDice() const {
  if (IsCoolingDown()) return void(Refuse("CDTime"));
  ChatCtrl::Instance().SendTo(target_, RollDiceLine());
}

void ChatMsgInput::SendText(std::string_view text) const {
  // Phrases bypass the edit box, so nothing typed there is lost, whether the phrase is sent or
  // refused.
  if (target_.channel == PRIVATE) return void(Refuse("PrivateNoImg"));
  if (IsCoolingDown()) return void(Refuse("CDTime"));
  ChatCtrl::Instance().SendTo(target_, Links().FormattingMsg(text));
}

bool ChatMsgInput::IsCoolingDown() const {
  return ChatData::Instance().CoolDownLeft(target_.channel) > 0;
}

int ChatMsgInput::CoolDownSeconds() const {
  return FloorToInt(ChatData::Instance().CoolDownLeft(target_.channel));
}

// Counts down once a second from the moment it is shown, as many times as seconds remain. Each tick
// takes one second off what was shown, so a tick that lands a frame late skips no number.
void ChatMsgInput::ShowCoolDown() {
  // The old countdown must end first, or it would go on drawing the previous channel's seconds
  // over the new ones.
  cool_down_tick_.Reset();
  const int seconds = CoolDownSeconds();
  DrawCoolDown(seconds);
  if (seconds == 0) return;
  cool_down_tick_ = GlobalTimerQuest::AddTimesTimer(
      [this, shown = seconds]() mutable { DrawCoolDown(--shown); }, kCoolDownTickSeconds, seconds);
}

void ChatMsgInput::SetSendButton(std::string_view picture, std::string caption) {
  send_caption_ = std::move(caption);
  Button("btn_send").SetPicture(picture);
  DrawCoolDown(CoolDownSeconds());
}

void ChatMsgInput::DrawCoolDown(int seconds) {
  // A panel's own caption wins over the count; the timer still runs but draws the same words each
  // time.
  if (!send_caption_.empty()) return Button("btn_send").SetCaption(send_caption_);
  Button("btn_send")
      .SetCaption(seconds > 0 ? Format("%s(%d)", Lang("Chat", "Wait"), seconds)
                              : Lang("Chat", "Send"));
}

}  // namespace corvanth
