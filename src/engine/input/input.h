#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "base/singleton.h"
#include "engine/input/touch_dispatcher.h"

namespace corvanth {

// "back" (or "escape"), "enter", "tab", "backspace", "delete", "left", "select_all", "paste" ...
std::optional<Key> KeyFromName(std::string_view name);

// How the node that has the keyboard hears from it. Any of these may be left out.
struct FocusCallbacks {
  // Returns whether it used the key; one that it did not use reaches Input::KeyReleased.
  std::function<bool(Key key, bool shift)> on_key;
  // Finished text, to be inserted. It ends any composition.
  std::function<void(std::string_view text)> on_text;
  // The input method's unfinished text, to be shown at the caret; empty when there is none.
  std::function<void(std::string_view text)> on_composition;
  // A touch began outside the node, the node was hidden, or another took the focus.
  std::function<void()> on_lost;
};

struct Clipboard {
  std::function<std::string()> get;
  std::function<bool(const std::string&)> set;  // False when the system refused the text.
};

// Everything that the player does. The window, scripts and tests all come in by the same doors.
// Points are screen points.
class Input : public Singleton<Input> {
 public:
  explicit Input(Node& root);
  ~Input();

  // ---- What comes in ----

  void TouchDown(Vec2 point);
  void TouchMove(Vec2 point) { touches_.Move(point); }
  void TouchUp(Vec2 point) { touches_.End(point); }
  void CancelTouch() { touches_.Cancel(); }
  // Down and up at once.
  void Tap(Vec2 point);
  void Wheel(Vec2 point, float notches) { touches_.Wheel(point, notches); }
  void KeyDown(Key key, bool shift = false);
  void KeyUp(Key key);
  // Down and up at once.
  void PressKey(Key key, bool shift = false);
  void TypeText(std::string_view text);
  void Compose(std::string_view text);
  void RequestQuit() { quit_requested_.Emit(); }

  // ---- Who hears it ----

  // The node that a touch here would end up with: the topmost touch-enabled one that swallows.
  Node* NodeAt(Vec2 point) const { return touches_.NodeAt(point); }
  bool IsTouching() const { return touches_.IsTouching(); }

  // Gives `node` the keyboard until the token ends or the focus is lost.
  Token Focus(Node& node, FocusCallbacks callbacks);
  Node* FocusedNode() const;

  // Escape is Key::kBack.
  Signal<Key>& KeyReleased() { return key_released_; }
  // The window's close button.
  Signal<>& QuitRequested() { return quit_requested_; }
  // x, y and z. A desktop has no accelerometer, and never emits it.
  Signal<double, double, double>& Accelerometer() { return accelerometer_; }

  // The desktop's clipboard while there is a window, and otherwise a private one.
  std::string ClipboardText() const;
  // False when the system refused the text.
  bool SetClipboardText(const std::string& text);
  void UseClipboard(Clipboard clipboard) { clipboard_ = std::move(clipboard); }

  // Takes the focus and the touch from nodes that were hidden.
  void Update();

 private:
  struct Focused;

  std::shared_ptr<Focused> ActiveFocus() const;
  void DropFocus();

  TouchDispatcher touches_;
  std::shared_ptr<Focused> focus_;
  std::set<Key> keys_used_by_focus_;
  Signal<Key> key_released_;
  Signal<> quit_requested_;
  Signal<double, double, double> accelerometer_;
  Clipboard clipboard_;
  std::string private_clipboard_;
};

}  // namespace corvanth
