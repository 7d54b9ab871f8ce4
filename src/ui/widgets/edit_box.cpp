/*
 * Joins a TextEditor, which holds the characters, caret and selection, to an EditField that shows
 * them. While the box is focused, Input delivers keys, finished text and compositions to the
 * callbacks given in Focus. Typed, pasted and erased text goes through Edit, which redraws and
 * then reports a real change, while SetText bypasses it and stays silent. Editing ends in
 * EndEditing, whether by key, by code or by lost focus.
 */
#include "ui/widgets/edit_box.h"

#include "base/text.h"
#include "engine/input/input.h"
#include "ui/widgets/edit_field.h"

namespace corvanth {
namespace {

constexpr char32_t kBullet = U'•';

// Takes a copy, because a callback may replace itself.
void Run(EditBox::Callback callback) {
  if (callback) callback();
}

}  // namespace

EditBox::EditBox(const WidgetStyle& style)
    : background_(&Add<Sprite>(style.picture.value, Size{})),
      field_(&Add<EditField>()),
      font_(style.Font()),
      align_(style.align ? style.align->value : HAlign::kLeft),
      padding_(style.Padding()) {
  SetAnchor(kAnchorCenter);
  SetTouchEnabled(true);
  SetContentSize(style.SizeOr(background_->PictureSize()));
}

void EditBox::SetTextColors(Color text, Color placeholder) {
  font_.color = text;
  placeholder_color_ = placeholder;
  Refresh();
}

void EditBox::SetFontSize(int size) {
  font_.size = static_cast<float>(size);
  Refresh();
}

void EditBox::SetText(std::string_view text) {
  editor_.SetText(text);
  Refresh();
}

std::string EditBox::GetText() const { return EncodeUtf8(editor_.Characters()); }

std::optional<int64_t> EditBox::GetNumber() const { return ParseInt64(GetText()); }

void EditBox::InsertText(std::string_view text) {
  Edit([&] { editor_.Insert(text); });
}

void EditBox::SetPlaceholder(std::string_view hint) {
  placeholder_ = hint;
  Refresh();
}

void EditBox::SetMaxLength(int characters) {
  editor_.SetMaxLength(characters);
  Refresh();
}

void EditBox::SetMode(EditMode mode) {
  editor_.SetMode(mode);
  // Sets the text again so that the editor takes it in under the new mode; OnResize follows
  // because the insets depend on the mode.
  SetText(GetText());
  OnResize();
}

void EditBox::Focus() {
  if (focused_) return;
  const auto on_text = [this](std::string_view text) {
    composition_.clear();
    InsertText(text);
  };
  const auto on_composition = [this](std::string_view text) {
    composition_ = DecodeUtf8(text);
    Refresh();
  };
  focus_ = Input::Instance().Focus(
      *this, {.on_key = [this](Key key, bool shift) { return HandleKey(key, shift); },
              .on_text = on_text,
              .on_composition = on_composition,
              .on_lost = [this] { EndEditing(); }});
  focused_ = true;
  Refresh();
}

void EditBox::EndEditing() {
  if (!focused_) return;
  // Cleared before the token is reset, so that a loss of focus reported during the reset returns
  // at once and on_return_ runs only once.
  focused_ = false;
  focus_.Reset();
  composition_.clear();
  editor_.MoveCaret(editor_.Characters().size(), false);
  Refresh();
  Run(on_return_);
}

bool EditBox::HandleTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::kBegan || touch.phase == TouchPhase::kMoved) {
    // Read before Focus changes it: only the tap that brings the keyboard selects all, and a later
    // tap places the caret. Moving the finger extends the selection.
    const bool gains_focus = !focused_;
    const size_t position = field_->PositionAt(field_->ConvertFromScreen(touch.location));
    editor_.MoveCaret(position, touch.phase == TouchPhase::kMoved);
    Focus();
    if (gains_focus && touch.phase == TouchPhase::kBegan && selects_all_on_focus_) {
      editor_.SelectAll();
    }
    Refresh();
  }
  return Node::HandleTouch(touch);
}

bool EditBox::HandleKey(Key key, bool shift) {
  if (!composition_.empty()) return true;  // The input method has the keys.
  if (key == Key::kBack) {
    EndEditing();
  } else if (key == Key::kEnter) {
    HandleEnter();
  } else if (MoveCaret(key, shift)) {
    Refresh();
  } else {
    return ChangeText(key);
  }
  return true;
}

