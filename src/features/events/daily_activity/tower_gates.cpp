/*
 * Turns the current tower task into blocked map tiles and looping gate effects. Both checks count
 * the rows of their table from 1 as bands and keep a band closed while the task's index is not
 * above it, so task 2 opens band 1 and leaves band 2 and those after it shut. Tiles are written
 * afresh to the scene's map on each check, while lit gates are remembered between calls in gates_,
 * which Clear empties.
 */
#include "features/events/daily_activity/tower_gates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "base/text.h"
#include "engine/nodes/animate_sprite.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "framework/tables/scene_list.h"
#include "framework/util/game_math.h"
#include "ui/render_unit.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/scene.h"
#include "world/scene/scene_effects.h"

namespace corvanth {
namespace {

// "x:y" in tiles; nothing for an empty or malformed point.
std::optional<Vec2> ReadPoint(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ":");
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int> x = ParseInt(Trim(parts[0]));
  const std::optional<int> y = ParseInt(Trim(parts[1]));
  if (!x || !y) return std::nullopt;
  return Vec2{static_cast<double>(*x), static_cast<double>(*y)};
}

// All four corners or nothing: one unreadable point drops the whole area, since the polygon test
// needs the full shape.
std::optional<std::array<Vec2, 4>> ReadCorners(const SuoYaoTaAreaRow& area) {
  std::array<Vec2, 4> corners;
  const std::array<const std::string*, 4> texts{&area.point1, &area.point2, &area.point3,
                                                &area.point4};
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::optional<Vec2> point = ReadPoint(*texts[i]);
    if (!point) return std::nullopt;
    corners[i] = *point;
  }
  return corners;
}

std::array<const std::string*, 6> GatePoints(const SuoYaoTaEffRow& row) {
  return {&row.point1, &row.point2, &row.point3, &row.point4, &row.point5, &row.point6};
}

TilePos ResOrigin() {
  const std::optional<SceneListRow> row = Config_scenelist(Scene::Instance().GetSceneId());
  return row ? TilePos{row->res_x, row->res_y} : TilePos{};
}

}  // namespace

void TowerGates::CheckBlockZone(const SuoYaoTaTask* task) {
  GameMap* map = HandleGameMapHandler().GetGameMap();
  if (!task || !map) return;
  const TilePos origin = ResOrigin();
  int band = 0;
  for (const SuoYaoTaAreaRow& area : table_->area_limit) {
    // Counted before a malformed row is skipped, so the rows after it keep their own stage
    // numbers.
    ++band;
    const std::optional<std::array<Vec2, 4>> corners = ReadCorners(area);
    if (!corners) continue;
    // The loops walk the box around the corners, whatever order the table gives them in; the
    // polygon test then picks out the tiles within.
    const auto [low_x, high_x] =
        std::minmax({(*corners)[0].x, (*corners)[1].x, (*corners)[2].x, (*corners)[3].x});
    const auto [low_y, high_y] =
        std::minmax({(*corners)[0].y, (*corners)[1].y, (*corners)[2].y, (*corners)[3].y});
    // The box is kept to the map, so that a mistyped corner cannot run the loop for ever.
    const int first_x = std::max(static_cast<int>(low_x), -origin.x);
    // Corners are relative to the scene's origin, hence the subtraction: with an origin of 10 and
    // a map 100 wide, x stops at 89, which is map tile 99.
    const int last_x = std::min(static_cast<int>(high_x), map->getLogicWidth() - 1 - origin.x);
    const int first_y = std::max(static_cast<int>(low_y), -origin.y);
    const int last_y = std::min(static_cast<int>(high_y), map->getLogicHeight() - 1 - origin.y);
    const bool walled = task->task_index <= band;
    for (int x = first_x; x <= last_x; ++x) {
      for (int y = first_y; y <= last_y; ++y) {
        const Vec2 tile{static_cast<double>(x), static_cast<double>(y)};
        if (walled && GameMath::IsInPolygon(*corners, tile)) {
          map->SetZoneInfo(x + origin.x, y + origin.y, ZONE_TYPE_BLOCK);
        } else {
          map->RestoreZoneInfo(x + origin.x, y + origin.y);
        }
      }
    }
  }
}

void TowerGates::CheckSytEff(const SuoYaoTaTask* task) {
  if (!task) return;
  int band = 0;
  for (const SuoYaoTaEffRow& row : table_->eff_pos) {
    ++band;
    int index = 0;
    for (const std::string* text : GatePoints(row)) {
      ++index;
      // First access makes an empty entry, so a gate never lit and one put out look alike to the
      // tests below.
      Handle<Node>& gate = gates_[{band, index}];
      const std::optional<Vec2> point = ReadPoint(*text);
      if (task->task_index <= band && !gate && point) {
        gate = Handle<Node>(&Scene::Instance().Effects().CreateLoopEffect(
            row.eff_id, RenderUnit::LogicToWorldEx(*point)));
      } else if (gate && band < task->task_index) {
        // The node leaves the scene before its handle is dropped; the empty handle lets the gate
        // be lit again if the task's index falls back.
        gate->RemoveFromParent();
        gate = nullptr;
      }
    }
  }
}

void TowerGates::Clear() {
  for (auto& [where, gate] : gates_) {
    if (gate) gate->RemoveFromParent();
  }
  gates_.clear();
}

}  // namespace corvanth
