#pragma once

#include <map>
#include <optional>
#include <variant>

#include "engine/map/tile_map.h"
#include "framework/tables/scene_config.h"
#include "practice/core/session.h"
#include "protocol/role_vo.h"
#include "protocol/scene_vo.h"

namespace corvanth::practice {

// Something in a scene. Its record's speed is in the server's unit.
struct WorldObject {
  // A player's record stays with Roles; a role record here is a bot's.
  using Record = std::variant<std::monostate, RoleVo, MonsterVo, GatherVo, FallItemVo, EventVo>;

  int obj_id = 0;
  Record record;
  Player* player = nullptr;  // Good for as long as the object is: it goes when the player leaves.

  // In tiles, whose centres lie at .5, and tiles a second.
  Vec2 position;
  Vec2 goal;
  double speed = 0;

  TilePos home;
  int wander_range = 0;  // 0 keeps it still, as a fight would want.
  // A bot that fights beside this player's role, on its side; 0 for none.
  int64_t companion_of = 0;
  double next_wander_time = 0;

  Scratch notes;  // What other features keep about it.

  template <typename Vo>
  Vo* As() {
    return std::get_if<Vo>(&record);
  }
  TilePos Tile() const;
  bool IsMoving() const { return position != goal; }
};

// One copy of a scene. Every player in it sees all of it.
class Place {
 public:
  Place(SceneConfig config, int key, TileMap map);

  const SceneConfig& Config() const { return config_; }
  int SceneId() const { return config_.id; }
  // 0 for the copy that everyone shares.
  int Key() const { return key_; }
  TileMap& Map() { return map_; }

  std::map<int, WorldObject>& Objects() { return objects_; }
  WorldObject* Find(int obj_id);
  std::vector<Player*> Players() const;
  void Broadcast(MessageRef message, const Player* except = nullptr) const;

  // The walkable tile that is nearest to this one.
  TilePos FreeTileNear(TilePos tile) const;
  bool IsStraightWalk(TilePos from, TilePos to) const;

  // These three tell the players.
  void Walk(WorldObject& object, TilePos to);
  void Stop(WorldObject& object) { Walk(object, object.Tile()); }
  void Remove(int obj_id);

  // Gives the object an id and a position, and tells nobody: see World::Spawn.
  WorldObject& Add(WorldObject object, TilePos tile);
  void Advance(double seconds);

 private:
  SceneConfig config_;
  int key_;
  TileMap map_;
  std::map<int, WorldObject> objects_;
  int last_obj_id_ = 0;
};

Vec2 CenterOf(TilePos tile);

}  // namespace corvanth::practice
