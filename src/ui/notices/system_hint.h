#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/singleton.h"
#include "ui/notices/notice_priority.h"
#include "ui/notices/screen_layer.h"

namespace corvanth {

class RollingNotice;

class ToastColumn;

// The passing notices. Gains float over the scene, the HUD, the game's own pop-ups and the
// player's windows, so that what a tap in a window brought shows while the window stands. The
// rolling strip passes over the scene but under the windows, whose words its line would run across.
// News and refusals answer taps, and go above every window. All texts are markup.
class SystemHint : public Singleton<SystemHint> {
 public:
  SystemHint();

  // A gain or a small event, low on the right.
  static void FloatingLabel(std::string text);
  // An experience gain, with its bonus when that is not 0.
  static void FloatingWordart(int64_t exp, int bonus_percent = 0);
  // In the middle of the screen: news, and refusals.
  static void FloatingLayoutText(std::string text);
  static void FloatingError(std::string text);
  static void Roll(std::string text, GUNDONGYOUXIAN priority);
  // The HUD gives the rolling strip the room that its rows and panels leave free: the strip stands
  // at the top of it, as near the screen's middle as it allows, and no wider than it.
  static void KeepRollingIn(Rect room);
  // While the node is shown, news and refusals stand above it: an alert's title stays readable.
  static void KeepTipsAbove(Node& node);

  // For notices of other kinds, above every window.
  ScreenLayer& Layer() { return layer_; }

 private:
  void PlaceTips();
  void PlaceRolling();

  ScreenLayer layer_;
  // The gains: over the player's windows, and over the game's pop-ups while the player has none.
  ScreenLayer gain_layer_;
  // The rolling notice, a line of text that would run across any window's words: under them all,
  // the HUD and its pop-ups included.
  ScreenLayer rolling_layer_;
  Scope scope_;
  Handle<ToastColumn> gains_;
  Handle<ToastColumn> tips_;
  Handle<Node> tips_stand_above_;
  Token tips_placing_;
  Handle<RollingNotice> rolling_;
  std::optional<Rect> rolling_room_;
};

}  // namespace corvanth
