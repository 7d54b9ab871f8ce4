/*
 * Holds the text as UTF-32, so that positions are plain indexes, and the selection as the span
 * between caret_ and anchor_. Edits come down to erasing that span and inserting at the caret, and
 * MoveCaret then keeps both ends within the text.
 */
#include "ui/widgets/text_editor.h"

#include "base/text.h"

namespace corvanth {

void TextEditor::SetMaxLength(int characters) {
  max_length_ = characters > 0 ? static_cast<size_t>(characters) : kLongestText;
  // Setting the text again cuts it, since Insert stops at the limit.
  if (text_.size() > max_length_) SetText(EncodeUtf8(text_));
}

void TextEditor::SetText(std::string_view text) {
  SelectAll();
  EraseSelection();
  Insert(text);
}

bool TextEditor::Accepts(char32_t character) const {
  constexpr char32_t kDelete = 0x7F;
  if (mode_ == EditMode::kNumber) return character >= U'0' && character <= U'9';
  if (character == U'\n') return mode_ == EditMode::kMultiline;
  return character >= U' ' && character != kDelete && character != kReplacementCharacter;
}

void TextEditor::Insert(std::string_view text) {
  std::u32string accepted = DecodeUtf8(text);
  std::erase_if(accepted, [this](char32_t character) { return !Accepts(character); });
  // Input with nothing acceptable leaves the selection alone.
  if (accepted.empty()) return;
  // Frees the selection's room before the limit is applied: at limit 5, "xyz" over the "cd" of
  // "abcde" gives "abxye".
  EraseSelection();
  accepted.resize(std::min(accepted.size(), max_length_ - text_.size()));
  text_.insert(caret_, accepted);
  MoveCaret(caret_ + accepted.size(), false);
}

void TextEditor::Erase(bool backwards) {
  // Stretches an empty selection over the neighbouring character; at the text's edge it stays
  // empty and nothing goes.
  if (caret_ == anchor_) StepCaret(backwards, true);
  EraseSelection();
}

void TextEditor::EraseSelection() {
  text_.erase(SelectionStart(), SelectionEnd() - SelectionStart());
  MoveCaret(SelectionStart(), false);
}

void TextEditor::MoveCaret(size_t position, bool extends_selection) {
  caret_ = std::min(position, text_.size());
  if (!extends_selection) anchor_ = caret_;
}

void TextEditor::StepCaret(bool backwards, bool extends_selection) {
  if (caret_ != anchor_ && !extends_selection) {
    MoveCaret(backwards ? SelectionStart() : SelectionEnd(), false);
  } else if (!backwards || caret_ > 0) {
    MoveCaret(backwards ? caret_ - 1 : caret_ + 1, extends_selection);
  }
}

void TextEditor::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

std::string TextEditor::SelectedText() const {
  return EncodeUtf8(text_.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

}  // namespace corvanth
