#pragma once

#include <map>
#include <memory>
#include <optional>

#include "base/signal.h"
#include "practice/feature.h"
#include "practice/features/world/place.h"
#include "protocol/scene.h"

namespace corvanth::practice {

// The scenes, who is in which, and how they get about. A shared scene lasts as long as the server
// and stands still while empty; a private copy goes with its last player.
class World : public Feature {
 public:
  static constexpr int kFirstScene = 101;

  explicit World(Server& server);

  void OnEnter(Player& player) override;
  void OnLeave(Player& player) override;
  void OnTick(double elapsed) override;

  // Every player is somewhere, from this feature's OnEnter to its OnLeave.
  static Place& PlaceOf(Player& player);
  static WorldObject& ObjectOf(Player& player);
  // Those with a player in them.
  std::vector<Place*> LivePlaces() const;
  // Null when no such copy exists now.
  Place* FindPlace(int scene_id, int key) const;

  // To the free tile nearest to `tile`, or to the scene's entry point. False for an unknown scene.
  bool Teleport(Player& player, int scene_id, std::optional<TilePos> tile = {}, int key = 0);
  int NewSceneKey() { return ++last_key_; }
  // To where the player last stood in the open world.
  void ReturnToOpenWorld(Player& player);
  // The same, as the step that puts a player out of a timed run.
  std::function<void(Player&)> PutOut() {
    return [this](Player& player) { ReturnToOpenWorld(player); };
  }

  // Whether the tile is within reach of one of the open-world scene's doors.
  bool IsAtADoor(int scene_id, TilePos tile);

  // Whether the role could stand on `tile` now, as far as the server knows where it was and how
  // fast it goes. A claim that fails is not taken: the client is put back with Correct.
  bool CouldStand(Player& player, TilePos tile);
  static void Correct(Player& player);

  // Adds an object at a free tile near `tile`, and shows it to the players there.
  WorldObject& Spawn(Place& place, WorldObject::Record record, TilePos tile);
  // Shows it to the others afresh, after its record has changed.
  void Announce(Place& place, WorldObject& object);

  Signal<Place&> place_opened;
  // The player has been put into a scene, on entering the game too.
  Signal<Player&> arrived;
  // The player has set off on a walk, or has been put somewhere else.
  Signal<Player&> moved;
  // The player is about to be taken out of the place: what he is told now reaches him before he
  // arrives elsewhere.
  Signal<Player&, Place&> parting;

 private:
  Place* Open(int scene_id, int key);
  void Join(Player& player, Place& place, TilePos tile);
  void Part(Player& player);
  void Remember(Player& player);
  void Show(WorldObject& object, Player& viewer);

  void OnMove(Player& player, const CSObjMove& move);
  void OnTransport(Player& player, const CSTransportReq& request);
  std::optional<MapMoveVo> MoveRecordOf(int obj_id, WorldObject& object);
  void SendMoveRecords(Player& player);

  std::map<std::pair<int, int>, std::unique_ptr<Place>> places_;
  int last_key_ = 0;
};

}  // namespace corvanth::practice