void EditBox::HandleEnter() {
  if (on_enter_) {
    // on_return_ may destroy this box, so the handle is checked before on_enter_ is touched.
    const Handle<EditBox> self = this;
    Run(on_return_);
    if (self) Run(on_enter_);
  } else if (editor_.Mode() == EditMode::kMultiline) {
    InsertText("\n");
  } else {
    EndEditing();
  }
}

bool EditBox::MoveCaret(Key key, bool shift) {
  constexpr float kFarAway = 1e6;
  // Finds the new position by place rather than by index, so that Home, End, Up and Down follow
  // the rows as they are drawn. Home and End aim a million units aside in the caret's row; for Up
  // and Down, a positive offset is upwards.
  const auto move_by = [&](Vec2 offset) {
    editor_.MoveCaret(field_->PositionAt(field_->PointOf(editor_.Caret()) + offset), shift);
  };
  switch (key) {
    case Key::kLeft:
    case Key::kRight:
      editor_.StepCaret(key == Key::kLeft, shift);
      return true;
    case Key::kHome:
    case Key::kEnd:
      move_by({key == Key::kHome ? -kFarAway : kFarAway, 0});
      return true;
    case Key::kUp:
    case Key::kDown:
      move_by({0, key == Key::kUp ? field_->LinePitch() : -field_->LinePitch()});
      return true;
    case Key::kSelectAll:
      editor_.SelectAll();
      return true;
    default:
      return false;
  }
}

bool EditBox::ChangeText(Key key) {
  if (key == Key::kBackspace || key == Key::kDelete) {
    Edit([&] { editor_.Erase(key == Key::kBackspace); });
  } else if (key == Key::kPaste) {
    InsertText(Input::Instance().ClipboardText());
  } else if (key == Key::kCopy || key == Key::kCut) {
    const std::string selected = editor_.SelectedText();
    // Copy and cut of a password count as handled but change neither the clipboard nor the text.
    if (selected.empty() || editor_.Mode() == EditMode::kPassword) return true;
    Input::Instance().SetClipboardText(selected);
    if (key == Key::kCut) Edit([&] { editor_.Erase(true); });
  } else {
    return false;
  }
  return true;
}

void EditBox::Edit(const std::function<void()>& change) {
  const std::u32string before = editor_.Characters();
  change();
  Refresh();
  // The contents are compared, so replacing a selection with the same characters reports nothing.
  // The field is redrawn first, and the callback comes last.
  if (editor_.Characters() != before) Run(on_change_);
}

std::u32string EditBox::DisplayedCharacters() const {
  std::u32string text = editor_.Characters();
  // With "abcd", the caret at 2 and "xy" being composed, this gives "abxycd", or six bullets for a
  // password. The editor's own text stays "abcd", so GetText leaves the composition out.
  text.insert(editor_.Caret(), composition_);
  if (editor_.Mode() == EditMode::kPassword) text.assign(text.size(), kBullet);
  return text;
}

std::string EditBox::ShownText() const { return EncodeUtf8(DisplayedCharacters()); }

void EditBox::Refresh() {
  const bool composes = !composition_.empty();
  // In the case of "xy" composed at 2, the caret is drawn at 4, and 2 to 4 is marked in place of
  // the selection.
  const size_t caret = editor_.Caret() + composition_.size();
  EditField::Contents contents{
      .text = DisplayedCharacters(),
      .style = font_,
      .align = align_,
      .wraps = editor_.Mode() == EditMode::kMultiline,
      .focused = focused_,
      .caret = caret,
      .marked_start = composes ? editor_.Caret() : editor_.SelectionStart(),
      .marked_end = composes ? caret : editor_.SelectionEnd()};
  if (contents.text.empty()) {
    contents.text = DecodeUtf8(placeholder_);
    contents.style.color = placeholder_color_.value_or(Theme::GetColor("faint"));
  }
  field_->ShowContents(std::move(contents));
}

void EditBox::OnResize() {
  const Size size = ContentSize();
  // A single line gives up the vertical padding: with 8 on each side, a box 40 high leaves its
  // field 40, but only 24 when multiline.
  const Insets in = editor_.Mode() == EditMode::kMultiline
                        ? padding_
                        : Insets{.left = padding_.left, .right = padding_.right};
  background_->SetFrame(LocalBounds());
  field_->SetFrame(
      {in.left, in.bottom, size.width - in.left - in.right, size.height - in.top - in.bottom});
  Refresh();
}

}  // namespace corvanth
