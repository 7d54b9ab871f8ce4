#include "features/hud/hud.h"

#include "features/hud/combat/combat_hud_seams.h"
#include "features/hud/map/map_seams.h"
#include "world/scene/hud_link.h"

namespace corvanth {

Hud::Hud()
    : link_(std::make_unique<HudLink>()),
      map_(std::make_unique<MapSeams>()),
      combat_(std::make_unique<CombatHudSeams>()) {}

Hud::~Hud() = default;

}  // namespace corvanth
