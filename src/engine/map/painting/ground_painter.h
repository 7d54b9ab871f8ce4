#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/map/painting/ground_edges.h"
#include "engine/map/painting/ground_texture.h"
#include "engine/map/painting/world_window.h"

namespace corvanth {

// Paints the ground of one window, layer by layer. A pixel depends only on where it lies in the
// world, so windows painted apart fit together.
class GroundPainter {
 public:
  using TextureSource = std::function<const GroundTexture&(GroundPattern)>;

  GroundPainter(const WorldWindow& window, TextureSource textures, const GroundKind& base);

  // The shapes merge: no edge is painted where they overlap.
  void Lay(const GroundKind& kind, std::span<const MapShape> shapes);
  // Both fill the ellipse in `bounds`, fading toward its edge.
  void AddShadow(const Rect& bounds);
  void AddLight(const Rect& bounds, Color light);

  Bitmap Finish() const;

 private:
  struct Pixel {
    Shade shade;
    float texture = 0;
    float drift = 0;
  };

  float TextureAt(const GroundTexture& texture, Vec2 world) const;
  void LayRow(const GroundKind& kind, int y, std::span<const float> distances,
              std::span<const float> runs);
  template <typename Brush>
  void Dab(const Rect& bounds, Brush brush);
  Pixel* Row(int y) { return &pixels_[static_cast<size_t>(y) * window_.width]; }

  WorldWindow window_;
  Vec2 step_;
  float contrast_;  // Patterns fade when seen from afar, where they would only be noise.
  TextureSource textures_;
  std::vector<Pixel> pixels_;
};

}  // namespace corvanth
