/*
 * Paints a map plan onto a grid of tiles. Each call works on what the earlier ones left, so their
 * order shapes the result: ground resets the zones under it, marks and shadows change them, and
 * props block them. Scatter reads the ground and the built-on tiles to choose its places. Work is
 * counted along the way, and past a limit the loops stop early and leave the plan partly done.
 */
#include "engine/map/map_builder.h"

#include "base/maths.h"
#include "engine/map/noise.h"
#include "engine/map/zone.h"

namespace corvanth {
namespace {

constexpr size_t kMostWork = 100'000'000;
constexpr size_t kMostProps = 50'000;

uint8_t ZoneOf(const GroundKind& ground) {
  return ground.blocks ? ZONE_TYPE_BLOCK : ZONE_TYPE_OPEN;
}

}  // namespace

MapBuilder::MapBuilder(MapPlan plan) : plan_(std::move(plan)) {
  // A part of a tile at the edge counts as a whole one: 10.2 tiles of width make 11 columns.
  plan_.columns = CeilToInt(plan_.size.width / kMapTileSize);
  plan_.rows = CeilToInt(plan_.size.height / kMapTileSize);
  // Widened before multiplying, so the product is not worked out in int.
  const size_t count = static_cast<size_t>(plan_.columns) * plan_.rows;
  plan_.zones.assign(count, ZoneOf(plan_.ground_kinds[plan_.base_ground]));
  grounds_.assign(count, plan_.base_ground);
  built_on_.assign(count, false);
}

bool MapBuilder::IsOverworked() const {
  return work_ > kMostWork || plan_.props.size() > kMostProps;
}

float MapBuilder::Measure(const MapShape& area, Vec2 point) {
  // The cost grows with the outline's points, so detailed shapes use up the limit sooner.
  work_ += area.points.size();
  return area.DistanceTo(point);
}

// A tile far from the edge settles a whole run of its row, so few distances are worked out.
template <typename Visitor>
void MapBuilder::ForEachTileIn(const MapShape& area, Visitor visit) {
  // The skipping relies on the distance changing by no more than this from one tile to the next.
  const float change_per_tile = area.Steepness() * kMapTileSize;
  for (int y = 0; y < plan_.rows && !IsOverworked(); ++y) {
    work_ += plan_.columns;
    for (int x = 0; x < plan_.columns;) {
      const float distance = Measure(area, Vec2(x + 0.5, y + 0.5) * kMapTileSize);
      // With a change of 1 per tile, a distance of -3.5 settles this tile and the next three, the
      // last being at -0.5 or deeper. The added 1 moves x on even when the distance is zero.
      const int end =
          std::min(plan_.columns, x + 1 + FloorToInt(std::abs(distance) / change_per_tile));
      for (; distance < 0 && x < end; ++x) visit(static_cast<size_t>(y) * plan_.columns + x);
      x = end;
    }
  }
}

// Points off the map give the nearest edge tile, so the index is valid as long as there is a row
// and a column.
size_t MapBuilder::TileAt(Vec2 point) const {
  const int x = std::clamp(FloorToInt(point.x / kMapTileSize), 0, plan_.columns - 1);
  const int y = std::clamp(FloorToInt(point.y / kMapTileSize), 0, plan_.rows - 1);
  return static_cast<size_t>(y) * plan_.columns + x;
}

void MapBuilder::LayGround(int kind, MapShape shape) {
  ForEachTileIn(shape, [&](size_t tile) {
    grounds_[tile] = kind;
    // Replaces whatever zone was marked here before, so marks belong after the ground.
    plan_.zones[tile] = ZoneOf(plan_.ground_kinds[kind]);
  });
  // Laying kinds 1, 2, 2, 1 makes three patches: the last does not join the first, as it has to
  // cover what came between.
  if (plan_.patches.empty() || plan_.patches.back().kind != kind) plan_.patches.push_back({kind});
  plan_.patches.back().shapes.push_back(std::move(shape));
}

void MapBuilder::MarkZone(const MapShape& area, uint8_t zone) {
  ForEachTileIn(area, [&](size_t tile) {
    if (zone == ZONE_TYPE_OPEN || IsWalkableCode(plan_.zones[tile])) plan_.zones[tile] = zone;
  });
}

void MapBuilder::MarkGap(MapShape area) {
  ForEachTileIn(area, [&](size_t tile) {
    // Only blocked tiles turn into jump path; the wider pass below then marks take-off ground
    // under MarkZone's rule.
    if (plan_.zones[tile] == ZONE_TYPE_BLOCK) plan_.zones[tile] = ZONE_TYPE_JUMP_PATH;
  });
  // A path must not get into the gap, even from the side, without crossing take-off ground.
  area.thickness += kMapTileSize;
  MarkZone(area, ZONE_TYPE_JUMP_NODE);
}

void MapBuilder::CastShadow(const MapShape& area) {
  ForEachTileIn(area, [&](size_t tile) {
    uint8_t& zone = plan_.zones[tile];
    // Zones that are not named in these tests, such as blocked ones, keep their value.
    if (zone == ZONE_TYPE_OPEN || zone == ZONE_TYPE_SAFE) zone += ZoneType::ShadowDelta;
    if (zone == ZONE_TYPE_JUMP_NODE) zone = ZONE_TYPE_SHADOW_JUMP_NODE;
    if (zone == ZONE_TYPE_JUMP_PATH) zone = ZONE_TYPE_SHADOW_JUMP_PATH;
  });
}

void MapBuilder::Place(const MapProp& prop) {
  if (IsOverworked()) return;
  plan_.props.push_back(prop);
  const Size footprint = plan_.prop_kinds[prop.kind].footprint * prop.scale;
  // A prop without a footprint is still in the plan, but blocks nothing.
  if (footprint.Empty()) return;
  // The tiles that the footprint covers for the most part.
  const float half_width = std::max(0.0F, footprint.width - kMapTileSize) / 2;
  // The position is the middle of the footprint's lower edge. From the bottom of a row, a depth of
  // 1.4 tiles blocks one row and 1.6 blocks two; a width of 3 tiles reaches one tile to each side.
  const float depth = std::max(0.0F, footprint.height - kMapTileSize / 2.0F);
  const size_t first = TileAt(prop.position - Vec2(half_width, 0));
  const size_t last = TileAt(prop.position + Vec2(half_width, depth));
  const size_t columns = plan_.columns;
  for (size_t y = first / columns; y <= last / columns; ++y) {
    for (size_t x = first % columns; x <= last % columns; ++x) {
      plan_.zones[y * columns + x] = ZONE_TYPE_BLOCK;
      built_on_[y * columns + x] = true;
      ++work_;
    }
  }
}

void MapBuilder::PlaceAlong(const MapShape& line, float spacing, MapProp prop) {
  std::vector<Vec2> points = line.points;
  if (line.closed) points.push_back(points.front());
  const Rect world = Rect({}, plan_.size).Expanded(spacing);
  float next = 0;  // How far along the current leg the next prop stands.
  for (size_t i = 1; i < points.size(); ++i) {
    const float length = Distance(points[i - 1], points[i]);
    // The spacing must be above zero for this to end. The small allowance keeps a prop that
    // rounding puts just past the leg's end.
    for (; next <= length + 0.01F; next += spacing) {
      prop.position = Lerp(points[i - 1], points[i], Ratio(next, length));
      if (world.Contains(prop.position)) Place(prop);
    }
    // Carries the spacing round the corner: on two legs of 5 with a spacing of 2, props stand at
    // 0, 2 and 4, then at 1, 3 and 5.
    next -= length;
  }
}

bool MapBuilder::Suits(const PropScatter& scatter, Vec2 point) {
  const float margin = scatter.margin;
  const Vec2 offsets[] = {{0, 0},
                          {margin, 0},
                          {-margin, 0},
                          {0, margin},
                          {0, -margin},
                          {0, scatter.headroom / 2},
                          {0, scatter.headroom}};
  for (const Vec2 offset : offsets) {
    if (!Contains(scatter.grounds, grounds_[TileAt(point + offset)])) return false;
  }
  // The distance comes last because it costs the most; a point that fails an earlier test never
  // pays for it.
  return !built_on_[TileAt(point)] && (!scatter.area || Measure(*scatter.area, point) < 0);
}

void MapBuilder::Scatter(const PropScatter& scatter) {
  enum Draw : uint32_t { kChance, kAcross, kUp, kKind, kScale, kFlip, kDraws };
  constexpr float kJitter = 0.7F;
  constexpr float kSizeSpread = 0.3F;
  // Each call gets its own six seeds, 6 to 11 for the first and 12 to 17 for the second, so
  // scatters do not repeat each other's pattern. Changing the order of the calls changes the
  // result.
  const uint32_t seed = ++scatter_count_ * kDraws;
  const int columns = CeilToInt(plan_.size.width / scatter.spacing);
  const int rows = CeilToInt(plan_.size.height / scatter.spacing);
  // Starting below the map lets the tops of trees fill its lower edge.
  for (int y = -1; y < rows && !IsOverworked(); ++y) {
    work_ += columns * kDraws;
    for (int x = -1; x <= columns; ++x) {
      const auto draw = [&](Draw which) { return HashUnit(x, y, seed + which); };
      // Odd rows shift by half a cell, like bricks, to hide the grid. Cell (2, 1) with both draws
      // at 0.5 lands at (2.85, 1.35), in units of the spacing.
      const Vec2 cell{x + (y & 1) * 0.5 + draw(kAcross) * kJitter, y + draw(kUp) * kJitter};
      const Vec2 point = cell * scatter.spacing;
      if (draw(kChance) >= scatter.chance || !Suits(scatter, point)) continue;
      // The draw for scale is centred on 1: 0 gives 0.85 and 0.5 gives 1.
      Place({.kind = scatter.props[HashPoint(x, y, seed + kKind) % scatter.props.size()],
             .position = point,
             .scale = 1 + (draw(kScale) - 0.5F) * kSizeSpread,
             .flipped = draw(kFlip) < 0.5F});
    }
  }
}

MapPlan MapBuilder::Finish() && {
  // Props higher up the map come first, and those at the same height keep the order in which they
  // were placed. The plan is moved out, so the builder is spent afterwards.
  std::ranges::stable_sort(plan_.props, std::greater(),
                           [](const MapProp& prop) { return prop.position.y; });
  return std::move(plan_);
}

}  // namespace corvanth
