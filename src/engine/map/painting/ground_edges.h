#pragma once

#include "engine/map/map_plan.h"

namespace corvanth {

// A colour while it is being worked on, from 0 to 255 and beyond.
struct Shade {
  float r = 0;
  float g = 0;
  float b = 0;

  static Shade Of(Color color) { return {color.r * 1.0F, color.g * 1.0F, color.b * 1.0F}; }
  Shade operator*(float factor) const { return {r * factor, g * factor, b * factor}; }
  Shade Toward(Shade other, float t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
  }
  // Shadows are cool, so blue fades least.
  Shade Shadowed(float t) const { return {r * (1 - t), g * (1 - t * 0.9F), b * (1 - t * 0.72F)}; }
};

// One pixel in or near a patch of ground. Lengths are world pixels.
struct EdgeSpot {
  float distance = 0;  // To the patch's edge; negative inside.
  float lean = 0;      // From 1 where the edge faces right to -1 where it faces left.
  float run = 0;       // Upright distance since the edge was crossed (see SweepsUpward).
  float pixel = 1;     // The size of the pixel.
  float texture = 0;   // The patch's own pattern, from 0 to 1.
  float beneath = 0;   // The pattern of what it is laid on.
  float border = 0;    // The edge's pattern (see BorderPattern).
  float drift = 0;     // Broad light and dark over the whole map, from -1 to 1.
};

// Edges change nothing that lies farther than this outside their patch.
inline constexpr float kEdgeReach = 64;

// A cliff shows its face above its near edge; all that is sunken shows it below its far edge.
constexpr bool SweepsUpward(GroundEdge edge) { return edge == GroundEdge::kCliff; }
GroundPattern BorderPattern(GroundEdge edge);
// The longest run that makes a difference.
float LongestRun(const GroundKind& kind);

// The ground's colour far from any edge.
Shade PlainShade(const GroundKind& kind, float texture, float drift);
// The colour of a spot after the patch is laid over `under`.
Shade EdgeShade(const GroundKind& kind, const EdgeSpot& spot, Shade under);

}  // namespace corvanth
