#include "features/guidance/story/equip_get.h"

#include "base/timers.h"
#include "features/guidance/tasks/task_guide.h"
#include "player/items/bag_ctrl.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/task/task_data.h"
#include "protocol/game_enum.h"
#include "world/actors/main_role.h"
#include "world/objects/npc.h"
#include "world/objects/object_services.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kSwordNpc = 104;
constexpr int kFirstProfessionWeapon = 7100;
constexpr int kOtherWeapon = 7200;
constexpr double kLongestLight = 4;  // The light never reports if the sword leaves the view.
constexpr double kPoseSeconds = 1;

}  // namespace

EquipGet::EquipGet() {
  scope_ += TaskData::Instance().NotifyDataChangeCallBack(
      [this](int task_id, int reason) { OnTaskChange(task_id, reason); });
  scope_ += TaskGuide::Instance().attention_holders.Add([this] { return GetNpcPlaying(); });
}

void EquipGet::OnTaskChange(int task_id, int reason) {
  if (reason != GameEnum::DATALIST_CHANGE_REASON_REMOVE) return;
  const TaskConfig* task = TaskData::Instance().GetTaskConfig(task_id);
  if (task && task->commit_npc && task->commit_npc->id == kSwordNpc) PlaySwardToLight();
}

void EquipGet::PlaySwardToLight() {
  auto* sword = static_cast<Npc*>(Scene::Instance().GetNpcByNpcId(kSwordNpc));
  if (!sword) return;
  SetNPCPalying(true);
  FinishIn(kLongestLight);
  light_ = ObjectServices::Instance().sword_turned_to_light.Connect([this] { PlayRoleGetSward(); });
  sword->PlaySwardToLight();
}

void EquipGet::PlayRoleGetSward() {
  Scene& scene = Scene::Instance();
  // The plain rule plays the pose whenever the light ends; by then a player may have walked the
  // role on, and the pose would stop it in mid-stride and hold it there. A moving role is let be.
  if (scene.HasMainRole() && scene.GetMainRole().IsStand()) scene.GetMainRole().PlayRoleGetSword();
  FinishIn(kPoseSeconds);
}

void EquipGet::FinishIn(double seconds) {
  const auto finish = [this] {
    SetNPCPalying(false);
    MainRole& role = Scene::Instance().GetMainRole();
    if (role.GetState() == ActorState::Dance) role.ChangeToCommonState();
    RequesWuqi();
  };
  timer_ = GlobalTimerQuest::AddDelayTimer(finish, seconds);
}

void EquipGet::RequesWuqi() {
  const int item_id = RoleData::Vo().prof == 1 ? kFirstProfessionWeapon : kOtherWeapon;
  const ItemConfig* weapon = ItemData::GetItemConfig(item_id);
  const int index = ItemData::Instance().GetItemIndex(item_id);
  if (!weapon || index == -1) return;
  const int slot = EquipData::GetEquipIndexByType(weapon->sub_type);
  if (slot != -1) BagCtrl::Instance().SendUseItem(index, 1, slot, weapon->need_gold);
}

}  // namespace corvanth
