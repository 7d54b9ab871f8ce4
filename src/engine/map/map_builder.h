#pragma once

#include <optional>
#include <vector>

#include "engine/map/map_plan.h"

namespace corvanth {

// Props strewn over the ground, the same way every time.
struct PropScatter {
  std::vector<int> props;
  std::vector<int> grounds;  // They stand only on these.
  std::optional<MapShape> area;
  float spacing = 0;
  float chance = 1;
  float margin = 0;    // The ground must also be right this far to every side,
  float headroom = 0;  // and this far behind, which keeps tree tops from hiding a road.
};

// Lays ground, zones and props one over another, keeping the plan's zones in step with them.
class MapBuilder {
 public:
  // The plan comes with its size, kinds and base ground.
  explicit MapBuilder(MapPlan plan);

  const MapPlan& Plan() const { return plan_; }

  // Shapes of one kind that are laid in a row join into one patch.
  void LayGround(int kind, MapShape shape);
  // Blocked tiles stay blocked, unless the zone is open ground.
  void MarkZone(const MapShape& area, uint8_t zone);
  // What is blocked in the area can be jumped over, from the ground in and around it.
  void MarkGap(MapShape area);
  void CastShadow(const MapShape& area);
  void Place(const MapProp& prop);
  void PlaceAlong(const MapShape& line, float spacing, MapProp prop);
  void Scatter(const PropScatter& scatter);

  // Far more was asked than any real map needs, and the builder has stopped doing it.
  bool IsOverworked() const;
  MapPlan Finish() &&;

 private:
  template <typename Visitor>
  void ForEachTileIn(const MapShape& area, Visitor visit);
  size_t TileAt(Vec2 point) const;
  bool Suits(const PropScatter& scatter, Vec2 point);
  float Measure(const MapShape& area, Vec2 point);

  MapPlan plan_;
  std::vector<int> grounds_;  // The topmost kind of ground on each tile.
  std::vector<bool> built_on_;
  uint32_t scatter_count_ = 0;
  size_t work_ = 0;  // In tiles visited and outline points measured.
};

}  // namespace corvanth
