#include "app/console/block_overlay.h"

#include "base/timers.h"
#include "engine/map/zone.h"
#include "engine/nodes/shapes.h"
#include "engine/stage/game_scene.h"
#include "framework/scene_events.h"
#include "ui/render_unit.h"
#include "world/scene/game_map_helper.h"

namespace corvanth {
namespace {

constexpr int kRowsPerSlice = 10;
constexpr double kSliceSeconds = 0.01;
constexpr Color kBlocked{255, 0, 0, 127};

bool IsBlocked(TilePos tile) {
  const GameMap* map = GameMapHelper::Instance().GetGameMap();
  return map && map->getZoneInfo(tile.x, tile.y) == ZONE_TYPE_BLOCK;
}

// One panel for each run of blocked tiles, as large as the tiles it covers: a panel of 20 pixels a
// tile, narrower than our tiles, would have striped a wall with gaps the role cannot walk either.
void DrawRow(Node& overlay, int y) {
  const int width = HandleRenderUnit().GetLogicWidth();
  for (int x = 0; x < width; ++x) {
    const int first = x;
    while (x < width && IsBlocked({x, y})) ++x;
    if (x == first) continue;
    const Vec2 span = RenderUnit::LogicToWorldEx({x - first, 1});
    overlay.Add<ColorRect>(kBlocked).SetFrame(
        {RenderUnit::LogicToWorldEx({first, y}), Size{span.x, span.y}});
  }
}

}  // namespace

BlockOverlay::BlockOverlay() {
  scope_ +=
      GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] { Remove(); });
}

void BlockOverlay::Toggle() {
  if (block_show_node_) return block_show_node_->SetVisible(!block_show_node_->IsVisible());
  Node& overlay = HandleRenderUnit().GetCoreScene().RenderGroup(GRQ_BLOCK).Add();
  overlay.SetName("block_show_node");
  const int height = HandleRenderUnit().GetLogicHeight();
  const auto draw_slice = [&overlay, height, y = 0]() mutable {
    for (const int end = std::min(y + kRowsPerSlice, height); y < end; ++y) DrawRow(overlay, y);
  };
  overlay.GetScope() +=
      GlobalTimerQuest::AddTimesTimer(draw_slice, kSliceSeconds, height / kRowsPerSlice + 1);
  block_show_node_ = overlay;
}

void BlockOverlay::Remove() {
  if (block_show_node_) block_show_node_->RemoveFromParent();
}

}  // namespace corvanth
