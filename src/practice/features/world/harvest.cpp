/*
 * Gathers and drops are world objects that players take by request. Gathering takes time: a
 * request starts a timer in the player's temporary state, moving cancels it, and the tick finishes
 * it, gives the yield and books a regrowth. A drop is taken at once, first by its owner alone and
 * later by anybody, until the tick fades it. In both cases the item goes into the bag before the
 * object leaves the place, so a failed gift leaves it on the ground.
 */
#include "practice/features/world/harvest.h"

#include "framework/tables/impguard_table.h"
#include "practice/features/inventory/bag.h"

namespace corvanth::practice {
namespace {

constexpr int kReach = 8;  // Tiles.
constexpr int kGatherMilliseconds = 1500;
constexpr double kRegrowSeconds = 8;
constexpr int64_t kOwnedSeconds = 30;
constexpr int64_t kDropSeconds = 120;
constexpr int kScatter = 2;

// A herb of the fields yields the item whose id is this much above its own, if there is one.
// Other gathers yield nothing here: that sum would turn a flower into a paid gift box.
constexpr int kYieldOffset = 28000;
constexpr int kFirstHerb = 300;
constexpr int kLastHerb = 399;

// What a player is gathering now; no object id means nothing, and the end time then has no
// meaning.
struct Gathering {
  std::optional<int> gather_obj_id;
  double end_time = 0;
};

bool IsInReach(Player& player, const WorldObject& object) {
  // Squares are compared, so no root is needed: 5 and 6 tiles away give 61, within 64, while 6 and
  // 6 give 72 and are out of reach.
  return DistanceSquared(World::ObjectOf(player).Tile(), object.Tile()) <= kReach * kReach;
}

// An imp of a kind that picks fetches drops for its role, wherever it finds them in the scene.
bool HasFetchingImp(Player& player, double now) {
  const ImpGuardInfo& imp = player.State<BagState>().imp;
  const ImpRow* row = FindBy(Table<ImpGuardTable>()->imp, &ImpRow::imp_type, imp.used_imp_type);
  const int64_t ends = imp.item_wrapper.invalid_time;
  // An end time of 0 means that the imp does not expire.
  return row && row->is_auto_pick && (ends == 0 || static_cast<double>(ends) > now);
}

}  // namespace

Harvest::Harvest(Server& server) : Feature(server) {
  On(&Harvest::OnStartGather);
  On(&Harvest::OnPickItem);
  scope_ += Use<World>().moved.Connect(StopGathering);
  scope_ += Use<World>().place_opened.Connect([this](Place& place) {
    for (const ScenePlacement& gather : place.Config().gathers)
      SpawnGather(place, gather.id, gather.Tile());
  });
  // "addgather:195"
  OnGm("addgather", [this](Player& player, const GmArguments& words) {
    const TilePos here = World::ObjectOf(player).Tile();
    SpawnGather(World::PlaceOf(player), words.Int(0), {here.x + kScatter, here.y});
  });
  // "dropitem:28301 3"
  OnGm("dropitem", [this](Player& player, const GmArguments& words) {
    if (!Use<Bag>().FindItem(words.Int(0))) return player.Refuse("There is no such item.");
    Drop(World::PlaceOf(player), World::ObjectOf(player).Tile(), words.Int(0),
         std::max(1, words.Int(1)), &player);
  });
}

WorldObject& Harvest::SpawnGather(Place& place, int gather_id, TilePos tile, bool regrows) {
  GatherVo vo;
  vo.gather_id = gather_id;
  dressing.Emit(vo);
  WorldObject& gather = Use<World>().Spawn(place, vo, tile);
  // The object id exists only after the spawn, so the mark is made here; FinishGathering takes it
  // away again.
  if (!regrows) once_only_.insert(gather.obj_id);
  return gather;
}

WorldObject& Harvest::Drop(Place& place, TilePos from, int item_id, int count, const Player* owner,
                           int monster_id) {
  FallItemVo vo;
  vo.item_id = item_id;
  vo.item_num = count;
  vo.monster_id = monster_id;
  vo.obj_pos_x = from.x;
  vo.obj_pos_y = from.y;
  // OnPickItem reads a negative owner as nobody's, so such a drop is free to all from the start.
  vo.owner_role_id = owner ? owner->role.role_id : -1;
  vo.drop_time = FloorToInt64(server_.Now());
  // A drop made at second 100 is its owner's up to and including 130, and FadeDrops removes it
  // from 220 on.
  vo.lose_owner_time = vo.drop_time + kOwnedSeconds;
  Random& random = server_.Rng();
  return Use<World>().Spawn(
      place, vo,
      {from.x + random.Int(-kScatter, kScatter), from.y + random.Int(-kScatter, kScatter)});
}

void Harvest::OnStartGather(Player& player, const CSStartGatherReq& request) {
  Gathering& gathering = player.Temporary<Gathering>();
  WorldObject* gather = World::PlaceOf(player).Find(request.gather_obj_id);
  // Asking again for the gather already in hand is ignored, so repeated requests do not restart
  // the timer.
  if (!gather || !gather->As<GatherVo>() || gathering.gather_obj_id == gather->obj_id) return;
  if (!IsInReach(player, *gather)) return player.Refuse("That is too far away.");
  // Turning to another gather first ends the old one for the client; the record is then filled
  // anew.
  StopGathering(player);
  gathering = {gather->obj_id, server_.Now() + kGatherMilliseconds / 1000.0};
  player.Send(SCStartGather{.role_obj_id = World::ObjectOf(player).obj_id,
                            .gather_obj_id = gather->obj_id});
  player.Send(SCStartGatherTimer{.gather_time = kGatherMilliseconds});
}

void Harvest::StopGathering(Player& player) {
  // The record is cleared in the same step that reads it, and the client hears of a stop only if
  // something was being gathered. That lets every move call this.
  if (!std::exchange(player.Temporary<Gathering>(), {}).gather_obj_id) return;
  player.Send(SCStopGather{.role_obj_id = World::ObjectOf(player).obj_id});
}

void Harvest::FinishGathering(Player& player, int gather_obj_id) {
  // Gathering ends whatever follows, so a failure below does not try again on the next tick.
  StopGathering(player);
  Place& place = World::PlaceOf(player);
  WorldObject* gather = place.Find(gather_obj_id);
  if (!gather || !gather->As<GatherVo>()) return;  // Somebody was quicker.
  const int gather_id = gather->As<GatherVo>()->gather_id;
  const int item_id = kYieldOffset + gather_id;
  const bool is_herb = gather_id >= kFirstHerb && gather_id <= kLastHerb;
  // Only a failed gift returns here and leaves the herb standing. Herb 301 gives item 28301; a
  // herb without such an item, or another gather, is still taken but gives nothing.
  if (is_herb && Use<Bag>().FindItem(item_id) && !Use<Bag>().Give(player, item_id, 1)) return;
  // Erasing tells whether the gather was marked as growing once, and drops the mark along with it.
  // The regrowth copies what it needs before the object is removed.
  if (!once_only_.erase(gather_obj_id)) {
    regrowths_.push_back(
        {place.SceneId(), place.Key(), gather_id, gather->home, server_.Now() + kRegrowSeconds});
  }
  place.Remove(gather_obj_id);
  gathered.Emit(player, gather_id);
}

void Harvest::OnPickItem(Player& player, const CSPickItem& request) {
  Place& place = World::PlaceOf(player);
  for (const int obj_id : request.item_objid_list) {
    WorldObject* object = place.Find(obj_id);
    const FallItemVo* drop = object ? object->As<FallItemVo>() : nullptr;
    // The imp lifts only the limit of distance; the owner's claim below still holds.
    if (!drop || !(IsInReach(player, *object) || HasFetchingImp(player, server_.Now()))) continue;
    const bool is_anothers = drop->owner_role_id >= 0 && drop->owner_role_id != player.role.role_id;
    // A refusal or a failed gift ends the whole request, and what was picked earlier in the list
    // stays picked.
    if (is_anothers && server_.Now() <= drop->lose_owner_time)
      return player.Refuse("That belongs to somebody else.");
    if (!Use<Bag>().Give(player, drop->item_id, drop->item_num, PUT_REASON_TYPE::PUT_REASON_PICK))
      return;
    place.Remove(obj_id);
  }
}

void Harvest::FadeDrops(Place& place) const {
  // Ids are collected first, because removing an object while walking over the place's objects
  // would disturb the loop.
  std::vector<int> faded;
  for (auto& [obj_id, object] : place.Objects()) {
    const FallItemVo* drop = object.As<FallItemVo>();
    if (drop && server_.Now() >= drop->drop_time + kDropSeconds) faded.push_back(obj_id);
  }
  for (const int obj_id : faded) place.Remove(obj_id);
}

void Harvest::OnTick(double) {
  for (Player* player : server_.Players()) {
    const Gathering gathering = player->Temporary<Gathering>();
    if (gathering.gather_obj_id && server_.Now() >= gathering.end_time)
      FinishGathering(*player, *gathering.gather_obj_id);
  }
  std::erase_if(regrowths_, [this](const Regrowth& regrowth) {
    if (server_.Now() < regrowth.time) return false;
    // The place is looked up by scene and key because it may have closed meanwhile; the regrowth
    // is then dropped without a spawn.
    Place* place = Use<World>().FindPlace(regrowth.scene_id, regrowth.key);
    if (place) SpawnGather(*place, regrowth.gather_id, regrowth.tile);
    return true;
  });
  for (Place* place : Use<World>().LivePlaces()) FadeDrops(*place);
}

REGISTER_FEATURE(Harvest);

}  // namespace corvanth::practice
