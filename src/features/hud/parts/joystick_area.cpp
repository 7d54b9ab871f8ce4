#include "features/hud/parts/joystick_area.h"

#include "base/maths.h"
#include "base/runner.h"
#include "engine/map/game_map.h"
#include "framework/scene_events.h"
#include "framework/util/game_math.h"
#include "ui/screen_covers.h"
#include "ui/widgets/joystick.h"
#include "world/actors/main_role.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/map_loading.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr Vec2 kPlace{124, 126};
constexpr double kReach = 16;        // Tiles.
constexpr double kNearlyThere = 8;   // World pixels.
constexpr double kLeastTurn = 0.26;  // Radians.

Vec2 ToVec(TilePos tile) { return {tile.x, tile.y}; }

std::optional<TilePos> FreeNeighbour(TilePos from, Vec2 direction) {
  const int x = from.x + (direction.x >= 0 ? 1 : -1);
  const int y = from.y + (direction.y >= 0 ? 1 : -1);
  std::array<TilePos, 3> tiles{{{x, from.y}, {x, y}, {from.x, y}}};
  if (std::abs(direction.x) < std::abs(direction.y)) std::ranges::reverse(tiles);
  const GameMapHelper& map = HandleGameMapHandler();
  for (const TilePos tile : tiles) {
    if (!map.GetIsBlockZone(tile) && !map.GetIsInJumpPathZone(tile)) return tile;
  }
  return {};
}

// Null while there is nobody to steer.
MainRole* SteeredRole() {
  const Scene* scene = Scene::TryInstance();
  if (!scene || !scene->HasMainRole() || MapLoading::Instance().IsOpen()) return nullptr;
  return &scene->GetMainRole();
}

}  // namespace

std::optional<TilePos> JoystickTarget(TilePos from, Vec2 direction) {
  const GameMapHelper& helper = HandleGameMapHandler();
  const GameMap* map = helper.GetGameMap();
  if (!map) return {};
  Vec2 end = ToVec(from) + direction.Normalized() * kReach;
  if (!helper.GetIsIgnoreBlock()) end = helper.GetWalkEndLogicPosInLine(ToVec(from), end);
  // The clamp stops at the last tile, not one past it: a walk ordered to the tile at the map's
  // width would aim off the map's grid, which the path-finder cannot read.
  const TilePos tile{std::clamp(FloorToInt(end.x), 0, map->getLogicWidth() - 1),
                     std::clamp(FloorToInt(end.y), 0, map->getLogicHeight() - 1)};
  return tile == from ? FreeNeighbour(from, direction) : tile;
}

JoystickArea::JoystickArea() : joystick_(Add<Joystick>()) {
  joystick_.SetName("joystick");
  joystick_.SetAnchor(kAnchorCenter);
  joystick_.SetPosition(kPlace);
  ScreenCovers::Instance().Add(joystick_);
  joystick_.SetOnSteer([this](Vec2 direction) { direction == Vec2{} ? LetGo() : Steer(); });
  GetScope() += Runner::AddRunObj([this] { Steer(); });
  GetScope() += GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE,
                                        [this] { last_target_.reset(); });
}

void JoystickArea::Steer() {
  const Vec2 direction = joystick_.Direction();
  MainRole* role = direction == Vec2{} ? nullptr : SteeredRole();
  if (!role) return;
  // The plain difference: a push that crosses straight left swings by nearly two pi, and is taken
  // as a turn.
  const double turn = std::abs(direction.Angle() - joystick_angle_);
  if (last_target_ && role->GetMoveRemainDistance() > kNearlyThere && turn < kLeastTurn) return;
  joystick_angle_ = direction.Angle();

  const std::optional<TilePos> tile = JoystickTarget(role->GetLogicPos(), direction);
  if (!tile || tile == last_target_) return;
  if (!role->IsJumping()) {
    Scene::Instance().ClearAllOperate();
    role->DoMoveOperate(*tile);
  } else if (role->IsJumpingDown()) {
    const Vec2 onward = ToVec(*tile) - ToVec(last_target_.value_or(role->GetLogicPos()));
    role->SetNextJumpMoveDir(onward.Normalized(), GameMath::GetDirectionNumber(onward));
  }
  last_target_ = tile;
}

// The last target is forgotten when the knob is let go and when a scene is entered, where a
// lasting one would make a push in the same direction after a stop order nothing, leaving the role
// standing under the player's thumb.
void JoystickArea::LetGo() {
  last_target_.reset();
  MainRole* role = SteeredRole();
  if (!role || role->IsJumping()) return;
  // Ending an attack starts the walk that was ordered during it, which must end too.
  if (role->IsAtk()) role->ChangeToCommonState();
  role->ChangeToCommonState();
}

}  // namespace corvanth
