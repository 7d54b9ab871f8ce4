/*
 * Drives the tower-defence scene from arrival to leaving. Enter starts the run's data and places a
 * client-side object on the build spots, Update refreshes the upgrade marks on a timer, and Out
 * reports the result. Spots and towers are different objects: spots are created here, while towers
 * are monsters recognised by their configured ids. Both are tied to the run's record by pos_index,
 * the position in tower_info_list, which is checked against the list's size before use. Taps enter
 * through SelectTargetObj, and a walk to a spot ends in ArriveOperate.
 */
#include "features/dungeons/tower_defence/defense_fb_scene_logic.h"

#include "engine/nodes/sprite.h"
#include "engine/stage/game_scene.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/tower_defence/defense_fb_ctrl.h"
#include "features/dungeons/tower_defence/defense_obj.h"
#include "framework/resources/ui_folders.h"
#include "ui/render_unit.h"
#include "world/actors/monster.h"
#include "world/logic/logic_consts.h"
#include "world/scene/object_factory.h"
#include "world/scene/own_drops.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

// A win is reported with the same number of stars however many monsters escaped.
constexpr int kWinStars = 3;
constexpr int kWinCloseSeconds = 10;

DefenseFbCtrl& Defense() { return DefenseFbCtrl::Instance(); }

}  // namespace

DefenseFbSceneLogic::DefenseFbSceneLogic()
    : defense_tower_cfg_(Defense().Data().GetDefenseTowerList()) {}

void DefenseFbSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  Defense().Data().StartRun();
  Defense().OpenDefenseFuBenView();
  dungeon::SetEnterFb(FBCT_TAFANG);
  defense_pos_list_ = Defense().Data().GetDefensePosList();
  Scene& scene = Scene::Instance();
  for (const DefenseFbData::SpotRow& spot : defense_pos_list_) {
    // The object exists on the client alone, so it takes a client id; pos_index is its link back
    // to the record.
    auto vo = std::make_shared<DefenseVo>();
    vo->obj_id = scene.GetClientObjId();
    vo->pos_x = spot.pos_x;
    vo->pos_y = spot.pos_y;
    vo->pos_index = spot.pos_index;
    // Creation may yield null, and such a spot is left out of the list.
    if (SceneObj* made = scene.Factory().CreateClientObj(vo, SceneObjType::DefenseObj)) {
      defense_tower_list_.emplace_back(*made);
    }
  }
  FlushDefenseObjVisible();
}

void DefenseFbSceneLogic::Update(double now, double elapsed) {
  CommonFbLogic::Update(now, elapsed);
  if (defense_monster_refresh_time_ > now) return;
  // Set before the record is tested, so a missing record is looked for once a second and not on
  // each update. A refresh at 10.2 allows the next from 11.2.
  defense_monster_refresh_time_ = now + kRefreshSeconds;
  const std::optional<BuildTowerFbInfo>& info = Defense().Data().GetBuildTowerFBSceneLogicInfo();
  if (!info) return;
  RefreshUpMarks(*info);
  // The first wave has index 0. flush_once_ limits the boss button's cue to a single call, since
  // each call would restart the wobble.
  if (info->cur_wave > -1 && flush_once_) {
    Defense().ShowBossBtnAction(true);
    flush_once_ = false;
  }
}

// A spot's tower is the object that a tap at the spot would find; one hidden under another
// object waits for a later refresh.
void DefenseFbSceneLogic::RefreshUpMarks(const BuildTowerFbInfo& info) {
  const DefenseFbData& data = Defense().Data();
  // Worked out once per type, because the level within reach depends on the type and the douhun,
  // not on the spot.
  int reachable[DefenseFbData::kTowerTypes] = {};
  for (int type = 0; type < DefenseFbData::kTowerTypes; ++type) {
    reachable[type] = data.GetDefenseTowerCanMaxLevel(type, info.douhun);
  }
  for (const DefenseFbData::SpotRow& spot : defense_pos_list_) {
    SceneObj* tower = GetClickObj(RenderUnit::LogicToWorld({spot.pos_x, spot.pos_y}));
    if (!IsDefenseTower(tower)) continue;
    if (spot.pos_index < 0 || static_cast<size_t>(spot.pos_index) >= info.tower_info_list.size()) {
      continue;
    }
    const BuildTowerSpot& entry = info.tower_info_list[static_cast<size_t>(spot.pos_index)];
    // An empty spot has type -1, which must not index reachable; the && below stops before it
    // would.
    const bool known_type = entry.tower_type >= 0 && entry.tower_type < DefenseFbData::kTowerTypes;
    // With level 3 in reach, a tower at level 2 shows the mark and one at level 3 does not.
    ShowUpMark(*tower, known_type && entry.tower_level < reachable[entry.tower_type]);
  }
}

void DefenseFbSceneLogic::ShowUpMark(SceneObj& tower, bool shown) {
  // The lookup adds an empty handle for a new tower, so a mark not yet made and one that went with
  // its model are the same case.
  Handle<Sprite>& mark = tower_up_img_[tower.GetObjId()];
  // No sprite is made for a tower until it first needs one.
  if (!mark && !shown) return;
  if (!mark) {
    mark = tower.GetModel().AttachNode(
        std::make_unique<Sprite>(ResPath::GetFuBen("defense_fb_tower_up")),
        {0, tower.GetHeight() + kUpMarkLift}, GRQ_SCENE_OBJ, 0);
  }
  mark->SetVisible(shown);
}

