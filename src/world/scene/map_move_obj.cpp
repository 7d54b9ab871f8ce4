#include "world/scene/map_move_obj.h"

#include "base/maths.h"

namespace corvanth {
namespace {

constexpr double kLeastDistance = 0.01;
constexpr double kSpeedUnitsPerTile = 100;

}  // namespace

TilePos MapMoveObj::GetLogicPos() const { return {FloorToInt(vo_.pos_x), FloorToInt(vo_.pos_y)}; }

void MapMoveObj::Update(double elapsed) {
  if (vo_.distance < kLeastDistance) return;
  const double step = std::clamp(vo_.move_speed / kSpeedUnitsPerTile * elapsed, 0.0, left_);
  left_ -= step;
  vo_.pos_x += std::cos(vo_.dir) * step;
  vo_.pos_y += std::sin(vo_.dir) * step;
}

}  // namespace corvanth
