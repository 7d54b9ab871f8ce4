/*
 * Lays out and draws an edit box from a snapshot: ShowContents breaks the text into lines, settles
 * the scroll, then rebuilds the child nodes. The order matters, since scrolling measures the
 * broken lines and drawing subtracts the scroll. Unscrolled maps a text position to a point, and
 * PositionAt inverts it by searching, so taps and caret agree.
 */
#include "ui/widgets/edit_field.h"

#include "base/maths.h"
#include "base/text.h"
#include "engine/actions/actions.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 0.5;

Node& AddBlock(Node& parent, const Rect& frame, Color color) {
  Sprite& block = parent.Add<Sprite>(PicturePath::FromText("white")->value, Size{});
  block.SetFrame(frame);
  block.SetTint(color);
  block.SetOpacity(color.a);
  return block;
}

}  // namespace

void EditField::ShowContents(Contents contents) {
  contents_ = std::move(contents);
  BreakLines();
  ScrollToCaret();
  RemoveAllChildren();
  for (size_t row = 0; row < lines_.size(); ++row) DrawLine(row);
  if (contents_.focused) DrawCaret();
}

std::string EditField::Slice(size_t start, size_t end) const {
  return EncodeUtf8(std::u32string_view(contents_.text).substr(start, end - start));
}

void EditField::BreakLines() {
  const std::u32string& text = contents_.text;
  lines_.clear();
  // With `<=`, an empty text or one ending in a newline still gets a last, empty line, so lines_
  // is never empty: "ab\n" gives {0, 2} and {3, 3}.
  for (size_t start = 0; start <= text.size();) {
    const size_t paragraph_end = std::min(text.find(U'\n', start), text.size());
    size_t end = paragraph_end;
    if (contents_.wraps) {
      const std::string rest = Slice(start, end);
      const size_t bytes =
          FitOnLine(rest, contents_.style, ContentSize().width - kCaretWidth, true);
      // FitOnLine answers in bytes, but lines count characters. Taking at least one keeps a box
      // narrower than a character from looping forever.
      const int characters = std::max(1, CharacterCount(rest.substr(0, bytes)));
      end = std::min(end, start + static_cast<size_t>(characters));
    }
    lines_.push_back({start, end});
    // A paragraph's end skips its newline; a wrapped break has none to skip.
    start = end == paragraph_end ? end + 1 : end;
  }
}

Vec2 EditField::Unscrolled(size_t position) const {
  // Searching from the bottom puts a position shared by two wrapped rows at the start of the lower
  // one.
  size_t row = lines_.size() - 1;
  while (lines_[row].start > position) --row;
  return Unscrolled(row, std::min(position, lines_[row].end));
}

Vec2 EditField::Unscrolled(size_t row, size_t position) const {
  const Line line = lines_[row];
  const Size size = ContentSize();
  float x = TextWidth(Slice(line.start, position), contents_.style);
  if (contents_.align != HAlign::kLeft) {
    const float words = TextWidth(Slice(line.start, line.end), contents_.style);
    const float slack = std::max(0.0F, size.width - kCaretWidth - words);
    x += contents_.align == HAlign::kCenter ? slack / 2 : slack;
  }
  if (!contents_.wraps) return {x, size.height / 2};
  return {x, size.height - (static_cast<float>(row) + 0.5F) * LinePitch()};
}

void EditField::ScrollToCaret() {
  if (!contents_.focused) {
    scroll_ = {};
    return;
  }
  const Size size = ContentSize();
  const Vec2 caret = Unscrolled(contents_.caret);
  const Vec2 last = Unscrolled(contents_.text.size());
  if (contents_.wraps) {
    const float half = LinePitch() / 2;
    // Vertical scroll is zero or negative, as y points up. This line keeps the caret's top in view
    // and leaves no gap below the last row; the next keeps its bottom in view and wins. Height
    // 100, pitch 20, caret on the last of 8 rows: 0 becomes -60.
    scroll_.y = std::max({scroll_.y, caret.y + half - size.height, last.y - half});
    scroll_.y = std::min({scroll_.y, caret.y - half, 0.0F});
  } else {
    const float room = size.width - kCaretWidth;
    // The same sideways: with room 100 and a caret at the end of 250 points of text, 0 becomes
    // 150. Deleting text pulls the scroll back.
    scroll_.x = std::min({scroll_.x, caret.x, last.x - room});
    scroll_.x = std::max({scroll_.x, caret.x - room, 0.0F});
  }
}

size_t EditField::PositionAt(Vec2 local) const {
  const Vec2 point = local + scroll_;
  const int wanted_row = FloorToInt((ContentSize().height - point.y) / LinePitch());
  const auto row = std::min(static_cast<size_t>(std::max(0, wanted_row)), lines_.size() - 1);
  size_t low = lines_[row].start;
  size_t high = lines_[row].end;
  // Finds the first character whose centre is not left of the point, so a tap on a character's
  // right half lands after it.
  while (low < high) {
    const size_t middle = (low + high) / 2;
    const float centre = (Unscrolled(row, middle).x + Unscrolled(row, middle + 1).x) / 2;
    if (point.x > centre) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

void EditField::DrawLine(size_t row) {
  const Line line = lines_[row];
  const Vec2 origin = Unscrolled(row, line.start) - scroll_;
  const float pitch = LinePitch();
  if (origin.y < -pitch || origin.y > ContentSize().height + pitch) return;

  // Clips the selection to this row: 3 to 12 over rows 0-8 and 8-20 gives 3-8 and 8-12.
  const size_t from = std::max(contents_.marked_start, line.start);
  const size_t to = std::min(contents_.marked_end, line.end);
  if (contents_.focused && from < to) {
    const float left = Unscrolled(row, from).x;
    const Rect marked{left - scroll_.x, origin.y - pitch / 2, Unscrolled(row, to).x - left, pitch};
    AddBlock(*this, marked, Theme::GetColor("selection"));
  }
  Label& words = Add<Label>(Slice(line.start, line.end), contents_.style);
  words.SetAnchor({0, 0.5});
  words.SetPosition(origin);
}

void EditField::DrawCaret() {
  using namespace actions;
  const Vec2 middle = PointOf(contents_.caret);
  const Rect frame{middle.x, middle.y - LinePitch() / 2, kCaretWidth, LinePitch()};
  AddBlock(*this, frame, Theme::GetColor("gold"))
      .RunAction(
          RepeatForever(Sequence({Delay(kBlinkSeconds), Hide(), Delay(kBlinkSeconds), Show()})));
}

}  // namespace corvanth
