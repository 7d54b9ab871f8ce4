#include "features/hud/hud.h"

#include "features/hud/map/map_seams.h"
#include "world/scene/hud_link.h"

namespace corvanth {

Hud::Hud() : link_(std::make_unique<HudLink>()), map_(std::make_unique<MapSeams>()) {}

Hud::~Hud() = default;

}  // namespace corvanth
