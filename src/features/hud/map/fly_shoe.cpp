#include "features/hud/map/fly_shoe.h"

#include <utility>

#include "framework/language.h"
#include "player/items/item_data.h"
#include "player/shop/shop_data.h"
#include "player/task/task_ctrl.h"
#include "player/vip/vip_data.h"
#include "protocol/task.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "world/actors/main_role.h"
#include "world/logic/logic_consts.h"
#include "world/logic/logic_seams.h"
#include "world/objects/door.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using COMMON_CONSTS::FLY_CROSS_MAP_ROLE_LEVEL;
using COMMON_CONSTS::FLY_PROP_ID;

// Where a flight to a character sets down, as the scene's own flights do.
constexpr int kBesideNpc = 2;  // Tiles to the right and down.

std::optional<std::string> Refusal() {
  if (RoleData::Vo().level < FLY_CROSS_MAP_ROLE_LEVEL) {
    return Lang("Common", "CanNotFlyTip", FLY_CROSS_MAP_ROLE_LEVEL);
  }
  if (BaseSceneLogic::GetIsInForbidFlyScene()) return Lang("Common", "SceneNotFly");
  if (!BaseSceneLogic::GetIsCanFly()) return Lang("Common", "CanNotFly");
  return {};
}

int ShoeIndex() { return ItemData::Instance().GetItemIndex(FLY_PROP_ID); }

// A walk to a door on the way to another scene is only a leg of the journey: the flight goes to
// its end, beside the one sought there. A flight to the last point of the leg, the door itself,
// would carry the role on to the door's arrival point, far from the one sought.
std::optional<std::pair<int, TilePos>> JourneyEnd(TilePos leg_end) {
  Scene& scene = Scene::Instance();
  const MoveToPosCache& cache = scene.GetMoveToPosCache();
  if (!cache.scene_path || !cache.HasTile()) return std::nullopt;
  int scene_id = 0;
  if (!cache.scene_path->empty()) {
    scene_id = cache.scene_path->back().to_scene_id;
  } else if (const Door* door = scene.GetDoorList().FindIf([&](const Door& each) {
               return DistanceSquared(each.GetLogicPos(), leg_end) <= 2;
             })) {
    scene_id = door->GetToSceneId();
  }
  if (scene_id == 0 || scene_id == scene.GetSceneId()) return std::nullopt;
  const TilePos tile = cache.Tile();
  const bool to_npc = cache.target_obj_type == SceneObjType::Npc;
  return std::pair(scene_id, to_npc ? TilePos{tile.x + kBesideNpc, tile.y - kBesideNpc} : tile);
}

}  // namespace

FlyShoe::FlyShoe() = default;
FlyShoe::~FlyShoe() = default;

void FlyShoe::ClickFlyShoeHandler() {
  if (const auto refusal = Refusal()) return SysMsgCtrl::ErrorRemind(*refusal);
  Scene& scene = Scene::Instance();
  const int here = scene.GetSceneId();
  const std::vector<PathPoint>& path = scene.GetMainRole().GetPathPosList();
  if (!path.empty()) {
    const TilePos leg_end = RenderUnit::WorldToLogic(path.back().pos);
    const auto [scene_id, tile] = JourneyEnd(leg_end).value_or(std::pair(here, leg_end));
    goal_ = {.scene_id = scene_id, .tile = tile, .from_scene_id = here};
  }
  if (!goal_ || goal_->from_scene_id != here) return;

  const bool flies_free =
      LogicSeams::Instance().has_super_transmit() || VipPower::GetHasPower(VipPowerId::scene_fly);
  if (!flies_free && ShoeIndex() < 0) return AskToBuy();
  if (goal_->scene_id != here || !BaseSceneLogic::GetIsHasPowerDeirectToPos(here).direct) {
    return SendFlyByShoeReq();
  }
  leaving_.Emit();
  scene.GetSceneLogic().FlyToPos(goal_->tile, goal_->scene_id);
}

void FlyShoe::ReleaseQuestion() {
  if (question_ && !question_->IsOpen()) question_.reset();
}

void FlyShoe::AskToBuy() {
  if (!question_) {
    // The plain rule asks the server to buy only once the box is ticked, so an OK to this very
    // purchase with the box clear would fly with no shoe and be refused. The OK buys; the box
    // only spares the question next time.
    const auto on_ok = [this] {
      auto_buy_ = 1;
      SendFlyByShoeReq();
    };
    question_ = std::make_unique<Alert>(
        AlertOptions{.text = Lang("Map", "FlyIsBuy", ShopData::GetItemGold(FLY_PROP_ID)),
                     .on_ok = on_ok,
                     .has_check_box = true});
  }
  question_->Open();
}

void FlyShoe::SendFlyByShoeReq() const {
  Scene& scene = Scene::Instance();
  if (!goal_ || goal_->from_scene_id != scene.GetSceneId()) return;
  // The doors ahead are flown over.
  if (goal_->scene_id != goal_->from_scene_id) scene.GetMoveToPosCache().scene_path.reset();
  const int index = ShoeIndex();
  leaving_.Emit();
  TaskCtrl::SendFlyByShoe(goal_->scene_id, goal_->tile, index, index < 0 ? auto_buy_ : 0);
}

}  // namespace corvanth
