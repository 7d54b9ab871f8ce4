/*
 * Lays the text out when its words, style or box change, and turns the result into glyphs only
 * once a visible label is drawn. The constructor makes the first layout, so the measuring methods
 * read it without a null check. The glyphs are a cache: a new layout or alignment drops them, and
 * Draw rebuilds them when they are gone or were made for another scale.
 */
#include "engine/nodes/label.h"

#include <algorithm>

#include "engine/graphics/canvas.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_run.h"
#include "engine/text/text_layout.h"

namespace corvanth {
namespace {

constexpr float kUnderlineDrop = 0.17F;  // In ems, like its thickness.
constexpr float kUnderlineThickness = 0.06F;

// How much of the spare room goes before the text.
template <typename Align>
float Share(Align align) {
  // Depends on the order of the enumerators: left or bottom gives 0, centre 0.5, right or top 1.
  return static_cast<float>(align) / 2;
}

}  // namespace

Label::Label(std::string_view text, const TextStyle& style) : text_(text), style_(style) {
  SetAnchor(kAnchorCenter);
  LayOut();
}

Label::~Label() = default;

void Label::Set(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  LayOut();
}

void Label::Set(std::string_view text, Color color) {
  Set(text);
  SetColor(color);
}

void Label::SetStyle(const TextStyle& style) {
  if (std::exchange(style_, style) != style) LayOut();
}

// The colour is handed over with each glyph draw, so neither the layout nor the glyphs need
// remaking.
void Label::SetColor(Color color) { style_.color = color; }

void Label::SetAlign(HAlign horizontal, VAlign vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
  glyphs_.reset();
}

void Label::SetBox(Size box, Overflow overflow) {
  box_ = box;
  overflow_ = overflow;
  LayOut();
}

Size Label::TextSize() const { return layout_->size; }

bool Label::TextOverflows() const { return layout_->overflows; }

void Label::LayOut() {
  layout_ = std::make_unique<TextLayout>(text_, style_, box_, overflow_);
  glyphs_.reset();
  SetContentSize(OwnSize());
}

Size Label::OwnSize() const {
  if (!box_) return layout_->size;
  return {box_->width, box_->height > 0 ? box_->height : layout_->size.height};
}

// A size that is set from outside is a box.
void Label::OnResize() {
  // LayOut also lands here through SetContentSize, but with a size that equals OwnSize. Without
  // the test, a label with no box would be boxed at its own text and stop following it.
  if (ContentSize() != OwnSize()) SetBox(ContentSize(), overflow_);
}

Rect Label::TextBounds() const {
  const Size text = layout_->size;
  return {Vec2((ContentSize().width - text.width) * Share(horizontal_),
               (ContentSize().height - text.height) * Share(vertical_)),
          text};
}

std::vector<Vec2> Label::LineStarts() const {
  const Rect bounds = TextBounds();
  const TextStyle& style = layout_->style;
  std::vector<Vec2> starts;
  float baseline = bounds.Top() - style.size * Fonts::kBaseline;
  for (const TextLayout::Line& line : layout_->lines) {
    starts.emplace_back(bounds.x + (bounds.width - line.width) * Share(horizontal_), baseline);
    baseline -= LineHeight(style);
  }
  return starts;
}

void Label::PrefetchDrawing() const {
  __builtin_prefetch(layout_.get());
  __builtin_prefetch(glyphs_.get());
}

void Label::Draw(Canvas& canvas) const {
  // Taken from the layout, as shrinking to a box may leave it below style_.size.
  const float size = layout_->style.size;
  if (text_.empty() || size <= 0) return;
  if (!canvas.IsVisible(TextBounds().Expanded(style_.outline + 1))) return;
  const float scale = GlyphRun::ScaleFor(canvas, size);
  if (!glyphs_ || glyphs_->Scale() != scale) {
    glyphs_ = std::make_unique<GlyphRun>(*layout_, LineStarts(), scale);
  }
  glyphs_->Draw(canvas, style_.color, style_.outline_color);
  if (!style_.underline) return;
  // Never thinner than 1 / scale: at size 10 and scale 1, 0.6 becomes 1.
  const float thickness = std::max(size * kUnderlineThickness, 1 / scale);
  const std::vector<Vec2> starts = LineStarts();
  for (size_t i = 0; i < starts.size(); ++i) {
    const Vec2 corner = starts[i] - Vec2(0, size * kUnderlineDrop);
    canvas.FillRect({corner, Size(layout_->lines[i].width, thickness)}, style_.color);
  }
}

}  // namespace corvanth
