/*
 * Works out the lightness of one square tile per ground pattern and keeps it as bytes. The
 * constructor asks the pattern's function for each texel, then draws blades or pebbles over some
 * patterns through Blend. The tile closes because patterns fit a whole number of cells or waves
 * into its side, and because Index wraps coordinates, so what is drawn past one edge comes back at
 * the opposite one. Chance comes from hashes of fixed numbers, so a pattern looks the same each
 * time it is made.
 */
#include "engine/map/painting/ground_texture.h"

#include "base/maths.h"
#include "engine/map/noise.h"

// The numbers in this file are matters of taste. Light comes from the upper left.

namespace corvanth {
namespace {

constexpr int kSide = GroundTexture::kSide;

// Noise with that many hills across and up the texture; both are powers of two.
float Hills(Vec2 p, int across, int up) {
  // The smaller count goes in last, as the period. Being a power of two it also divides the larger
  // count: with 16 across and 64 up, the noise repeats once across and four times up, and closes
  // at both edges.
  return SmoothNoise(p.x * across / kSide, p.y * up / kSide, across + up, std::min(across, up));
}

float Hills(Vec2 p, int count) { return Hills(p, count, count); }

Vec2 Warp(Vec2 p, int count, float reach) {
  return p + Vec2(Hills(p, count), Hills({p.y, p.x}, count)) * reach;
}

// A place in a paving of irregular stones.
struct Stone {
  float shade = 0;   // The same all over the stone, from -1 to 1.
  float inset = 0;   // About how many pixels from the joint.
  float facing = 0;  // Above 0 on the side toward the light.
};

// Each cell of a grid holds one centre, moved at random by up to half of `jitter` each way. The
// nearest centre in the nine cells around the point decides the stone.
Stone StoneAt(Vec2 p, int across, int up, float jitter) {
  const Vec2 grid{p.x * across / kSide, p.y * up / kSide};
  const int left = static_cast<int>(std::floor(grid.x)) - 1;
  const int bottom = static_cast<int>(std::floor(grid.y)) - 1;
  float nearest = 9;
  float second = 9;
  Stone stone;
  for (int i = 0; i < 9; ++i) {
    const int x = left + i % 3;
    const int y = bottom + i / 3;
    // Cells past an edge take the hash of the cell they wrap to: with 18 across, -1 becomes 17.
    // Adding the count first keeps the remainder from being negative.
    const uint32_t hash = HashPoint((x + across) % across, (y + up) % up, up);
    const auto draw = [hash](int byte) { return (hash >> (8 * byte) & 255) / 255.0F - 0.5F; };
    const Vec2 offset = grid - Vec2(x + 0.5F + draw(0) * jitter, y + 0.5F + draw(1) * jitter);
    const float distance = offset.Length();
    // Must come before `nearest` changes, so that the old nearest can become the second. With 0.4
    // and 0.7 known, a distance of 0.3 makes the second 0.4.
    second = std::min(second, std::max(nearest, distance));
    if (distance >= nearest) continue;
    nearest = distance;
    stone = {.shade = draw(2) * 2, .facing = offset.y - offset.x * 0.6F};
  }
  // Half the difference is roughly the way to the joint, and the average cell is 2 * kSide /
  // (across + up) wide, so the twos cancel. With 18 by 26 stones, a difference of 0.22 gives about
  // 2.6 pixels.
  stone.inset = (second - nearest) * kSide / (across + up);
  return stone;
}

float Grain(Vec2 p) { return Hills(p, 256) * 0.035F + Hills(p, 64) * 0.035F; }

float Turf(Vec2 p) { return 0.47F + Hills(p, 8) * 0.06F + Hills(p, 32) * 0.05F + Grain(p); }

float Earth(Vec2 p) {
  return 0.55F + Hills(p, 8) * 0.07F + Hills(Warp(p, 32, 6), 16, 32) * 0.08F + Grain(p) * 1.3F;
}

float Sand(Vec2 p) {
  const float wave = (p.y + Hills(p, 4) * 34 + Hills(p, 16) * 7) * 22 / kSide;
  const float rise = wave - std::floor(wave);
  // Climbs over the first three quarters of a wave and drops over the last, from -0.5 to 0.5 and
  // back, so waves join without a step.
  const float ripple = SmoothStep(0, 0.75F, rise) - SmoothStep(0.75F, 1, rise) - 0.5F;
  return 0.56F + ripple * (0.13F + Hills(p, 8) * 0.11F) + Grain(p);
}

float Slabs(Vec2 p) {
  constexpr float kWide = 64;
  constexpr float kHigh = kSide / 12.0F;
  // Moving by a whole tile changes nothing in the pattern, but keeps the coordinates positive for
  // the remainders below.
  const Vec2 worn = Warp(p, 32, 0.9F) + Vec2(kSide, kSide);
  const int row = static_cast<int>(worn.y / kHigh) % 12;
  const float along = worn.x + (row % 2 + HashUnit(0, row, 1) * 0.5F) * kWide / 2;
  const Vec2 within{std::fmod(along, kWide), std::fmod(worn.y, kHigh)};
  const float lit = std::min(within.x, kHigh - within.y);
  const float shaded = std::min(kWide - within.x, within.y);
  // A row holds 512 / 64 = 8 slabs, so the remainder gives a slab cut by the tile's edge the same
  // shade on both sides. SmoothStep with its limits swapped falls instead of rising.
  const float face = 0.5F + HashUnit(static_cast<int>(along / kWide) % 8, row, 2) * 0.2F +
                     Hills(p, 16) * 0.05F + Grain(p) + SmoothStep(4.5F, 1.5F, lit) * 0.17F -
                     SmoothStep(5, 1, shaded) * 0.14F;
  return MixReal(0.1F, face, SmoothStep(0.2F, 1.6F, std::min(lit, shaded)));
}

float Cobbles(Vec2 p) {
  const Stone stone = StoneAt(p, 18, 26, 0.7F);
  const float face = 0.6F + stone.shade * 0.13F + stone.facing * 0.24F + Grain(p);
  return MixReal(0.12F, face, SmoothStep(0.1F, 2.4F, stone.inset));
}

float Planks(Vec2 p) {
  constexpr float kWide = 16;
  const int plank = static_cast<int>(p.x / kWide);
  const float within = p.x - plank * kWide;
  const float face = 0.45F + HashUnit(plank, 0, 3) * 0.28F - within * 0.008F +
                     Hills({p.x, p.y + plank * 37}, 256, 16) * 0.09F;
  return MixReal(0.02F, face, SmoothStep(0.5F, 2.2F, within));
}

float Rock(Vec2 p) {
  const Stone stone = StoneAt(Warp(p, 32, 4), 6, 9, 0.9F);
  // The second factor lets cracks fade out in places instead of outlining every stone.
  const float crack = SmoothStep(2.2F, 0, stone.inset) * SmoothStep(-0.7F, 0.4F, Hills(p, 8));
  return 0.53F + stone.shade * 0.06F + stone.facing * 0.11F + Hills(p, 16) * 0.06F + Grain(p) -
         crack * 0.36F;
}

float Ripples(Vec2 p) {
  const Stone cell = StoneAt(Warp(p, 16, 9), 8, 18, 0.9F);
  const float glint = SmoothStep(2.6F, 0, cell.inset) * SmoothStep(-0.4F, 0.9F, Hills(p, 8));
  return 0.48F + Hills(p, 16, 64) * 0.07F + glint * 0.4F;
}

float Furrows(Vec2 p) {
  const float turn = (p.y + Hills(p, 32) * 2) * static_cast<float>(2 * kPi) * 16 / kSide;
  return 0.5F + std::sin(turn) * 0.24F + std::sin(2 * turn) * 0.07F + Grain(p) * 2;
}

float Mist(Vec2 p) {
  const Vec2 drifted = Warp(p, 8, 22);
  return 0.52F + Hills(drifted, 4) * 0.24F + Hills(drifted, 8, 16) * 0.12F + Hills(p, 32) * 0.03F;
}

float Crag(Vec2 p) {
  const Stone column = StoneAt(Warp(p, 32, 4), 13, 6, 0.9F);
  const float face =
      0.55F + column.shade * 0.13F + column.facing * 0.36F + Hills(p, 16, 64) * 0.07F + Grain(p);
  return MixReal(0.1F, face, SmoothStep(0, 2.6F, column.inset));
}

// Dark plates with bright cracks between them.
float Crust(Vec2 p) {
  const Stone plate = StoneAt(Warp(p, 32, 5), 9, 14, 0.9F);
  const float heat = Hills(p, 4) * 0.5F + 0.5F;
  // Cracks widen with heat: their glow ends 1.5 pixels from the joint at heat 0, and 3.75 at heat
  // 0.5.
  const float crack = SmoothStep(1.5F + heat * heat * 9, 0, plate.inset);
  return MixReal(0.13F + plate.shade * 0.06F + heat * 0.16F + Grain(p), 0.62F + heat * 0.38F,
                 crack);
}

// In the order of GroundPattern.
constexpr float (*kPatterns[])(Vec2) = {Turf, Earth,   Sand,    Slabs, Cobbles, Planks,
                                        Rock, Ripples, Furrows, Mist,  Crag,    Crust};
static_assert(std::size(kPatterns) == static_cast<size_t>(GroundPattern::kCount));

}  // namespace

GroundTexture::GroundTexture(GroundPattern pattern) : shades_(size_t{kSide} * kSide) {
  const auto shade_at = kPatterns[static_cast<size_t>(pattern)];
  for (int y = 0; y < kSide; ++y) {
    // Full opacity replaces the initial zeros, and Blend adds the clamping and rounding. Blades
    // and pebbles mix with what is there, so they must come afterwards.
    for (int x = 0; x < kSide; ++x) Blend(x, y, shade_at({x + 0.5F, y + 0.5F}), 1);
  }
  if (pattern == GroundPattern::kGrass) GrowBlades();
  if (pattern == GroundPattern::kEarth) StrewPebbles(420);
  if (pattern == GroundPattern::kRock) StrewPebbles(120);
}

float GroundTexture::Sample(Vec2 world) const {
  // Texel values belong to texel centres: 10.5 gives texel 10 alone, and 11 gives half of 10 and
  // half of 11.
  const Vec2 texel = world - Vec2(0.5F, 0.5F);
  const int x = static_cast<int>(std::floor(texel.x));
  const int y = static_cast<int>(std::floor(texel.y));
  return MixReal(MixReal(At(x, y), At(x + 1, y), texel.x - x),
                 MixReal(At(x, y + 1), At(x + 1, y + 1), texel.x - x), texel.y - y);
}

void GroundTexture::Blend(int x, int y, float shade, float opacity) {
  const float mixed = std::clamp(MixReal(At(x, y), shade, opacity), 0.0F, 1.0F);
  shades_[Index(x, y)] = static_cast<uint8_t>(mixed * 255 + 0.5F);
}

void GroundTexture::GrowBlades() {
  constexpr int kTufts = 4200;
  constexpr int kBlades = 4;
  for (int tuft = 0; tuft < kTufts; ++tuft) {
    const Vec2 root{HashUnit(tuft, 0, 4) * kSide, HashUnit(tuft, 1, 4) * kSide};
    const float tip = 0.55F + HashUnit(tuft, 2, 4) * 0.27F + Hills(root, 8) * 0.12F;
    for (int blade = 0; blade < kBlades; ++blade) {
      const float lean = (blade - 1.7F + HashUnit(tuft, blade, 5)) * 2.6F;
      const int length = 5 + static_cast<int>(HashUnit(tuft, blade, 6) * 7);
      for (int up = 0; up < length; ++up) {
        const float t = static_cast<float>(up) / length;
        const float x = root.x + blade * 1.4F + lean * t * t;
        const float spill = x - std::floor(x);
        const float shade = MixReal(tip - 0.42F, tip + 0.08F, t);
        // A blade between two columns is shared by them: at 10.25, column 10 gets an opacity of
        // about 0.8 and column 11 about 0.21. Without this, leaning blades would look like stairs.
        Blend(FloorToInt(x), FloorToInt(root.y) + up, shade, 0.85F * (1 - spill * spill));
        Blend(FloorToInt(x) + 1, FloorToInt(root.y) + up, shade, 0.85F * spill);
      }
    }
  }
}

void GroundTexture::StrewPebbles(int count) {
  // Wide enough for the largest pebble: 1.2 + 3.4 + 0.7 = 5.3 for the soft edge, and 0.8 more for
  // the shadow's shift to the right.
  constexpr int kReach = 7;
  for (int pebble = 0; pebble < count; ++pebble) {
    const int x = static_cast<int>(HashPoint(pebble, 0, 7) % kSide);
    const int y = static_cast<int>(HashPoint(pebble, 1, 7) % kSide);
    const float radius = 1.2F + std::pow(HashUnit(pebble, 2, 7), 4.0F) * 3.4F;
    const auto cover = [radius](Vec2 offset) {
      return SmoothStep(radius + 0.7F, radius - 0.7F, Vec2(offset.x, offset.y * 1.4F).Length());
    };
    for (int dy = -kReach; dy <= kReach; ++dy) {
      for (int dx = -kReach; dx <= kReach; ++dx) {
        // The shadow falls to the lower right and goes first, so that the pebble covers it.
        Blend(x + dx, y + dy, 0.1F, cover({dx - 0.8F, dy + 1.3F}) * 0.6F);
        Blend(x + dx, y + dy, 0.76F + (dy - dx) * 0.05F, cover({dx, dy}));
      }
    }
  }
}

}  // namespace corvanth
