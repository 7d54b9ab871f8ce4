#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/widgets/text_editor.h"
#include "ui/widgets/theme.h"

namespace corvanth {

class EditField;

// Text that the player types: caret, selection, input method and clipboard. A tap gives it the
// keyboard. None of the setters runs a callback.
class EditBox : public Node {
 public:
  using Callback = std::function<void()>;

  explicit EditBox(const WidgetStyle& style = Theme::Style("edit"));

  void SetText(std::string_view text);
  std::string GetText() const;
  // Empty unless the whole text is a number.
  std::optional<int64_t> GetNumber() const;
  // At the caret, as if typed.
  void InsertText(std::string_view text);
  void SetPlaceholder(std::string_view hint);
  // The colours of the typed text and of the placeholder, where the style's do not serve.
  void SetTextColors(Color text, Color placeholder);
  void SetFontSize(int size);
  void SetMaxLength(int characters);
  void SetMode(EditMode mode);
  // A tap that gives the box the keyboard selects its whole text, so that what is typed next
  // replaces a remembered value instead of running on from it.
  void SetSelectsAllOnFocus(bool selects) { selects_all_on_focus_ = selects; }

  void Focus();
  void EndEditing();
  bool IsFocused() const { return focused_; }

  void SetOnChange(Callback on_change) { on_change_ = std::move(on_change); }
  // The player is done with the text: pressed Enter, or left the box.
  void SetOnReturn(Callback on_return) { on_return_ = std::move(on_return); }
  // Enter alone, after the return callback. A box that has this keeps the keyboard, as chat does.
  void SetOnEnter(Callback on_enter) { on_enter_ = std::move(on_enter); }

  bool HandleTouch(const Touch& touch) override;
  // Bullets for a password.
  std::string ShownText() const override;

 protected:
  void OnResize() override;

 private:
  bool HandleKey(Key key, bool shift);
  bool MoveCaret(Key key, bool shift);
  bool ChangeText(Key key);
  void HandleEnter();
  // Runs what the player asked for, and reports it if it changed the text.
  void Edit(const std::function<void()>& change);
  void Refresh();
  std::u32string DisplayedCharacters() const;

  TextEditor editor_;
  Sprite* background_;
  EditField* field_;
  TextStyle font_;
  HAlign align_;
  Insets padding_;
  std::string placeholder_;
  std::optional<Color> placeholder_color_;
  std::u32string composition_;
  bool focused_ = false;
  bool selects_all_on_focus_ = false;
  Token focus_;
  Callback on_change_;
  Callback on_return_;
  Callback on_enter_;
};

}  // namespace corvanth
