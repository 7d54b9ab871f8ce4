#include "world/scene/game_map_helper.h"

#include "base/content.h"
#include "base/log.h"
#include "base/maths.h"
#include "base/runner.h"
#include "engine/map/map_reader.h"
#include "framework/resources/res_path.h"
#include "framework/values/vo_store.h"
#include "protocol/config.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

static_assert(Config::SCENE_TILE_WIDTH == kMapTileSize &&
              Config::SCENE_TILE_HEIGHT == kMapTileSize);

constexpr int kUpdatePriority = 9;
constexpr double kStepPixels = 5;
// More than cross the largest map. It bounds a walk toward a wild point from the network.
constexpr size_t kMostSteps = 5000;

// The points a step apart after the first `skipped` pixels of a line. The last is its end.
std::vector<Vec2> StepsAlong(Vec2 start, Vec2 end, double skipped = 0) {
  const double length = Distance(start, end);
  std::vector<Vec2> points;
  for (double walked = skipped; walked < length && points.size() < kMostSteps;) {
    walked += kStepPixels;
    points.push_back(walked < length ? Lerp(start, end, walked / length) : end);
  }
  return points;
}

std::vector<Vec2> StartAndSteps(Vec2 start, Vec2 end) {
  std::vector<Vec2> points = StepsAlong(start, end);
  points.insert(points.begin(), start);
  return points;
}

}  // namespace

GameMapHelper::GameMapHelper(RenderUnit& render_unit)
    : render_unit_(render_unit),
      frames_(Runner::Instance().AddRunObj(
          [this](double now, double elapsed) { Update(now, elapsed); }, kUpdatePriority)) {}

void GameMapHelper::ChangeScene(int scene_id) {
  ReleaseAllMap();
  Result<MapPlan> plan = ReadMapPlan(Content::Instance(), ResPath::GetGameMapConfigPath(scene_id));
  if (!plan) return ErrorLog("[GameMapHelper] %s", plan.Message());
  game_map_ = std::make_unique<GameMap>(render_unit_.GetCoreScene(), std::move(*plan),
                                        std::bind_front(ResPath::GetSceneMapPath, scene_id));
  game_map_->SetCameraScale(camera_scale_);
  game_map_->SetIgnoreBlock(is_ignore_block_);
}

void GameMapHelper::Update(double, double elapsed) {
  if (game_map_) game_map_->Update(elapsed);
}

void GameMapHelper::setViewCenterPoint(Vec2 world) {
  if (!game_map_) return;
  view_cneter_pos_ = world;
  game_map_->SetViewCenter(world);
  view_center_changed.Emit(camera_scale_);
}

void GameMapHelper::ResetViewCenterPoint() {
  const TilePos tile = VoStore::MainRole().Tile();
  if (tile.x == 0 || tile.y == 0) return;
  setViewCenterPoint(RenderUnit::LogicToWorld(tile) +
                     Vec2(0, COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y));
}

void GameMapHelper::SetCameraScale(float scale) {
  if (!game_map_ || scale == camera_scale_) return;
  camera_scale_ = scale;
  game_map_->SetCameraScale(scale);
  setViewCenterPoint(view_cneter_pos_);
}

void GameMapHelper::SetIsInnoreBlock(bool ignore) {
  if (!game_map_) return;
  is_ignore_block_ = ignore;
  game_map_->SetIgnoreBlock(ignore);
}

int GameMapHelper::ZoneAt(TilePos tile) const {
  return game_map_ ? game_map_->getZoneInfo(tile.x, tile.y) : ZONE_TYPE_BLOCK;
}

bool GameMapHelper::CanLandOn(TilePos tile) const {
  return tile.x > 0 && tile.y > 0 && !GetIsBlockZone(tile);
}

Vec2 GameMapHelper::GetWalkEndLogicPosInLine(Vec2 start, Vec2 end) const {
  const Vec2 step = (end - start).Normalized();
  const int steps = std::min<int>(CeilToInt(Distance(start, end)), kMostSteps);
  for (int taken = 0; taken < steps; ++taken) {
    const Vec2 next = start + step * (taken + 1);
    if (GetIsBlockZone({FloorToInt(next.x), FloorToInt(next.y)})) return start + step * taken;
  }
  return start + step * steps;
}

std::optional<Vec2> GameMapHelper::GetJumpZonePosInLine(Vec2 start, Vec2 end, JumpZone zone,
                                                        ZoneEnd which) const {
  const auto is_in_zone = zone == JumpZone::kNode ? IsJumpNodeCode : IsJumpPathCode;
  std::optional<Vec2> last;
  for (const Vec2 point : StartAndSteps(start, end)) {
    if (is_in_zone(ZoneAt(RenderUnit::WorldToLogic(point)))) {
      if (which == ZoneEnd::kFirst) return point;
      last = point;
    } else if (last) {
      break;
    }
  }
  return last;
}

std::optional<Vec2> GameMapHelper::GetNotJumpZoneInLine(Vec2 start, Vec2 end) const {
  if (!IsJumpZone(RenderUnit::WorldToLogic(start))) return start;
  for (const Vec2 point : StepsAlong(start, end)) {
    const TilePos tile = RenderUnit::WorldToLogic(point);
    if (GetIsInJumpPathZone(tile)) break;
    if (!IsJumpZone(tile)) return point;
  }
  return std::nullopt;
}

TilePos GameMapHelper::GetRealLogicPosInJumpLine(Vec2 start, Vec2 end) const {
  TilePos landing = RenderUnit::WorldToLogic(start);
  for (const Vec2 point : StepsAlong(start, end)) {
    const TilePos tile = RenderUnit::WorldToLogic(point);
    if (CanLandOn(tile)) landing = tile;
  }
  return landing;
}

std::optional<TilePos> GameMapHelper::GetRealChongFengLogicPos(Vec2 start, Vec2 end,
                                                               float stop_distance) const {
  const float skipped = std::max(0.0F, Distance(start, end) - stop_distance);
  for (const Vec2 point : StepsAlong(start, end, skipped)) {
    const TilePos tile = RenderUnit::WorldToLogic(point);
    if (CanLandOn(tile)) return tile;
  }
  return std::nullopt;
}

}  // namespace corvanth
