/*
 * Carries a reported move forward along its direction, frame by frame, until the reported distance
 * is covered and the position rests.
 */
#include "world/scene/map_move_obj.h"

#include "base/maths.h"

namespace corvanth {
namespace {

constexpr double kLeastDistance = 0.01;
constexpr double kSpeedUnitsPerTile = 100;

}  // namespace

MapMoveObj::MapMoveObj(const MapMoveVo& vo, double now)
    : vo_(vo), is_moving_(vo.distance >= kLeastDistance), last_time_(now) {}

TilePos MapMoveObj::GetTile() const { return {FloorToInt(vo_.pos_x), FloorToInt(vo_.pos_y)}; }

void MapMoveObj::Update(double now) {
  if (!is_moving_) return;
  double step = std::max(now - last_time_, 0.0) * vo_.move_speed / kSpeedUnitsPerTile;
  // The last step is cut to what remains: with 4.8 of 5 tiles covered, a step of 0.5 becomes 0.2.
  if (covered_ + step >= vo_.distance) {
    step = vo_.distance - covered_;
    is_moving_ = false;
  }
  last_time_ = now;
  covered_ += step;
  vo_.pos_x += std::cos(vo_.dir) * step;
  vo_.pos_y += std::sin(vo_.dir) * step;
}

}  // namespace corvanth
