#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/singleton.h"
#include "base/token.h"

namespace corvanth {

class Json;

// The words that may not be said, and those that may not be in a name. A word matches exactly,
// wherever it stands.
class ChatFilter : public Singleton<ChatFilter> {
 public:
  // Also asks the operator's service for more chat words.
  ChatFilter();

  // Stars out the chat words, and leaves tags alone.
  std::string Filter(std::string_view text) const;
  bool IsIllegal(std::string_view text, bool is_user_name) const;
  // Takes these off the chat list.
  void ResetFilterList(const std::vector<std::string>& words);

 private:
  void CheckBackground();
  void AddRemoteWords(const Json& reply);
  std::string Starred(std::string_view plain) const;

  std::vector<std::string> filter_list_;  // Longest first, so that none splits a longer one.
  std::vector<std::string> usernamefilter_list_;
  Token request_;
};

}  // namespace corvanth
