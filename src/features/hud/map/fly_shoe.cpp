#include "features/hud/map/fly_shoe.h"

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
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using COMMON_CONSTS::FLY_CROSS_MAP_ROLE_LEVEL;
using COMMON_CONSTS::FLY_PROP_ID;

std::optional<std::string> Refusal() {
  if (RoleData::Vo().level < FLY_CROSS_MAP_ROLE_LEVEL) {
    return Lang("Map", "CanNotFlyTip", FLY_CROSS_MAP_ROLE_LEVEL);
  }
  if (BaseSceneLogic::GetIsInForbidFlyScene()) return Lang("Map", "SceneNotFly");
  if (!BaseSceneLogic::GetIsCanFly()) return Lang("Map", "CanNotFly");
  return {};
}

int ShoeIndex() { return ItemData::Instance().GetItemIndex(FLY_PROP_ID); }

}  // namespace

FlyShoe::FlyShoe() = default;
FlyShoe::~FlyShoe() = default;

void FlyShoe::ClickFlyShoeHandler() {
  if (const auto refusal = Refusal()) return SysMsgCtrl::ErrorRemind(*refusal);
  Scene& scene = Scene::Instance();
  const std::vector<PathPoint>& path = scene.GetMainRole().GetPathPosList();
  if (!path.empty()) goal_ = {scene.GetSceneId(), RenderUnit::WorldToLogic(path.back().pos)};
  if (!goal_ || goal_->scene_id != scene.GetSceneId()) return;

  const bool flies_free =
      LogicSeams::Instance().has_super_transmit() || VipPower::GetHasPower(VipPowerId::scene_fly);
  if (!flies_free && ShoeIndex() < 0) return AskToBuy();
  if (!BaseSceneLogic::GetIsHasPowerDeirectToPos(goal_->scene_id).direct) return SendFlyByShoeReq();
  scene.GetSceneLogic().FlyToPos(goal_->tile, goal_->scene_id);
}

void FlyShoe::AskToBuy() {
  if (!question_) {
    const auto on_ok = [this] {
      auto_buy_ = question_->GetIsShowTips() ? 0 : 1;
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
  if (!goal_ || goal_->scene_id != Scene::Instance().GetSceneId()) return;
  const int index = ShoeIndex();
  TaskCtrl::SendFlyByShoe(goal_->scene_id, goal_->tile, index, index < 0 ? auto_buy_ : 0);
}

}  // namespace corvanth