bool DefenseFbSceneLogic::IsUpMarkShown(int obj_id) const {
  // Uses find because the index operator would add an entry, which a const method cannot do.
  const auto found = tower_up_img_.find(obj_id);
  return found != tower_up_img_.end() && found->second && found->second->IsVisible();
}

void DefenseFbSceneLogic::FlushDefenseObjVisible() {
  const std::optional<BuildTowerFbInfo>& info = Defense().Data().GetBuildTowerFBSceneLogicInfo();
  if (!info) return;
  for (const Handle<SceneObj>& handle : defense_tower_list_) {
    // The cast relies on Enter filling this list only with objects created as DefenseObj; an empty
    // handle is skipped.
    auto* spot = static_cast<DefenseObj*>(handle.Get());
    if (spot == nullptr) continue;
    const int index = spot->GetVo().pos_index;
    if (index < 0 || static_cast<size_t>(index) >= info->tower_info_list.size()) continue;
    // Only the model is hidden. The object stays in the list, ready to show again once its entry
    // goes back to -1.
    spot->GetModel().SetVisible(info->tower_info_list[static_cast<size_t>(index)].tower_type == -1);
  }
}

bool DefenseFbSceneLogic::IsDefenseTower(const SceneObj* object) const {
  // The type has to be tested before the cast below. Null counts as no tower, so callers may pass
  // a failed lookup straight in.
  if (object == nullptr || object->GetType() != SceneObjType::Monster) return false;
  const int monster_id = static_cast<const Monster*>(object)->GetVo().monster_id;
  for (const DefenseFbData::TowerRow& row : defense_tower_cfg_) {
    if (row.monster_id == monster_id) return true;
  }
  return false;
}

bool DefenseFbSceneLogic::IsMonsterEnemy(const Monster& monster, const Role&) const {
  // The base class is not asked: a monster that is not a tower is an enemy here, whatever the
  // role.
  return !IsDefenseTower(&monster);
}

bool DefenseFbSceneLogic::IsGuiJiMonsterEnemy(const SceneObj& object) const {
  // Towers are ruled out first; the common rule decides about the rest.
  return !IsDefenseTower(&object) && CommonFbLogic::IsGuiJiMonsterEnemy(object);
}

void DefenseFbSceneLogic::SelectTargetObj(SceneObj& object, bool is_auto) {
  if (object.GetType() == SceneObjType::DefenseObj) {
    // Leaves out the common selection; the picker opens later, when ArriveOperate finds the spot
    // as the target.
    return MoveToObj(object, is_auto, COMMON_CONSTS::GATHER_TRIIGER_RANGE);
  }
  // The pop-up opens at once, and the tower still goes through the common selection afterwards.
  if (IsDefenseTower(&object)) Defense().OpenDefenseTowerFuBenFeformView(object);
  CommonFbLogic::SelectTargetObj(object, is_auto);
}

void DefenseFbSceneLogic::ArriveOperate() {
  Scene& scene = Scene::Instance();
  SceneObj* target = scene.GetMoveToPosCache().target_obj.Get();
  if (target != nullptr &&
      (target->GetType() == SceneObjType::DefenseObj || IsDefenseTower(target))) {
    Defense().OpenDefenseTowerFuBenView(*target);
    // The arrival is dealt with here, so its destination is cleared and the common handling is
    // skipped.
    scene.ClearMovePosCache();
    return;
  }
  CommonFbLogic::ArriveOperate();
}

bool DefenseFbSceneLogic::RolePickUpFallItem() {
  Scene& scene = Scene::Instance();
  if (!scene.Drops().HasOwnFallItem()) return false;
  std::vector<int> ids;
  for (const SceneObj* drop : scene.Drops().GetHasOwnFallItem()) ids.push_back(drop->GetObjId());
  // One request carries all the ids. The result is false even then, so the caller is not told that
  // a pick-up took place.
  if (!ids.empty()) Scene::ScenePickItem(ids);
  return false;
}

// A finished run shows its result as the player leaves; a sweep's came when it arrived.
void DefenseFbSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  Defense().CloseDefenseFuBenView();
  Defense().CloseDefenseTowerFuBenView();
  Defense().CloseDefenseTowerFuBenFeformView();
  const SCFBDropInfo* drops = dungeon::Records().GetDropInfo(FBCT_TAFANG);
  // A copy, not a reference: ClearRecord empties the record below, and the result is still read
  // from here.
  const std::optional<BuildTowerFbInfo> info = Defense().Data().GetBuildTowerFBSceneLogicInfo();
  // The rule holds the last record between runs. Held, it would greet the next run with the last
  // one's wave, finish and boss call until the server's first record, so leaving drops it.
  Defense().Data().ClearRecord();
  if (!info || info->is_finish != 1) return;
  // A passed sweep matches neither branch. Without a drop record the run counts as played, and its
  // reward list is empty.
  if (info->is_pass == 1 && (drops == nullptr || drops->is_sweep == 0)) {
    Defense().SetWonStones(info->reward_xianhunshi_num);
    dungeon::SetCommonWinData(
        {.scene_type = static_cast<int>(SceneType::DefenseFb),
         .reward_items =
             drops ? FuBenData::FiltrateDefenseDrop(drops->drop_item_list) : RewardList{},
         .exp = info->exp,
         .coin = info->reward_xianhunshi_num,
         .star = kWinStars,
         .close_s = kWinCloseSeconds});
  } else if (info->is_pass == 0) {
    dungeon::OpenFuBenLoseView();
  }
}

}  // namespace corvanth
