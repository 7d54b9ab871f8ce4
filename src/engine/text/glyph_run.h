#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/text/text_layout.h"

namespace corvanth {

class Image;

// The glyphs of a laid-out text at one scale, each on a whole pixel. Drawn upright at its own
// scale, a short text is one picture of its outlines and letters together, made on first sight: a
// crowd's names are then a quad each rather than two for every letter.
class GlyphRun {
 public:
  // `pens` holds the start of each line's baseline, in points. `scale` is pixels per point.
  GlyphRun(const TextLayout& layout, std::span<const Vec2> pens, float scale);
  ~GlyphRun();

  float Scale() const { return scale_; }
  // The scale to make a run at, for text of this size on this canvas.
  static float ScaleFor(const Canvas& canvas, float text_size);

  void Draw(Canvas& canvas, Color color, Color outline_color) const;

 private:
  struct Placed {
    std::shared_ptr<const Image> image;
    Vec2 corner;  // Pixels right and down from the origin.
  };

  // The outlines and letters in their colours, with the alpha left to the drawing.
  struct Whole {
    std::unique_ptr<Image> image;
    Vec2 corner;
    Color color;
    Color outline_color;
  };

  void DrawAll(Canvas& canvas, std::span<const Placed> glyphs, Color color) const;
  // Null for a text too large to be worth one picture.
  const Whole* WholeIn(Color color, Color outline_color) const;

  float scale_;
  std::vector<Placed> outlines_;
  std::vector<Placed> letters_;
  mutable Whole whole_;
};

}  // namespace corvanth
