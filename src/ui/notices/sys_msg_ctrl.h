#pragma once

#include <set>
#include <string>
#include <string_view>

#include "base/singleton.h"
#include "engine/nodes/node.h"
#include "framework/base_controller.h"
#include "protocol/system.h"
#include "ui/notices/notice_priority.h"

namespace corvanth {

namespace SysMsgEventType {
// Every system message, after any notice that it gives: the chat window keeps them.
inline constexpr Event<SCSystemMsg> SYSTEM_MSG{"SYSTEM_MSG"};
}  // namespace SysMsgEventType

// The side of the screen that a notice slides in from.
enum class NoticeDirection { kRight = 1, kLeft = 2 };

// The player's notices, the server's numbered errors, and GM commands. All texts are markup.
class SysMsgCtrl : public BaseController, public Singleton<SysMsgCtrl> {
 public:
  SysMsgCtrl();

  // The floating tip for a refusal, or for a short piece of news.
  static void ErrorRemind(std::string text);
  static void FloatingLabel(std::string text);
  static void RollingEffect(std::string text,
                            GUNDONGYOUXIAN priority = GUNDONGYOUXIAN::SYSTEM_TYPE);

  // Floats words up from a point of a node: its centre, unless one is given.
  static void FloatingText(Node& over, std::string_view text, std::optional<Vec2> position = {},
                           double seconds = 1);
  // Floats an icon and a signed amount up from the middle of the screen.
  static void FloatingCoustom(int amount, std::string_view icon_path);

  // Shows the notice, once, when the main role is at `role_level`.
  void RightNoticeRemind(const std::string& text, int role_level,
                         NoticeDirection direction = NoticeDirection::kRight, Vec2 offset = {});

  static void SendGmCommand(std::string type, std::string command);

 private:
  void OnNoticeNum(const SCNoticeNum& notice);
  void OnSystemMsg(const SCSystemMsg& message);

  std::set<std::pair<int, std::string>> level_notices_shown_;
};

}  // namespace corvanth
