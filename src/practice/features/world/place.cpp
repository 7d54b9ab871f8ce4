/*
 * Keeps the objects of one scene copy in a map by id, moves them in straight lines and tells the
 * players there. Players have no list of their own: they are found through the objects that point
 * to them. Walk only sets a goal and announces it, and Advance then carries the object there
 * without a message.
 */
#include "practice/features/world/place.h"

#include "base/maths.h"
#include "protocol/scene.h"
#include "protocol/scene_view.h"

namespace corvanth::practice {
namespace {

constexpr int kMaxObjId = 65535;

TilePos TileAt(Vec2 point) { return {FloorToInt(point.x), FloorToInt(point.y)}; }

}  // namespace

Vec2 CenterOf(TilePos tile) { return {tile.x + 0.5, tile.y + 0.5}; }

TilePos WorldObject::Tile() const { return TileAt(position); }

Place::Place(SceneConfig config, int key, TileMap map)
    : config_(std::move(config)), key_(key), map_(std::move(map)) {}

WorldObject* Place::Find(int obj_id) { return corvanth::Find(objects_, obj_id); }

std::vector<Player*> Place::Players() const {
  std::vector<Player*> players;
  for (const auto& [obj_id, object] : objects_) {
    if (object.player) players.push_back(object.player);
  }
  return players;
}

void Place::Broadcast(MessageRef message, const Player* except) const {
  for (Player* player : Players()) {
    if (player != except) player->Send(message);
  }
}

// Searches square rings outward from the tile, once that is clamped into the map, trying straight
// steps before corners. If no tile is walkable, the clamped one comes back all the same.
TilePos Place::FreeTileNear(TilePos tile) const {
  const int width = map_.getLogicWidth();
  const int height = map_.getLogicHeight();
  const TilePos inside{std::clamp(tile.x, 0, width - 1), std::clamp(tile.y, 0, height - 1)};
  for (int ring = 0; ring < std::max(width, height); ++ring) {
    for (int along = 0; along <= 2 * ring; ++along) {
      const int offset = along % 2 == 0 ? along / 2 : -(along + 1) / 2;  // 0, -1, 1, -2 ...
      for (const TilePos step :
           {TilePos{ring, offset}, {-ring, offset}, {offset, ring}, {offset, -ring}}) {
        const TilePos candidate{inside.x + step.x, inside.y + step.y};
        if (map_.IsWalkable(candidate)) return candidate;
      }
    }
  }
  return inside;
}

bool Place::IsStraightWalk(TilePos from, TilePos to) const {
  constexpr int kLooksPerTile = 3;
  // The start is not looked at, the end is. From (2, 2) to (5, 2) is 3 tiles, so 9 looks; from a
  // tile to itself there are none, and the answer is true.
  const int looks = CeilToInt(Distance(CenterOf(from), CenterOf(to)) * kLooksPerTile);
  for (int look = 1; look <= looks; ++look) {
    if (!map_.IsWalkable(TileAt(Lerp(CenterOf(from), CenterOf(to), Ratio(look, looks)))))
      return false;
  }
  return true;
}

WorldObject& Place::Add(WorldObject object, TilePos tile) {
  do {
    // Ids run from 1 to 65535, then from 1 again, stepping over those still in use.
    last_obj_id_ = last_obj_id_ % kMaxObjId + 1;
  } while (objects_.contains(last_obj_id_));
  object.obj_id = last_obj_id_;
  object.home = tile;
  object.position = object.goal = CenterOf(tile);
  return objects_[last_obj_id_] = std::move(object);
}

void Place::Remove(int obj_id) {
  if (objects_.erase(obj_id) > 0) Broadcast(SCVisibleObjLeave{.obj_id = obj_id});
}

void Place::Walk(WorldObject& object, TilePos to) {
  const TilePos from = object.Tile();
  object.goal = CenterOf(to);
  // The message names a tile, not the exact position, so the way is measured from that tile's
  // centre.
  const Vec2 way = object.goal - CenterOf(from);
  Broadcast(SCObjMove{.obj_id = object.obj_id,
                      .pos_x = from.x,
                      .pos_y = from.y,
                      .dir = way.Angle(),
                      .distance = way.Length()});
}

void Place::Advance(double seconds) {
  for (auto& [obj_id, object] : objects_) {
    if (!object.IsMoving()) continue;
    const Vec2 way = object.goal - object.position;
    const double step = object.speed * seconds;
    // The last step lands exactly on the goal, as IsMoving compares for equality: with a step of
    // 0.2 and 0.15 to go, the goal itself is taken.
    object.position =
        way.Length() <= step ? object.goal : object.position + way.Normalized() * step;
  }
}

}  // namespace corvanth::practice
