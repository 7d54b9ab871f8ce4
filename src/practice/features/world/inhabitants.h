#pragma once

#include <string>

#include "practice/features/world/world.h"

namespace corvanth::practice {

// Another player, whose name and looks follow from its number: a mix of every look the game draws.
RoleVo MakeBot(int number);

// Fills each scene with its table's monsters and a few bots, and lets them wander.
class Inhabitants : public Feature {
 public:
  explicit Inhabitants(Server& server);

  void OnTick(double elapsed) override;

  // At full health. Null for an id that the monster table lacks.
  WorldObject* SpawnMonster(Place& place, int monster_id, TilePos tile);
  // Another player, whose name and looks follow from its number.
  WorldObject& SpawnBot(Place& place, TilePos tile);
  // An arena's rival: bot `number` under the rival's name, wandering a little about the tile.
  WorldObject& SpawnRival(Place& place, int number, const std::string& name, TilePos tile);
  // A bot on the player's side, standing still until its run moves it.
  WorldObject& SpawnCompanion(Place& place, TilePos tile, const Player& player);

 private:
  void Populate(Place& place);
  void Wander(Place& place, WorldObject& object);
  void StartLeap(Place& place, WorldObject& object);
  void StepLeap(Place& place, WorldObject& object);
  TilePos RandomTileNear(TilePos tile, int range);

  int bots_made_ = 0;
};

}  // namespace corvanth::practice
