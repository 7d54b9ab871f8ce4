#pragma once

#include <functional>
#include <optional>

#include "base/geometry.h"
#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

// An NPC that no scene table places.
struct WanderingNpc {
  int scene_id = 0;
  TilePos tile;
  int npc_id = 0;
};

// What features put into the places of a scene: doors, visitors and backdrops. The scene owns it.
struct PlaceSeams : Singleton<PlaceSeams> {
  // What stepping into a door does, by the door's type. Other types transport to their scene.
  Registry<int, std::function<void(int door_id)>> door_actions{"door_actions"};
  Seam<std::optional<WanderingNpc>()> mysterious_merchant{"mysterious_merchant"};
  // In a dungeon whose backdrop changes with the days, the day.
  Seam<std::optional<int>()> dungeon_day{"dungeon_day"};
};

}  // namespace corvanth
