#include "world/followers/xiao_gui_obj.h"

#include "framework/resources/res_path.h"
#include "player/items/equip_data.h"
#include "protocol/base_vo.h"
#include "world/actors/role.h"
#include "world/scene/hud_link.h"
#include "world/scene/own_drops.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr FollowRule kRule{.pace = FollowRule::Pace::kSteady,
                           .speed_factor = 1.1,
                           .idle_delay = 3.1,
                           .wander_reach = 2,
                           .skips_zero_wander = true};
constexpr float kHover = 170;

}  // namespace

XiaoGuiObj::XiaoGuiObj(std::shared_ptr<XiaoGuiObjVo> vo)
    : Follower(SceneObjType::XiaoGuiObj, std::move(vo), kRule) {}

void XiaoGuiObj::InitResId() {
  look_ = {.sheets = &ResPath::GetShouHuAnimPath,
           .res_id = GetVo().xiao_gui_id,
           .stand_frame_time = FrameTime::JingLingStand};
  const ImpRow* row = EquipData::GetXiaoGuiCfgType(GetVo().xiao_gui_id);
  is_auto_pick_ = row && row->is_auto_pick;
  if (!row) return;
  fetch_speed_factor_ = row->speed;
  look_.scale = static_cast<float>(row->scale);
  look_.hover = is_auto_pick_ ? 0 : kHover;
}

void XiaoGuiObj::Think() {
  if (!target_obj_) target_obj_id_ = COMMON_CONSTS::INVALID_OBJID;
  // A fetch walk stopped on the way leaves the imp where it stopped for as long as the drop lies
  // there.
  const SceneObj* target = target_obj_.Get();
  if (target && target->GetType() == SceneObjType::FallItem && fetch_unfinished_) return;
  if (!is_auto_pick_ || !PickAllFallItem()) CheckMove();
}

bool XiaoGuiObj::PickAllFallItem() {
  const Role* owner = GetOwner();
  if (!owner || !owner->IsMainRole() || owner->IsRealDead()) return false;
  // The drop that the player has chosen is the player's to fetch.
  const SceneObj* chosen = HudLink::GetTargetObj();
  const int selected = chosen ? chosen->GetObjId() : COMMON_CONSTS::INVALID_OBJID;
  SceneObj* drop = GetParentScene()->Drops().GetHasOwnLatelyFallItem(GetLogicPos(), selected);
  if (!drop) return false;
  target_obj_ = drop;
  target_obj_id_ = drop->GetObjId();
  fetch_unfinished_ = true;
  CancelWander();
  WalkTo(drop->GetRealPos(), owner->GetFollowerSpeed() * fetch_speed_factor_);
  return true;
}

// Every walk ends with a pause of one whole check before the imp looks again, so that it stands a
// moment on each drop it asked for.
void XiaoGuiObj::OnMoveDirEnd() {
  fetch_unfinished_ = false;
  if (target_obj_) Scene::ScenePickItem({target_obj_->GetObjId()});
  RestartCheckClock();
}

}  // namespace corvanth
