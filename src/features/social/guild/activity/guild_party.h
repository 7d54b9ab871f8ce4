#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "base/token.h"

namespace corvanth {

class GuildData;

// The guild party's count-down: from its start until its end, in server seconds, it keeps the
// activity registry's party open, makes the HUD's party icon glow, and opens the party's page once
// (not in the guild's station, where the party is). Leaving the guild ends it.
class GuildParty {
 public:
  // `window_open` tells whether the guild window shows already.
  GuildParty(GuildData& data, std::function<bool()> window_open);

  // Counts down to the party's end and opens its page once.
  void OnJiuHuStart(int64_t end_time);
  void StopJiuhuiAct();
  // Through the router, at the party's activity page: the router's answer, or true when the
  // window is open already.
  std::optional<bool> OpenJiuhuiView();

 private:
  void OnJiuhuiTick();

  GuildData& data_;
  std::function<bool()> window_open_;
  Token jiuhui_countdown_;
  // Whether the HUD icon glows and the page was opened for this party.
  bool is_jiuhui_glow_ = false;
  bool is_jiuhui_view_flag_ = false;
};

}  // namespace corvanth
