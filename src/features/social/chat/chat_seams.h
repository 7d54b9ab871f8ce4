#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/seam.h"
#include "base/singleton.h"
#include "features/social/chat/chat_msg_info.h"

namespace corvanth {

class EditBox;
class Node;

namespace ChatEventType {
// What the player typed behind "/cmd".
inline constexpr Event<std::string> CONSOLE_LINE{"CONSOLE_LINE"};
}  // namespace ChatEventType

// The guild quiz, as the chat window's banner shows it.
struct ChatQuizBanner {
  // Markup, given the whole seconds that are left.
  std::function<std::string(int seconds)> text;
  double end_time = 0;  // Server time.
};

// Where other features plug into chat. ChatCtrl owns it.
class ChatSeams : public Singleton<ChatSeams> {
 public:
  // ---- Windows ----

  Seam<void()> open_blacklist{"open_blacklist"};
  Seam<void()> open_settings{"open_settings"};
  Seam<void()> open_horn{"open_horn"};
  Seam<void()> open_cosmetics{"open_cosmetics"};
  // An open window's own box, which the pickers then write into in place of the chat window's.
  Hooks<EditBox*()> edit_boxes{"edit_boxes"};

  // ---- Voice ----

  // The control that plays a voice line; the small form is for the HUD's strip.
  Seam<std::unique_ptr<Node>(const ChatMsgInfo&, bool is_small)> make_voice_bubble{
      "make_voice_bubble"};
  // The push-to-talk button of an input bar. It is given the size of the bar's text mode.
  Seam<std::unique_ptr<Node>(std::function<ChatTarget()> target)> make_record_button{
      "make_record_button"};

  // ---- Cosmetics ----

  Seam<std::optional<Color>(int tuhaojin_color)> text_color{"text_color"};
  // The highest special face that the role may send.
  Seam<std::optional<int>()> last_big_face{"last_big_face"};
  // For the special faces 0 to `highest` (counted from the first special face), whether the role
  // has unlocked each; without an answer all are locked.
  Seam<std::vector<bool>(int highest)> unlocked_big_faces{"unlocked_big_faces"};
  // These three are 0 for none.
  Seam<int()> chosen_bubble{"chosen_bubble"};
  Seam<int()> bubble_frame{"bubble_frame"};
  Seam<int()> strip_frame{"strip_frame"};
  // After a change, call ChatCtrl::FlushChatWindowIcon.
  Seam<bool()> has_cosmetics_reminder{"has_cosmetics_reminder"};

  // ---- The guild ----

  Seam<void()> open_red_packets{"open_red_packets"};
  Seam<void()> send_red_packet{"send_red_packet"};
  Seam<void()> call_guild{"call_guild"};
  // The HUD's guild chat button slides the guild's floating panel in or out; the panel lives with
  // the guild, above chat. Unanswered, the chat window opens at its guild tab.
  Seam<bool()> toggle_guild_chat{"toggle_guild_chat"};
  Seam<bool()> is_guild_quiz_open{"is_guild_quiz_open"};
  Seam<std::optional<ChatQuizBanner>()> quiz_banner{"quiz_banner"};
};

}  // namespace corvanth
