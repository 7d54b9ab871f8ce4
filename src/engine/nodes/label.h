#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/node.h"

namespace corvanth {

class GlyphRun;
struct TextLayout;

enum class HAlign { kLeft, kCenter, kRight };
enum class VAlign { kBottom, kCenter, kTop };

struct TextStyle {
  float size = 20;
  Color color = kWhite;
  bool bold = false;
  float outline = 0;  // Width in points.
  Color outline_color = kBlack;
  bool underline = false;
  float line_gap = 0;
  FIELDS(size, color, bold, outline, outline_color, underline, line_gap)

  bool operator==(const TextStyle&) const = default;
};

// The room that one line of text takes, in points.
float TextWidth(std::string_view text, const TextStyle& style);
float LineHeight(const TextStyle& style);
// How many bytes of `text` go on a line `width` wide. Lines break after a space or between Chinese
// characters; a word that fits nowhere is split when `may_split_word`, and otherwise gives 0.
size_t FitOnLine(std::string_view text, const TextStyle& style, float width, bool may_split_word);

// Plain text in one style. Its anchor starts at the centre, and its content size follows the text
// until it is given a box.
class Label : public Node {
 public:
  enum class Overflow {
    kShrink,    // One line per line of text, made somewhat smaller if need be.
    kWrap,      // Wraps to the box's width.
    kEllipsis,  // Cut short with "…", for other players' words.
  };

  explicit Label(std::string_view text = {}, const TextStyle& style = {});
  ~Label() override;

  void Set(std::string_view text);
  void Set(std::string_view text, Color color);
  const std::string& Text() const { return text_; }
  void SetStyle(const TextStyle& style);
  const TextStyle& Style() const { return style_; }
  void SetColor(Color color);
  void SetAlign(HAlign horizontal, VAlign vertical = VAlign::kCenter);
  // Fixes the content size. With a height of 0 only the width is fixed, and the height follows.
  void SetBox(Size box, Overflow overflow = Overflow::kShrink);
  // The room that the words really take.
  Size TextSize() const;
  // Where the words stand, in the label's own space.
  Rect TextBounds() const;

  void Draw(Canvas& canvas) const override;
  void PrefetchDrawing() const override;
  std::string ShownText() const override { return text_; }
  bool TextOverflows() const override;

 protected:
  void OnResize() override;

 private:
  void LayOut();
  Size OwnSize() const;
  std::vector<Vec2> LineStarts() const;

  // What drawing reads first comes first, near the node's own fields.
  std::unique_ptr<TextLayout> layout_;
  mutable std::unique_ptr<GlyphRun> glyphs_;
  std::string text_;
  TextStyle style_;
  HAlign horizontal_ = HAlign::kCenter;
  VAlign vertical_ = VAlign::kCenter;
  std::optional<Size> box_;
  Overflow overflow_ = Overflow::kShrink;
};

}  // namespace corvanth
