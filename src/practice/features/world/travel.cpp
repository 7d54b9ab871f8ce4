#include "practice/features/arenas/cross_server.h"
#include "practice/features/character/roles.h"
#include "practice/features/commerce/shop.h"
#include "practice/features/commerce/vip_rights.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/world.h"
#include "protocol/map.h"
#include "protocol/scene_exit.h"
#include "protocol/task.h"

namespace corvanth::practice {
namespace {

using COMMON_CONSTS::FLY_PROP_ID;

constexpr int kLines = 3;
// The keys of a scene's further lines are negative, clear of those that dungeons are given.
int KeyOfLine(int line) { return 1 - line; }
int LineOfKey(int key) { return 1 - key; }

// The ways of getting about other than walking: the flying shoe, lines, and leaving a dungeon.
class Travel : public Feature {
 public:
  explicit Travel(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit({{27582, 60, 1}});
    On(&Travel::OnFly);
    On(&Travel::OnSwitchLine);
    On<CSSceneLineInfoReq>(SendLines);
    // On the cross server leaving is going home, which the hop does.
    On<CSLeaveFB>([this](Player& player) {
      if (!IsInOpenWorld(player) && !Use<CrossServer>().IsAbroad(player)) {
        Use<World>().ReturnToOpenWorld(player);
      }
    });
  }

 private:
  static bool IsInOpenWorld(Player& player) {
    return World::PlaceOf(player).Config().scene_type == SceneType::Common;
  }

  static void SendLines(Player& player) {
    SCSceneLineInfoAck lines;
    if (IsInOpenWorld(player)) lines = {kLines, LineOfKey(World::PlaceOf(player).Key())};
    player.Send(lines);
  }

  // Landing at a door of another scene goes no farther than its doors would: that is free, as is
  // any flight with the VIP right. Any other flight takes a shoe, or buys one when asked to.
  bool PayFare(Player& player, const CSFlyByShoe& request) {
    if (request.item_index >= 0) return Use<Bag>().Take(player, FLY_PROP_ID, 1);
    const bool elsewhere = request.scene_id != World::PlaceOf(player).SceneId();
    if (elsewhere && Use<World>().IsAtADoor(request.scene_id, {request.pos_x, request.pos_y}))
      return true;
    const int vip_level = Use<Roles>().Vo(player).vip_level;
    if (VipRightAt(Table<VipTable>(), VipPowerId::scene_fly, vip_level) > 0) return true;
    if (Bag::Count(player, FLY_PROP_ID) > 0) return Use<Bag>().Take(player, FLY_PROP_ID, 1);
    if (request.auto_buy == 0) {
      player.Refuse("You have no flying shoe.");
      return false;
    }
    return Use<Roles>().Spend(player, Money::kGold, Use<Shop>().PriceOf(FLY_PROP_ID).gold);
  }

  void OnFly(Player& player, const CSFlyByShoe& request) {
    const SceneListRow* goal = Find(Table<SceneListTable>().rows, request.scene_id);
    if (!goal || goal->sceneType != SceneType::Common || !IsInOpenWorld(player)) {
      return player.Refuse("You cannot fly there.");
    }
    if (!PayFare(player, request)) return;
    const Place& here = World::PlaceOf(player);
    Use<World>().Teleport(player, request.scene_id, TilePos{request.pos_x, request.pos_y},
                          here.SceneId() == request.scene_id ? here.Key() : 0);
  }

  void OnSwitchLine(Player& player, const CSSwitchSceneLineReq& request) {
    if (!IsInOpenWorld(player) || request.scene_line < 1 || request.scene_line > kLines) return;
    Use<World>().Teleport(player, World::PlaceOf(player).SceneId(), World::ObjectOf(player).Tile(),
                          KeyOfLine(request.scene_line));
    SendLines(player);
  }
};

}  // namespace

REGISTER_FEATURE(Travel);

}  // namespace corvanth::practice
