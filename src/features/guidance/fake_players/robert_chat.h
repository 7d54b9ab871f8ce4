#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "base/token.h"
#include "framework/tables/config_manager.h"

// The sender of fake players' chat lines.
namespace corvanth::COMMON_CONSTS {

inline constexpr int64_t ROBERT_ROLE_ID = -1000;  // Sends the chat lines of fake players.

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

struct RobertChatTable {
  static constexpr TableName kTable{"robert_chat", TableFolder::kOlder};
  int open_server_day = 0;                     // The last day with lines.
  int world_level = 0;                         // The lowest with lines.
  double interval = 0;                         // Seconds; there are no lines without one.
  std::vector<std::array<int, 3>> coordinate;  // A scene's id, x and y.
  std::vector<int> expression;                 // Faces.
  std::vector<int> word_expression;            // Phrases, from 0.
  FIELDS(open_server_day, world_level, interval, coordinate, expression, word_expression)
};

// Puts made-up lines into a young server's world channel. Nothing is sent.
class RobertChat : public Singleton<RobertChat> {
 public:
  RobertChat();

  // Posts a line now, if there may be any.
  void ChatNow();

 private:
  void AutoChatInWorld();
  // Empty when the table offers nothing of the kind that was drawn.
  std::string GetRandomChatContent() const;

  Table<RobertChatTable> table_;
  std::optional<double> next_auto_chat_in_world_time_;
  Token frames_;
  Token loading_;
};

}  // namespace corvanth
