#include "features/hud/hud.h"

#include "features/hud/map/map_seams.h"

namespace corvanth {

Hud::Hud() : map_(std::make_unique<MapSeams>()) {}

Hud::~Hud() = default;

}  // namespace corvanth
