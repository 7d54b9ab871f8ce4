#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "engine/map/map_shape.h"

// What a map file describes (docs/maps.md). Lengths are world pixels.

namespace corvanth {

// The picture of the ground comes in square blocks of this side, counted from the lower left.
inline constexpr int kMapBlockSize = 512;

enum class GroundPattern {
  kGrass,
  kEarth,
  kSand,
  kSlabs,
  kCobbles,
  kPlanks,
  kRock,
  kRipples,
  kFurrows,
  kMist,
  kCrag,
  kCrust,
  kCount
};

enum class GroundEdge {
  kSoft,    // Fades into what lies beneath.
  kKerb,    // Ends in a row of kerbstones.
  kDeck,    // Stands above what lies beneath, and casts a shadow on it.
  kShore,   // Lies below a bank, and deepens away from it.
  kCliff,   // Stands on a rock face.
  kChasm,   // Falls away below a rock face.
  kMolten,  // Lies below a bank, and lights it.
};

struct GroundKind {
  std::string name;
  GroundPattern pattern = GroundPattern::kEarth;
  GroundEdge edge = GroundEdge::kSoft;
  Color dark;
  Color light;
  Color rim;        // Of the kerb, bank or rock face.
  float depth = 0;  // Of the edge: the fade's width, the kerb's width or the face's height.
  bool blocks = false;
};

struct PropKind {
  std::string name;
  Size size;
  Vec2 foot;       // The point of the picture, from its lower left, that stands on the ground.
  Size footprint;  // The blocked ground: centred on the foot across, and from the foot backward.
  Size shadow;
  Color glow = kTransparent;  // The light that it throws on the ground.
  bool flat = false;          // Part of the ground's picture; others stand among the figures.
};

struct GroundPatch {
  int kind = 0;
  std::vector<MapShape> shapes;
};

struct MapProp {
  int kind = 0;
  Vec2 position;
  float scale = 1;
  bool flipped = false;
};

struct MapPlan {
  Size size;
  int columns = 0;
  int rows = 0;
  std::vector<uint8_t> zones;  // Row by row, from the bottom.

  std::vector<GroundKind> ground_kinds;
  std::vector<PropKind> prop_kinds;
  int base_ground = 0;
  std::vector<GroundPatch> patches;  // Later ones lie on top.
  std::vector<MapProp> props;        // From the back to the front.

  // Where a prop's picture lies in the world.
  Rect BoundsOf(const MapProp& prop) const {
    const PropKind& kind = prop_kinds[prop.kind];
    const Vec2 foot{prop.flipped ? kind.size.width - kind.foot.x : kind.foot.x, kind.foot.y};
    return {prop.position - foot * prop.scale, kind.size * prop.scale};
  }
};

}  // namespace corvanth
