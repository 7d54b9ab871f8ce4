/*
 * Works out the colour of one ground pixel in or near a patch. EdgeShade picks a function by the
 * kind's edge; it gets the colour already there as `under`, alters that outside the patch, and
 * blends the patch over it. Nothing is kept between calls, so pixels can be worked out in any
 * order. Changes outside the patch must fade out within kEdgeReach, and those that follow the run
 * within LongestRun, or they would end in a visible line.
 */
#include "engine/map/painting/ground_edges.h"

#include "engine/map/noise.h"

// The numbers in this file are matters of taste. The ground is seen from the south and above.

namespace corvanth {
namespace {

// How much of the pixel lies where `distance` is negative.
float Inside(float distance, const EdgeSpot& spot) {
  // Softens the edge over one pixel: with a pixel of 1, a distance of 0 gives 0.5, -0.25 gives
  // 0.75, and -0.5 or less gives 1.
  return std::clamp(0.5F - distance / spot.pixel, 0.0F, 1.0F);
}

// How far the spot lies below the top of a sunken patch's far wall.
float Drop(const EdgeSpot& spot) { return spot.distance > 0 ? 0 : spot.run; }

Shade Plain(const GroundKind& kind, const EdgeSpot& spot) {
  return PlainShade(kind, spot.texture, spot.drift);
}

// The factor runs from 0.26 to 1.63. Faces that look right are darker than those that look left.
Shade RockFace(const GroundKind& kind, const EdgeSpot& spot) {
  return Shade::Of(kind.rim) * (0.42F + spot.border * 1.05F - spot.lean * 0.16F);
}

// Whichever pattern is brighter stands taller, so blades and stones show through the fade.
Shade Soft(const GroundKind& kind, const EdgeSpot& spot, Shade under) {
  // Keeps a wide fade inside kEdgeReach: a depth of 200 still fades over 60 pixels each way.
  const float reach = std::min(kind.depth, kEdgeReach - 4);
  const float fade = SmoothStep(reach, -reach, spot.distance);
  // The pattern term vanishes where fade is 0 or 1, so it only stirs the middle. At fade 0.5, with
  // textures 0.7 over 0.5, cover is 0.5 + 0.2 * 1.25 = 0.75.
  const float cover = fade + (spot.texture - spot.beneath) * 5 * fade * (1 - fade);
  return under.Toward(Plain(kind, spot), SmoothStep(0.1F, 0.9F, cover));
}

Shade Kerb(const GroundKind& kind, const EdgeSpot& spot, Shade under) {
  constexpr float kHeight = 5;
  const Shade stone = Shade::Of(kind.rim) * (0.72F + spot.border * 0.5F);
  Shade outside = under.Shadowed(SmoothStep(9, -3, spot.distance) * 0.45F);
  // Just past the near edge the kerb shows its upright front, as darkened stone.
  if (spot.distance > 0 && spot.run < kHeight) outside = stone.Shadowed(0.42F);
  // Positive on the kerb itself and negative on the floor within. With a depth of 10, a distance
  // of -4 gives 6 (stone) and -15 gives -5 (floor).
  const float inset = spot.distance + kind.depth;
  const Shade floor = Plain(kind, spot).Shadowed(SmoothStep(-6, 2, inset) * 0.42F);
  return outside.Toward(stone.Toward(floor, Inside(inset, spot)), Inside(spot.distance, spot));
}

Shade Deck(const GroundKind& kind, const EdgeSpot& spot, Shade under) {
  constexpr float kThickness = 13;
  const Shade beam = Shade::Of(kind.rim) * (0.75F + spot.border * 0.45F);
  if (spot.distance > 0) {
    // The first part is the long shadow beneath the near edge, gone at a run of 50; the second is
    // a thin one along all sides. The maximum keeps them from darkening twice where they meet.
    const float shadow = std::max(SmoothStep(50, 24, spot.run), SmoothStep(8, -2, spot.distance));
    under = spot.run < kThickness ? beam.Shadowed(0.45F) : under.Shadowed(shadow * 0.42F);
  }
  const float inset = spot.distance + kind.depth;
  const Shade floor = Plain(kind, spot).Shadowed(SmoothStep(-7, 2, inset) * 0.5F);
  return under.Toward(beam.Toward(floor, Inside(inset, spot)), Inside(spot.distance, spot));
}

Shade Shore(const GroundKind& kind, const EdgeSpot& spot, Shade under) {
  const Shade rim = Shade::Of(kind.rim) * (0.8F + spot.border * 0.6F);
  const float bare = SmoothStep(24, 4, spot.distance + (spot.beneath - 0.5F) * 44);
  // The second factor brings the bare strip to nothing at kEdgeReach, however far the pattern
  // pushes it.
  const Shade land = under.Toward(rim, bare * SmoothStep(kEdgeReach, 30, spot.distance));
  // More than a pixel outside, Inside() is 0, so the water would not show anyway.
  if (spot.distance > spot.pixel) return land;

  // Negative on the bank's face and positive on the water. With a depth of 20 and border 0.5 the
  // bank is 20 high: a run of 12 gives -8, and 30 gives 10.
  const float afloat = Drop(spot) - kind.depth * (0.8F + spot.border * 0.4F);
  // The nearer of the edge and the bank's foot decides, so shallows and foam follow both.
  const float depth = std::min(-spot.distance, afloat);
  Shade water =
      Shade::Of(kind.light)
          .Toward(Shade::Of(kind.dark), SmoothStep(-25, 125, -spot.distance + spot.drift * 26));
  water = water.Toward(rim, SmoothStep(26, -14, depth) * 0.5F) * (0.62F + spot.texture * 0.78F);
  water = water.Shadowed(SmoothStep(34, 0, afloat) * 0.28F);
  const Shade foam = Shade::Of(kind.light).Toward({255, 255, 255}, 0.7F);
  water = water.Toward(foam, SmoothStep(5, 0, depth + (0.5F - spot.texture) * 16) * 0.7F);
  const Shade bank = rim.Shadowed(0.28F + SmoothStep(0, kind.depth, spot.run) * 0.27F);
  return land.Toward(water.Toward(bank, Inside(afloat, spot)), Inside(spot.distance, spot));
}

Shade Cliff(const GroundKind& kind, const EdgeSpot& spot, Shade under) {
  under = under.Shadowed(SmoothStep(46, -22, spot.distance) * 0.62F);
  if (spot.distance > spot.pixel) return under;

  // Height over the brow, negative on the rock face. With a depth of 40, drift 0 and border 0.5, a
  // run of 30 gives -10 and 50 gives 10.
  const float above = spot.run - kind.depth * (1 + spot.drift * 0.16F) + (spot.border - 0.5F) * 26;
  Shade face = RockFace(kind, spot).Shadowed(SmoothStep(kind.depth * 0.8F, 0, spot.run) * 0.4F);
  face = face.Shadowed(SmoothStep(-15, 0, above) * 0.42F);
  const float ledge = SmoothStep(-19, -15, spot.distance + (spot.border - 0.5F) * 30);
  const Shade top = (Plain(kind, spot) * (1 + SmoothStep(26, 0, above) * 0.2F))
                        .Toward(RockFace(kind, spot) * 1.08F, ledge);
  const float overgrown = SmoothStep(-1, 1, above + (spot.texture - 0.5F) * 16);
  // Only ever adds to the distance, up to 7.2 pixels, so the rock is bitten into and never sticks
  // out past the patch.
  const float ragged = spot.distance + std::max(0.0F, 0.6F - spot.border) * 12;
  return under.Toward(face.Toward(top, overgrown), Inside(ragged, spot));
}

Shade Chasm(const GroundKind& kind, const EdgeSpot& spot, Shade under) {
  const float lip = SmoothStep(15, 10, spot.distance + (spot.beneath - spot.border) * 18);
  under = under.Toward(Shade::Of(kind.rim) * (0.85F + spot.border * 0.6F), lip);
  if (spot.distance > spot.pixel) return under;

  // 0 at the lip and 1 a full depth below it, shifted by the texture by up to 0.25 either way.
  // ReadGroundKind asks for a depth of at least 1, which this division needs.
  const float fall = Drop(spot) / kind.depth + (0.5F - spot.texture) * 0.5F;
  const Shade face = RockFace(kind, spot).Shadowed(0.22F + SmoothStep(0, 0.9F, fall) * 0.35F);
  const Shade deep = face.Toward(Plain(kind, spot), SmoothStep(0.3F, 1, fall))
                         .Shadowed(SmoothStep(-26, 8, spot.distance) * 0.3F);
  return under.Toward(deep, Inside(spot.distance, spot));
}

Shade Molten(const GroundKind& kind, const EdgeSpot& spot, Shade under) {
  const Shade glow = Shade::Of(kind.light);
  const Shade rim = Shade::Of(kind.rim) * (0.6F + spot.border * 0.9F);
  // Brighter spots of the surrounding ground catch more of the glow.
  const Shade land =
      under.Toward(glow, SmoothStep(kEdgeReach, -30, spot.distance) * spot.beneath * 0.7F)
          .Toward(rim, SmoothStep(11, 6, spot.distance + (spot.beneath - 0.5F) * 14));
  if (spot.distance > spot.pixel) return land;

  const float afloat = Drop(spot) - kind.depth * (0.8F + spot.border * 0.4F);
  // Hottest along the banks. With texture 0.3 and no drift, heat is 0.3 far from them and about
  // 0.72 right beside one.
  const float heat = spot.texture + SmoothStep(34, -12, std::min(-spot.distance, afloat)) * 0.5F +
                     spot.drift * 0.12F;
  const Shade melt = Shade::Of(kind.dark)
                         .Toward(glow, SmoothStep(0, 0.62F, heat))
                         .Toward({255, 226, 110}, SmoothStep(0.55F, 1.05F, heat));
  // The bank glows more the nearer it comes to the melt.
  const Shade bank = rim.Toward(glow, SmoothStep(0, kind.depth * 2.2F, Drop(spot)));
  return land.Toward(melt.Toward(bank, Inside(afloat, spot)), Inside(spot.distance, spot));
}

}  // namespace

// Soft doesn't read the border pattern, so its answer here has no effect.
GroundPattern BorderPattern(GroundEdge edge) {
  if (edge == GroundEdge::kCliff || edge == GroundEdge::kChasm) return GroundPattern::kCrag;
  return edge == GroundEdge::kKerb ? GroundPattern::kRock : GroundPattern::kEarth;
}

float LongestRun(const GroundKind& kind) {
  // Has to exceed every run used above. The cliff's brow light needs up to depth * 1.16 + 39 and
  // the deck's shadow 50; widen those and this must grow too.
  return kind.edge == GroundEdge::kSoft ? 0 : kind.depth * 1.3F + 52;
}

Shade PlainShade(const GroundKind& kind, float texture, float drift) {
  // The mix can run from -0.17 to 1.17, so the result may lie a little outside the two colours.
  Shade shade = Shade::Of(kind.dark).Toward(Shade::Of(kind.light), texture + drift * 0.17F);
  // Sunlit stretches are a little warmer.
  shade.r *= 1 + drift * 0.05F;
  shade.b *= 1 - drift * 0.05F;
  return shade;
}

Shade EdgeShade(const GroundKind& kind, const EdgeSpot& spot, Shade under) {
  // In the order of GroundEdge.
  static constexpr decltype(&Soft) kEdges[] = {Soft, Kerb, Deck, Shore, Cliff, Chasm, Molten};
  // A new GroundEdge needs its function in the table at the same place, or this picks the wrong
  // one or reads past the end.
  return kEdges[static_cast<size_t>(kind.edge)](kind, spot, under);
}

}  // namespace corvanth
