#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"

// The chat table: the VIP levels that the channels ask for and the ready-made phrases, as the chat
// window offers them and the practice server checks them.

namespace corvanth {

// A ready-made phrase. Its content is as a player would type it.
struct ChatPhraseRow {
  int id = 0;
  std::string word;
  std::string content;
  FIELDS(id, word, content)
};

// The lowest VIP levels that may speak to one person and to the world.
struct ChatOtherRow {
  int chat_person = 0;
  int chat_world = 0;
  FIELDS(chat_person, chat_world)
};

struct ChatTable {
  static constexpr TableName kTable{"chat_auto"};
  ChatOtherRow other;
  std::vector<ChatPhraseRow> wordface;
  FIELDS(other, wordface)
};

}  // namespace corvanth
