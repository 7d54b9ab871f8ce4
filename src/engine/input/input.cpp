/*
 * Sends touches to the dispatcher, and keys and text to the node that has the focus. The focus is
 * a registration shared with the caller's token, so it can end from either side, and ActiveFocus
 * checks it before each use. A key that the focused node does not use is announced to everyone
 * else when it is released.
 */
#include "engine/input/input.h"

#include <utility>

#include "base/text.h"

namespace corvanth {

// Letter case does not matter, but the rest must match exactly; an unknown name gives nullopt.
std::optional<Key> KeyFromName(std::string_view name) {
  static constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"back", Key::kBack},     {"escape", Key::kBack},
      {"enter", Key::kEnter},   {"tab", Key::kTab},
      {"delete", Key::kDelete}, {"backspace", Key::kBackspace},
      {"left", Key::kLeft},     {"right", Key::kRight},
      {"up", Key::kUp},         {"down", Key::kDown},
      {"home", Key::kHome},     {"end", Key::kEnd},
      {"copy", Key::kCopy},     {"cut", Key::kCut},
      {"paste", Key::kPaste},   {"select_all", Key::kSelectAll}};
  const std::string lower = ToLower(name);
  for (const auto& [known, key] : kKeys) {
    if (known == lower) return key;
  }
  return std::nullopt;
}

struct Input::Focused : Registration {
  Handle<Node> node;
  FocusCallbacks callbacks;
};

Input::Input(Node& root) : touches_(root) {}

Input::~Input() = default;

void Input::TouchDown(Vec2 point) {
  const Node* focused = FocusedNode();
  // The old focus goes before the touch is delivered, so a node that takes the focus in its touch
  // handler keeps it.
  if (focused && !focused->HitTest(focused->ConvertFromScreen(point))) DropFocus();
  touches_.Begin(point);
}

void Input::Tap(Vec2 point) {
  TouchDown(point);
  TouchUp(point);
}

void Input::KeyDown(Key key, bool shift) {
  // This copy keeps the callbacks alive while one runs, even if it drops or replaces the focus.
  const std::shared_ptr<Focused> focus = ActiveFocus();
  if (focus && focus->callbacks.on_key && focus->callbacks.on_key(key, shift)) {
    keys_used_by_focus_.insert(key);
  }
}

void Input::KeyUp(Key key) {
  // A release follows its press: if Enter was used to close a text field, letting it go is not
  // announced, although the focus has gone by then.
  if (keys_used_by_focus_.erase(key) == 0) key_released_.Emit(key);
}

void Input::PressKey(Key key, bool shift) {
  KeyDown(key, shift);
  KeyUp(key);
}

void Input::TypeText(std::string_view text) {
  const std::shared_ptr<Focused> focus = ActiveFocus();
  if (focus && focus->callbacks.on_text) focus->callbacks.on_text(text);
}

void Input::Compose(std::string_view text) {
  const std::shared_ptr<Focused> focus = ActiveFocus();
  if (focus && focus->callbacks.on_composition) focus->callbacks.on_composition(text);
}

Token Input::Focus(Node& node, FocusCallbacks callbacks) {
  if (FocusedNode() != &node) DropFocus();
  // Reached when the same node asks again, or when an on_lost callback has just taken the focus.
  // That registration ends without hearing on_lost.
  if (focus_) focus_->Finish();
  focus_ = std::make_shared<Focused>();
  focus_->node = node;
  focus_->callbacks = std::move(callbacks);
  return Token(focus_);
}

// Null as well when the token has ended or the node no longer exists.
std::shared_ptr<Input::Focused> Input::ActiveFocus() const {
  return focus_ && focus_->Active() && focus_->node ? focus_ : nullptr;
}

Node* Input::FocusedNode() const { return ActiveFocus() ? focus_->node.Get() : nullptr; }

void Input::DropFocus() {
  const bool was_active = ActiveFocus() != nullptr;
  // focus_ is emptied before on_lost runs, so the callback may set a new focus that stays.
  // Activity is read earlier, because Finish ends it; a focus whose token had already ended is not
  // told.
  const std::shared_ptr<Focused> focus = std::exchange(focus_, nullptr);
  if (focus) focus->Finish();
  if (was_active && focus->callbacks.on_lost) focus->callbacks.on_lost();
}

std::string Input::ClipboardText() const {
  return clipboard_.get ? clipboard_.get() : private_clipboard_;
}

bool Input::SetClipboardText(const std::string& text) {
  if (clipboard_.set) return clipboard_.set(text);
  private_clipboard_ = text;
  return true;
}

void Input::Update() {
  // Touches go first: a handler that hides the focused node has its focus taken in this same
  // update.
  touches_.Update();
  const Node* focused = FocusedNode();
  if (!focused || !focused->IsShown()) DropFocus();
}

}  // namespace corvanth
