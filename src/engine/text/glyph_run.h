#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/text/text_layout.h"

namespace corvanth {

class Image;

// The glyphs of a laid-out text at one scale, each on a whole pixel.
class GlyphRun {
 public:
  // `pens` holds the start of each line's baseline, in points. `scale` is pixels per point.
  GlyphRun(const TextLayout& layout, std::span<const Vec2> pens, float scale);

  float Scale() const { return scale_; }
  // The scale to make a run at, for text of this size on this canvas.
  static float ScaleFor(const Canvas& canvas, float text_size);

  void Draw(Canvas& canvas, Color color, Color outline_color) const;

 private:
  struct Placed {
    std::shared_ptr<const Image> image;
    Vec2 corner;  // Pixels right and down from the origin.
  };

  void DrawAll(Canvas& canvas, std::span<const Placed> glyphs, Color color) const;

  float scale_;
  std::vector<Placed> outlines_;
  std::vector<Placed> letters_;
};

}  // namespace corvanth
