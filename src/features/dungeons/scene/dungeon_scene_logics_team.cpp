// The scene logics of the team dungeons and of the class-change instances.
#include "features/dungeons/scene/dungeon_scene_logics.h"

#include "base/maths.h"
#include "base/status.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/scene/counter_scene_logics.h"
#include "features/dungeons/team_tower/team_climb_tower_api.h"
#include "features/guidance/item_prompts/item_prompts.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"
#include "ui/windows/base_view.h"
#include "ui/windows/view_manager.h"
#include "world/actors/scene_obj.h"
#include "world/fight/fight_ctrl.h"
#include "world/logic/scene_logic.h"
#include "world/scene/draw_obj.h"
#include "world/scene/object_factory.h"
#include "world/scene/scene.h"
#include "world/scene/scene_doors.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

namespace Panel = ScenePanelName;

// The experience imps: bought, and given for free; the second counts as the same kind.
constexpr int kExpImp = 10100;
// Tried after kExpImp in OfferExpImp, and wearing it stops the offer just as wearing the paid one
// does.
constexpr int kFreeExpImp = 10101;

const ScenePanels& Panels() { return dungeon::Panels(); }

// Both kinds of window that have a close button: the older ones and those with tabs.
void CloseWindows() {
  BaseView::CloseAllView();
  ViewManager::Instance().CloseAllView();
}

void CloseDaily() { Panels().Close(Panel::kDaily); }

// Sends the revive-at-home request when the main role has fallen.
void ReviveIfDead(bool is_timeout) {
  // Zero counts as fallen: a role leaving with 1 hp sends nothing, one with 0 hp asks to be
  // revived at home. The flag is passed on unchanged in the request.
  if (RoleData::Vo().hp <= 0) FightCtrl::SendRoleReAliveReq(REALIVE_TYPE::BACK_HOME, is_timeout);
}

}  // namespace

// ---- The team dungeons ------------------------------------------------------------------------

TeamMiGongXianFuSceneLogic::TeamMiGongXianFuSceneLogic()
    : record_change_(GlobalEventSystem::Bind(dungeon::MGXF_TEAM_FB_INFO_CHANGE,
                                             [this] { UpdateSceneLogic(); })) {}

void TeamMiGongXianFuSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  CloseDaily();
  dungeon::OpenTaskFollow();
}

void TeamMiGongXianFuSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  dungeon::CloseTaskFollow();
}

// Runs on every change of the maze record, through the binding made in the constructor. That
// binding lives as long as the logic, so a record can arrive while there is no scene or no dungeon
// is running; both cases end here with nothing built.
void TeamMiGongXianFuSceneLogic::UpdateSceneLogic() {
  Scene* scene = Scene::TryInstance();
  if (scene == nullptr || !dungeon::Running()) return;
  const FuBenData& records = dungeon::Records();
  const SCMgxfTeamFbSceneLogicInfo* run = records.GetMgxfTeamFbSceneLogicInfo();
  if (run == nullptr) return;
  // Only the layer the team stands on is looked up. Its door statuses come from the server's
  // record and its door tiles from the configuration, and both must exist before any door is made.
  const std::vector<MgxfDoorStatus>* doors = At(run->door_status_list, run->layer);
  const MgxfLayerRow* row = records.GetMgxfTeamFbLayerConfig(run->layer);
  if (doors == nullptr || row == nullptr) return;
  // One index ties everything together: the entry in the status list, the door id, the tile in the
  // layer's row and the key in door_obj_list_. Status 2 of the list therefore belongs to door 2 of
  // the row.
  for (int index = 0; index < std::ssize(*doors); ++index) {
    DoorVo vo;
    // Drawn for every door of every record, as the scene's client ids are cheap.
    vo.obj_id = scene->GetClientObjId();
    vo.door_id = index;
    vo.name = Lang("FuBen", "MiGongDoorName");
    vo.type = DoorType::kTeamDungeonRoom;
    const std::optional<TilePos> tile = row->Door(index);
    // A door without a tile in this layer's row is passed over and leaves the map untouched; the
    // doors after it are still handled.
    if (!tile) continue;
    vo.pos_x = tile->x;
    vo.pos_y = tile->y;
    // The map keeps an id, not a pointer, because the scene owns the doors. An id the scene no
    // longer knows gives null, and the door is then made again. For a door that is found, the vo
    // filled above goes unused, so its place stays as it was made.
    const auto made = door_obj_list_.find(index);
    SceneObj* door =
        made != door_obj_list_.end() ? scene->GetClientObjectByObjId(made->second) : nullptr;
    if (door == nullptr) {
      door = scene->Factory().CreateDoor(vo);
      // Nothing is remembered for a door that could not be made, so the next record tries it
      // again.
      if (door == nullptr) continue;
      // Assignment replaces a stale id left by a door that the scene has since dropped.
      door_obj_list_[index] = door->GetObjId();
    }
    // Reached by new and existing doors alike, so this is the step by which a later record changes
    // the look of a door that already stands.
    const int effect =
        FuBenData::GetMiGongDoorEffectId((*doors)[static_cast<size_t>(index)].status);
    door->GetModel().ChangeLayerResFrameAnim(GRQ_SCENE_OBJ - 1, InnerLayerType::Main,
                                             ResPath::GetEffectAnimPath(effect),
                                             {.frame_interval = FrameTime::Door});
  }
}

