/*
 * Parses markup into runs, breaks them into lines and places a child node for each piece. A change
 * of markup, options or style goes through Parse, which ends in Rebuild; a change of box,
 * alignment or line limit needs only Rebuild, since the runs stay the same. Rebuild throws away
 * the old pieces and also refreshes the line count, text size and cut flag that the getters
 * report.
 */
#include "ui/text/rich_text.h"

#include "ui/text/line_breaker.h"

namespace corvanth {
namespace {

constexpr float kOverflowTolerance = 2;

// HAlign and VAlign both run from the low edge through the centre to the high edge.
template <typename Align>
float ShareOfSlack(Align align) {
  return static_cast<float>(align) / 2;
}

Size SizeOfLines(const std::vector<RichLine>& lines, float line_gap) {
  Size size;
  for (const RichLine& line : lines) {
    size = {std::max(size.width, line.size.width), size.height + line.size.height + line_gap};
  }
  // Gaps stand only between lines: three lines of 20 with a gap of 4 take 68, not 72.
  if (!lines.empty()) size.height -= line_gap;
  return size;
}

}  // namespace

RichText::RichText(std::string_view markup, const TextStyle& style)
    : pieces_(&Add()), markup_(markup), style_(style) {
  SetAnchor({0, 1});
  Parse();
}

void RichText::Set(std::string_view markup, const RichOptions& options) {
  if (markup == markup_ && options == options_) return;
  markup_ = markup;
  options_ = options;
  Parse();
}

void RichText::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  Parse();
}

void RichText::SetBox(Size box) {
  if (box == box_) return;
  box_ = box;
  Rebuild();
}

void RichText::SetAlign(HAlign horizontal, VAlign vertical) {
  if (horizontal == horizontal_ && vertical == vertical_) return;
  horizontal_ = horizontal;
  vertical_ = vertical;
  Rebuild();
}

void RichText::SetMaxLines(int lines) {
  if (lines == max_lines_) return;
  max_lines_ = lines;
  Rebuild();
}

void RichText::SetOnLink(std::function<void(const std::string&)> on_link) {
  on_link_ = std::move(on_link);
}

std::string RichText::ShownText() const {
  std::string text;
  for (const RichRun& run : runs_) text += run.text;
  return text;
}

// Without a box height the content is as high as the text, so this is false. A box 50 high still
// accepts text of 52.
bool RichText::TextOverflows() const {
  return text_size_.height > ContentSize().height + kOverflowTolerance;
}

void RichText::OnResize() {
  // A size set from outside becomes the box. The flag keeps Rebuild's own SetContentSize from
  // doing the same, which would freeze a size that should follow the text.
  if (!rebuilding_) SetBox(ContentSize());
}

void RichText::Parse() {
  runs_ = ParseMarkup(markup_, style_, options_);
  Rebuild();
}

void RichText::Rebuild() {
  pieces_->RemoveAllChildren();
  RichLines broken = BreakIntoLines(runs_, box_.width, max_lines_);
  was_cut_ = broken.was_cut;
  line_count_ = static_cast<int>(broken.lines.size());
  text_size_ = SizeOfLines(broken.lines, style_.line_gap);

  const Size size{box_.width > 0 ? box_.width : text_size_.width,
                  box_.height > 0 ? box_.height : text_size_.height};
  rebuilding_ = true;
  SetContentSize(size);
  rebuilding_ = false;

  // y starts at the top of the text block and falls line by line. For text 40 high in a box of 100
  // it starts at 100, 70 or 40 for top, centre or bottom.
  float y = text_size_.height + (size.height - text_size_.height) * ShareOfSlack(vertical_);
  for (RichLine& line : broken.lines) {
    y -= line.size.height;
    float x = (size.width - line.size.width) * ShareOfSlack(horizontal_);
    for (RichPiece& piece : line.pieces) {
      AddPiece(piece, {x, y + (line.size.height - piece.size.height) / 2});
      x += piece.size.width;
    }
    y -= style_.line_gap;
  }
}

void RichText::AddPiece(RichPiece& piece, Vec2 corner) {
  const RichRun& run = *piece.run;
  Node& node = piece.node ? pieces_->AddChild(std::move(piece.node))
                          : pieces_->Add<Label>(piece.text, run.style);
  if (piece.node) {
    node.SetAnchor(kAnchorCenter);
    node.SetPosition(corner + piece.size.Center());
  } else {
    // Words start at their corner: spaces that hang past the line's end take no room there.
    node.SetAnchor({0, kAnchorCenter.y});
    node.SetPosition({corner.x, corner.y + piece.size.height / 2});
  }
  // A run's own callback wins over its link target.
  if (run.on_click) {
    node.SetName("link");
    node.SetOnClick(run.on_click);
  } else if (!run.link.empty()) {
    node.SetName("link_" + run.link);
    node.SetOnClick([this, target = run.link] {
      // on_link_ is read at the tap, so SetOnLink also serves pieces already laid out; the copy
      // lets the callback replace it.
      if (const auto on_link = on_link_) on_link(target);
    });
  }
}

void RichTextUtil::ParseRichText(RichText& node, std::string_view markup,
                                 std::optional<float> font_size, std::optional<Color> color,
                                 const RichOptions& options) {
  TextStyle style = node.Style();
  style.size = font_size.value_or(style.size);
  style.color = color.value_or(style.color);
  node.SetStyle(style);
  node.Set(markup, options);
}

}  // namespace corvanth
