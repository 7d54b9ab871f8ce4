#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "practice/feature.h"

namespace corvanth::practice {

// Keeps the newest voice messages, in memory. None can be replaced, and a role may store only
// messages of its own name, with the key that it entered the game with.
class VoiceStore : public Feature {
 public:
  explicit VoiceStore(Server& server);

  // Keeps a voice of one of the server's own figures, which hold no key of a game entered. A name
  // that is not a voice file's of that speaker, or one already kept, is refused.
  bool KeepBotVoice(int64_t speaker, const std::string& name, std::string bytes);

 private:
  struct Voice {
    std::string path;
    std::string bytes;
  };

  HttpResponse Serve(const HttpRequest& request);
  void Keep(int64_t speaker, std::string path, std::string bytes);
  void KeepWithinBound();

  std::map<int64_t, std::deque<Voice>> voices_;  // By the speaker's role id.
};

}  // namespace corvanth::practice