TeamYaoShouJiTanSceneLogic::TeamYaoShouJiTanSceneLogic()
    : boss_enter_handler_(GlobalEventSystem::Bind(
          ObjectEventType::VISIBLE_OBJ_ENTER_MONSTER,
          [this](const MonsterVo& monster) { OnBossEnterVisible(monster); })) {}

void TeamYaoShouJiTanSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  CloseDaily();
  dungeon::OpenTaskFollow();
  CloseWindows();
}

void TeamYaoShouJiTanSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  dungeon::CloseTaskFollow();
}

// Called for every monster that comes into view, in whatever scene, so it filters: a dungeon must
// be running, the altar's record must have arrived, and the monster must be the boss configured
// for the run's mode.
void TeamYaoShouJiTanSceneLogic::OnBossEnterVisible(const MonsterVo& monster) {
  if (!dungeon::Running()) return;
  const FuBenData& records = dungeon::Records();
  const SCYsjtTeamFbSceneLogicInfo* run = records.GetTeamFbSceneLogicInfo();
  if (run == nullptr || records.GetYsjtTeamFbMonsterId(run->mode) != monster.monster_id) return;
  Scene* scene = Scene::TryInstance();
  // The event carries only the monster's data, while the mark goes on its scene object, hence the
  // lookup by object id. If the scene has no such object, no mark is set.
  SceneObj* boss = scene != nullptr ? scene->GetObjectByObjId(monster.obj_id) : nullptr;
  if (boss != nullptr) dungeon::MarkJiTanAttr(*boss, run->boss_attr_type);
}

void TeamClimbTowerSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  old_scene_ = old_type;
  new_scene_ = new_type;
  CloseWindows();
  // The info view gives way to an open HUD menu, but entering a dungeon folds that menu (on the
  // scene's arrival, after this), so asking here would leave the tower without its panel.
  team_climb_tower::OpenInfoView();
}

void TeamClimbTowerSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  team_climb_tower::CloseInfoView();
}

void WujinjitanFbSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  // Starts the idle measure at the moment of entry. Left at its initial 0, the automatic battle
  // would seem to have been off since time zero.
  guaji_jianche_time_ = Status::NowTime();
  Panels().Open(Panel::kTeamExpInfo);
  dungeon::SetEnterFb(FBCT_WUJINJITAN);
  CloseWindows();
  // Comes after the windows are closed, so that closing cannot take away anything the offer puts
  // up.
  OfferExpImp();
}

void WujinjitanFbSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  // Enter opens only the first of these; the other three are closed as well, so that none outlasts
  // the dungeon.
  for (const std::string_view panel : {Panel::kTeamExpInfo, Panel::kTeamExpCheer,
                                       Panel::kTeamExpMedicine, Panel::kHallCountDown}) {
    Panels().Close(panel);
  }
  dungeon::Hall().enter_as_team();
}

void WujinjitanFbSceneLogic::OfferExpImp() {
  const EquipData* equip = EquipData::TryInstance();
  const ItemData* items = ItemData::TryInstance();
  ItemPrompts* prompts = ItemPrompts::TryInstance();
  if (!equip || !items || !prompts) return;
  const int worn = equip->GetmpGuardInfo().item_wrapper.item_id;
  if (worn == kExpImp || worn == kFreeExpImp) return;
  const double now = TimeCtrl::GetServerTime();
  for (const int imp : {kExpImp, kFreeExpImp}) {
    const std::vector<int> slots = items->GetItemListIndex(imp);
    // Having no imp of this kind is the only way on to the next kind.
    if (slots.empty()) continue;
    for (const int slot : slots) {
      const ItemDataWrapper* item = items->GetGridData(slot);
      // An imp whose time equals the server's present time already counts as expired.
      if (!item || static_cast<double>(item->invalid_time) <= now) continue;
      // Hands the prompts a notice as if the imp had just been picked up into this slot, although
      // nothing in the bag has changed.
      prompts->OnItemDataChange({.item_id = imp,
                                 .index = slot,
                                 .reason = GameEnum::DATALIST_CHANGE_REASON_ADD,
                                 .put_reason = PUT_REASON_TYPE::PUT_REASON_PICK});
      return;
    }
    // Reached when the bag holds this kind but every one has expired. With an expired 10100 and a
    // valid 10101, the loop ends here and the free imp is not offered.
    return;
  }
}

void YuanGuXianDianFBSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  NoCountDownFbLogic::Enter(old_type, new_type);
  SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  CloseWindows();
}

void YuanGuXianDianFBSceneLogic::Out(SceneType old_type, SceneType new_type) {
  if (Panels().IsOpen(Panel::kHighTeamEquip)) Panels().Close(Panel::kHighTeamEquip);
  NoCountDownFbLogic::Out(old_type, new_type);
}

// ---- The class-change instances
// ------------------------------------------------------------------

void TransferFubenSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  BaseFbLogic::Enter(old_type, new_type);
  SetGuaiJi(GUAI_JI_TYPE::MONSTER);
}

void TransferFubenSceneLogic::Out(SceneType old_type, SceneType new_type) {
  BaseFbLogic::Out(old_type, new_type);
  // Sent on leaving, after the base has done its own part, and marked as a timeout.
  ReviveIfDead(true);
}

// This logic has no Out of its own, so unlike TransferFubenSceneLogic it sends no revive request
// when the role leaves.
void TransferProfTaskSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  BaseFbLogic::Enter(old_type, new_type);
  SetGuaiJi(GUAI_JI_TYPE::MONSTER);
}

// Nothing is opened here, so leaving is left entirely to CommonFbLogic.
void ClimbTowerFbSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  CloseDaily();
}

}  // namespace corvanth
