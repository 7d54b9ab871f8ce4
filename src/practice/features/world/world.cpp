/*
 * Opens scene copies on demand, puts players into them and keeps the server's idea of where each
 * one stands. Entering the game, doors and the toscene command all end in Teleport, which either
 * shifts the player within his place or runs Part and then Join. Join sets the player's
 * Whereabouts and Part clears it, and PlaceOf and ObjectOf work only in between. Walks come from
 * the client, are checked against the server's own position and passed on to the place. Each tick
 * drops empty private copies, advances the places with players in them and notes where those
 * players are.
 */
#include "practice/features/world/world.h"

#include <algorithm>

#include "base/log.h"
#include "practice/features/character/roles.h"
#include "practice/features/login/login.h"
#include "protocol/actor.h"
#include "protocol/copy_fields.h"
#include "protocol/scene_view.h"

namespace corvanth::practice {
namespace {

// A record's move_speed divided by this gives tiles a second: 250 becomes 2.5.
constexpr double kSpeedUnitsPerTile = 100;
constexpr int kDoorReach = 10;  // Tiles. The server's idea of where a player is lags a little.
constexpr double kLongestMove = 1000;
// What the wire and the two clocks may put between where the client says it stands and where the
// server has it walk.
constexpr double kLagSeconds = 1;
constexpr double kSlackTiles = 3;

// Where the role last stood in the open world.
struct WorldState {
  static constexpr std::string_view kSaveName = "world";
  int scene_id = World::kFirstScene;
  // Empty until the role has stood in an open-world scene; the entry point serves until then.
  std::optional<TilePos> tile;
  FIELDS(scene_id, tile)
};

// Null while the player is in no place. The pointer stays good because a place is dropped only
// when no player's object is in it.
struct Whereabouts {
  Place* place = nullptr;
  int obj_id = 0;
};

// A table that gives no entry point has (0, 0) there.
TilePos EntryOf(Place& place) {
  const TilePos middle{place.Map().getLogicWidth() / 2, place.Map().getLogicHeight() / 2};
  return place.Config().entry_point == TilePos{} ? middle : place.Config().entry_point;
}

// The message that brings an object into view, with its place and its move of this moment.
template <typename Announcement, typename Vo>
Announcement Describe(const WorldObject& object, const Vo& vo) {
  auto message = WithFieldsOf<Announcement>(vo);
  message.obj_id = object.obj_id;
  message.pos_x = object.Tile().x;
  message.pos_y = object.Tile().y;
  if constexpr (requires { message.distance; }) {
    // The message gives the position as a tile, so the way starts at that tile's centre. An object
    // may rest off centre, say at (4.8, 3.5), and without the IsMoving check it would be shown
    // walking 0.3 tiles.
    const Vec2 way = object.goal - CenterOf(object.Tile());
    message.dir = way.Angle();
    message.distance = object.IsMoving() ? way.Length() : 0;
  }
  return message;
}

// The spirit's looks go by other names in the message than in the record.
SCVisibleObjEnterRole DescribeRole(const WorldObject& object, const RoleVo& role) {
  auto message = Describe<SCVisibleObjEnterRole>(object, role);
  message.jingling_use_imageid = role.use_jingling_imageid;
  message.jingling_phantom_img = role.use_jingling_special_img;
  message.jingling_halo_img = role.use_jingling_halo_img;
  return message;
}

}  // namespace

World::World(Server& server) : Feature(server) {
  scope_ += Use<Login>().scene_of.Provide(
      [this](Role& role) { return StateOf<WorldState>(role, server_).scene_id; });
  On(&World::OnMove);
  On(&World::OnTransport);
  On<CSGetAllObjMoveInfoReq>([this](Player& player) { SendMoveRecords(player); });
  On<CSJumpProcessChange>([](Player&) {});  // Onlookers work out the arc for themselves.
  On<CSSetMoveMode>([](Player& player, const CSSetMoveMode& request) {
    PlaceOf(player).Broadcast(SCObjMoveMode{.obj_id = ObjectOf(player).obj_id,
                                            .move_mode = request.move_mode,
                                            .move_mode_param = request.move_mode_param});
  });
  // "toscene:102" or "toscene:102 74 50"
  OnGm("toscene", [this](Player& player, const GmArguments& words) {
    // Without a second word the tile stays empty and the player lands at the entry point.
    const auto tile =
        words.Word(1).empty() ? std::nullopt : std::optional(TilePos{words.Int(1), words.Int(2)});
    if (!Teleport(player, words.Int(0), tile)) player.Refuse("There is no such scene.");
  });
}

Place& World::PlaceOf(Player& player) { return *player.Temporary<Whereabouts>().place; }

// Throws if the place no longer holds the player's object, so nothing but Part should remove it.
WorldObject& World::ObjectOf(Player& player) {
  return PlaceOf(player).Objects().at(player.Temporary<Whereabouts>().obj_id);
}

std::vector<Place*> World::LivePlaces() const {
  std::vector<Place*> live;
  for (const auto& [key, place] : places_) {
    if (!place->Players().empty()) live.push_back(place.get());
  }
  return live;
}

Place* World::FindPlace(int scene_id, int key) const {
  const auto* place = Find(places_, std::pair{scene_id, key});
  return place ? place->get() : nullptr;
}

Place* World::Open(int scene_id, int key) {
  if (Place* place = FindPlace(scene_id, key)) return place;
  // Everything that can fail comes before places_ is touched, so a scene that cannot be read
  // leaves no null entry for the other methods to trip over.
  if (!Table<SceneListTable>().rows.contains(scene_id)) return nullptr;
  Result<SceneConfig> config = ReadSceneConfig(server_.Content(), scene_id);
  Result<TileMap> map = TileMap::Load(server_.Content(), Format("config/map/%d.xml", scene_id));
  if (!config || !map) {
    ErrorLog("[World] scene %d cannot be read", scene_id);
    return nullptr;
  }
  auto& place = places_[{scene_id, key}];
  place = std::make_unique<Place>(std::move(*config), key, std::move(*map));
  // Emitted once the copy is stored, so that listeners can already spawn into it. It comes once
  // for each copy opened, private ones included.
  place_opened.Emit(*place);
  return place.get();
}

void World::OnEnter(Player& player) { ReturnToOpenWorld(player); }

void World::OnLeave(Player& player) { Part(player); }

void World::ReturnToOpenWorld(Player& player) {
  // In a dungeon this is still the spot where the player left the open world, since Remember saves
  // no other kind of scene. The copy's key is not saved, so the way back leads to the shared copy.
  const WorldState saved = player.State<WorldState>();
  if (!Teleport(player, saved.scene_id, saved.tile)) Teleport(player, kFirstScene);
}

bool World::Teleport(Player& player, int scene_id, std::optional<TilePos> tile, int key) {
  Place* place = Open(scene_id, key);
  // Nothing has changed yet, so a failed teleport leaves the player where he was.
  if (!place) return false;
  const TilePos to = place->FreeTileNear(tile.value_or(EntryOf(*place)));
  // Compares copies, not scene ids: another line of the same scene is another place and takes the
  // full Part and Join. Within one place neither parting nor arrived is emitted, only moved.
  if (place == player.Temporary<Whereabouts>().place) {
    WorldObject& object = ObjectOf(player);
    object.position = object.goal = CenterOf(to);
    player.Send(SCResetPost{.pos_x = to.x, .pos_y = to.y});
    Announce(*place, object);
    Remember(player);
    moved.Emit(player);
  } else {
    Part(player);
    Join(player, *place, to);
  }
  return true;
}

// The order matters. Whereabouts must be set before Remember, which looks the object up through
// it, and the role's record must hold the new id, scene and tile before SCEnterScene is built from
// it. The client hears of the scene first, then of what is in it, and listeners to arrived run
// last.
void World::Join(Player& player, Place& place, TilePos tile) {
  WorldObject& object = place.Add({}, tile);
  object.player = &player;
  player.Temporary<Whereabouts>() = {&place, object.obj_id};
  RoleVo& vo = Use<Roles>().Vo(player);
  vo.obj_id = object.obj_id;
  vo.scene_id = place.SceneId();
  vo.scene_key = place.Key();
  Remember(player);

  player.Send(WithFieldsOf<SCEnterScene>(vo));
  for (auto& [obj_id, other] : place.Objects()) Show(other, player);
  Announce(place, object);
  arrived.Emit(player);
}

void World::Part(Player& player) {
  Place* place = player.Temporary<Whereabouts>().place;
  // On entering the game there is no place to leave yet.
  if (!place) return;
  // Both signals go out while PlaceOf and ObjectOf still answer for the old place; after the
  // exchange below they must not be called until Join.
  parting.Emit(player, *place);
  moved.Emit(player);
  Remember(player);
  place->Remove(std::exchange(player.Temporary<Whereabouts>(), {}).obj_id);
}

void World::Remember(Player& player) {
  const TilePos tile = ObjectOf(player).Tile();
  RoleVo& vo = Use<Roles>().Vo(player);
  vo.pos_x = tile.x;
  vo.pos_y = tile.y;
  const Place& place = PlaceOf(player);
  // Dungeons and other special scenes update the role's record but not the saved spot.
  if (place.Config().scene_type != SceneType::Common) return;
  player.State<WorldState>() = {.scene_id = place.SceneId(), .tile = tile};
}

void World::OnTick(double elapsed) {
  std::erase_if(places_, [](const auto& entry) {
    return entry.second->Key() != 0 && entry.second->Players().empty();
  });
  for (Place* place : LivePlaces()) {
    place->Advance(elapsed);
    for (Player* player : place->Players()) Remember(*player);
  }
}

// The record and speed are filled in before Announce, as Show sends nothing for an object without
// a record. Only monsters and bots get their speed here; for other kinds it stays 0 until the
// caller sets it. The object's home is the free tile that was found, not the one asked for.
WorldObject& World::Spawn(Place& place, WorldObject::Record record, TilePos tile) {
  WorldObject& object = place.Add({}, place.FreeTileNear(tile));
  object.record = std::move(record);
  if (const auto* monster = object.As<MonsterVo>())
    object.speed = monster->move_speed / kSpeedUnitsPerTile;
  if (const auto* bot = object.As<RoleVo>()) object.speed = bot->move_speed / kSpeedUnitsPerTile;
  Announce(place, object);
  return object;
}

void World::Announce(Place& place, WorldObject& object) {
  for (Player* viewer : place.Players()) Show(object, *viewer);
}

void World::Show(WorldObject& object, Player& viewer) {
  if (object.player == &viewer) return;
  // A player's object holds no record, so his looks come from Roles; a bot's come from the object
  // itself.
  if (const RoleVo* role = object.player ? &Use<Roles>().Vo(*object.player) : object.As<RoleVo>()) {
    viewer.Send(DescribeRole(object, *role));
  } else if (const auto* monster = object.As<MonsterVo>()) {
    viewer.Send(Describe<SCVisibleObjEnterMonster>(object, *monster));
  } else if (const auto* gather = object.As<GatherVo>()) {
    viewer.Send(Describe<SCVisibleObjEnterGather>(object, *gather));
  } else if (const auto* drop = object.As<FallItemVo>()) {
    viewer.Send(Describe<SCVisibleObjEnterFalling>(object, *drop));
  } else if (const auto* figure = object.As<EventVo>()) {
    viewer.Send(Describe<SCVisibleObjEnterWorldEventObj>(object, *figure));
  }
}

bool World::CouldStand(Player& player, TilePos tile) {
  const double speed = Use<Roles>().Vo(player).move_speed / kSpeedUnitsPerTile;
  // With a move_speed of 900 the role goes 9 tiles a second, so the reach is 3 + 9 * 1 = 12 tiles.
  // A negative speed counts as 0 and leaves the 3 tiles of slack.
  const double reach = kSlackTiles + std::max(0.0, speed) * kLagSeconds;
  return Distance(ObjectOf(player).position, CenterOf(tile)) <= reach;
}

void World::Correct(Player& player) {
  // Only the client is told; the server's position and goal stay as they are.
  const TilePos known = ObjectOf(player).Tile();
  player.Send(SCResetPost{.pos_x = known.x, .pos_y = known.y});
}

// The client leads, so its word on where it is stands, if it could have walked there.
void World::OnMove(Player& player, const CSObjMove& move) {
  Place& place = PlaceOf(player);
  const TileMap& map = place.Map();
  // A tile outside the map is dropped without an answer, while one that is merely too far off gets
  // a correction.
  if (move.pos_x < 0 || move.pos_y < 0 || move.pos_x >= map.getLogicWidth() ||
      move.pos_y >= map.getLogicHeight())
    return;
  if (!CouldStand(player, {move.pos_x, move.pos_y})) return Correct(player);
  WorldObject& object = ObjectOf(player);
  const double distance = std::clamp(move.distance, 0.0, kLongestMove);
  object.position = CenterOf({move.pos_x, move.pos_y});
  object.goal = object.position + Vec2::FromAngle(move.dir) * distance;
  // Read afresh with each move, so a change of move_speed reaches the server's walk with the next
  // one.
  object.speed = Use<Roles>().Vo(player).move_speed / kSpeedUnitsPerTile;

  auto echo = WithFieldsOf<SCObjMove>(move);
  echo.obj_id = object.obj_id;
  // The mover gets the echo as well, since no one is excepted.
  place.Broadcast(echo);
  // Stopping, turning or shifting by less than a tile does not count as setting off.
  if (distance >= 1) moved.Emit(player);
}

void World::OnTransport(Player& player, const CSTransportReq& request) {
  const SceneConfig& from = PlaceOf(player).Config();
  const SceneDoor* door = FindBy(from.doors, &SceneDoor::id, request.transport_index);
  if (!door || !door->to_scene_id) return;
  // Compared as squares: a door 6 tiles across and 8 down gives 36 + 64 = 100, which is just
  // within reach.
  if (DistanceSquared(door->Tile(), ObjectOf(player).Tile()) > kDoorReach * kDoorReach) return;
  if (player.role.level < door->level)
    return player.Refuse(Format("This way opens at level %d.", door->level));
  // Doors lead to the shared copy, whichever line the player comes from.
  const Place* to = Open(*door->to_scene_id, 0);
  if (!to) return;

  // The door that leads back is preferred, then the entrance table's choice; with neither, the
  // player lands at the entry point.
  const SceneDoor* arrival = FindBy(to->Config().doors, &SceneDoor::to_scene_id, from.id);
  if (!arrival) arrival = Table<EntranceTable>().ArrivalDoor(from.id, to->Config());
  Teleport(player, to->SceneId(), arrival ? std::optional(arrival->Tile()) : std::nullopt);
}

bool World::IsAtADoor(int scene_id, TilePos tile) {
  // This may load the scene and emit place_opened. A scene that cannot be opened has no doors, so
  // the answer is false.
  const Place* place = Open(scene_id, 0);
  return place && std::ranges::any_of(place->Config().doors, [&](const SceneDoor& door) {
           return DistanceSquared(door.Tile(), tile) <= kDoorReach * kDoorReach;
         });
}

// The move records list every living monster and every role of the place, the asker's own too.
std::optional<MapMoveVo> World::MoveRecordOf(int obj_id, WorldObject& object) {
  // Unlike Describe, this starts from the exact position: at (3.2, 4.5) with the goal at (6.2,
  // 4.5), 3 tiles remain.
  const Vec2 way = object.goal - object.position;
  MapMoveVo record{.obj_id = obj_id,
                   .pos_x = object.position.x,
                   .pos_y = object.position.y,
                   .dir = way.Angle(),
                   .distance = way.Length()};
  if (const MonsterVo* monster = object.As<MonsterVo>()) {
    if (monster->hp <= 0) return std::nullopt;
    record.obj_type = SceneObjType::Monster;
    record.type_special_id = monster->monster_id;
    record.move_speed = monster->move_speed;
  } else if (const RoleVo* role =
                 object.player ? &Use<Roles>().Vo(*object.player) : object.As<RoleVo>()) {
    record.obj_type = SceneObjType::Role;
    record.move_speed = role->move_speed;
  } else {
    // Gatherables, drops and event figures have no move record.
    return std::nullopt;
  }
  return record;
}

void World::SendMoveRecords(Player& player) {
  SCAllObjMoveInfo info;
  for (auto& [obj_id, object] : PlaceOf(player).Objects()) {
    if (auto record = MoveRecordOf(obj_id, object)) info.obj_move_info_list.push_back(*record);
  }
  player.Send(info);
}

REGISTER_FEATURE(World);

}  // namespace corvanth::practice
