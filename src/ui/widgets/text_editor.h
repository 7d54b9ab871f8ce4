#pragma once

#include <string>
#include <string_view>

namespace corvanth {

enum class EditMode { kText, kNumber, kPassword, kMultiline };

// The text, caret and selection of an edit box. Positions count characters.
class TextEditor {
 public:
  void SetMode(EditMode mode) { mode_ = mode; }
  EditMode Mode() const { return mode_; }
  // 0 leaves only a generous built-in limit.
  void SetMaxLength(int characters);

  // Puts the caret at the end.
  void SetText(std::string_view text);
  const std::u32string& Characters() const { return text_; }
  // Replaces the selection with as much of `text` as the mode and the limit allow.
  void Insert(std::string_view text);
  // The selection, or else the character before or after the caret.
  void Erase(bool backwards);

  size_t Caret() const { return caret_; }
  void MoveCaret(size_t position, bool extends_selection);
  void StepCaret(bool backwards, bool extends_selection);
  void SelectAll();
  size_t SelectionStart() const { return std::min(caret_, anchor_); }
  size_t SelectionEnd() const { return std::max(caret_, anchor_); }
  std::string SelectedText() const;

 private:
  static constexpr size_t kLongestText = 4000;

  bool Accepts(char32_t character) const;
  void EraseSelection();

  std::u32string text_;
  size_t caret_ = 0;
  size_t anchor_ = 0;  // The selection's other end.
  size_t max_length_ = kLongestText;
  EditMode mode_ = EditMode::kText;
};

}  // namespace corvanth
