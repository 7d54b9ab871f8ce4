#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "base/handle.h"
#include "base/token.h"

namespace corvanth {

class GuildData;
class Sprite;

// The guild party's count-down: from its start until its end, in server seconds, it keeps the
// activity registry's party open, makes the HUD's party icon glow, and opens the party's page once
// (not in the guild's station, where the party is). Leaving the guild ends it.
class GuildParty {
 public:
  // `window_open` tells whether the guild window shows already; `guard_view_changed` lets the
  // scene's logic redraw its guard view when the party ends.
  GuildParty(GuildData& data, std::function<bool()> window_open,
             std::function<void()> guard_view_changed);
  ~GuildParty();

  // Counts down to the party's end and opens its page once.
  void OnJiuHuStart(int64_t end_time);
  void StopJiuhuiAct();
  // Through the router, at the party's activity page: the router's answer, or true when the
  // window is open already.
  std::optional<bool> OpenJiuhuiView();
  // Shows or hides the wine pot over the gather that the role asked to gather last, moving it
  // there; the first call that shows it makes it.
  void ShowToastEffect(bool show);

 private:
  void OnJiuhuiTick();

  GuildData& data_;
  std::function<bool()> window_open_;
  std::function<void()> guard_view_changed_;
  Handle<Sprite> center_image_;  // The wine pot, once made.
  Token jiuhui_countdown_;
  // Whether the HUD icon glows and the page was opened for this party.
  bool is_jiuhui_glow_ = false;
  bool is_jiuhui_view_flag_ = false;
};

}  // namespace corvanth
