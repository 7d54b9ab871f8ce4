#include "world/logic/auto_battle.h"

#include "player/skills/skill_data.h"
#include "protocol/actor.h"
#include "protocol/base_vo.h"
#include "protocol/game_enum.h"
#include "protocol/special_appearance.h"
#include "ui/notices/ui_instance_mgr.h"
#include "world/actors/main_role.h"
#include "world/actors/monster.h"
#include "world/fight/fight_ctrl.h"
#include "world/followers/xiao_gui_obj.h"
#include "world/logic/arrival.h"
#include "world/logic/known_scenes.h"
#include "world/logic/logic_consts.h"
#include "world/logic/logic_seams.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/hud_link.h"
#include "world/scene/own_drops.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

using COMMON_CONSTS::CHONGFENG_MAX_DIS;
using COMMON_CONSTS::CHONGFENG_MIN_DIS;
using COMMON_CONSTS::SELECT_OBJ_DISTANCE;

constexpr double kStepSeconds = 0.1;
constexpr double kPutOffSeconds = 2;
constexpr double kWalkTurnSeconds = 2;
constexpr double kFarthestRecord = 1000;  // Tiles, as are the next two.
constexpr int kPickRange = 2;
constexpr int kBlockedPickRange = 7;

MainRole& Self() { return Scene::Instance().GetMainRole(); }

bool IsTargetOfType(SceneObjType type) {
  const SceneObj* target = HudLink::GetTargetObj();
  return target && target->GetType() == type;
}

bool IsRestingOffline(const SceneObj& object) {
  return object.IsRole() && static_cast<const Role&>(object).GetIsOfflineRest();
}

bool ShouldCharge(const SceneObj& target) {
  const MainRole& self = Self();
  const double distance = std::sqrt(DistanceSquared(self.GetLogicPos(), target.GetLogicPos()));
  if (distance <= CHONGFENG_MIN_DIS || distance > CHONGFENG_MAX_DIS) return false;
  if (self.IsEscorting() ||
      self.GetVo().special_appearance != SPECIAL_APPEARANCE_TYPE::SPECIAL_APPEARANCE_TYPE_NORMAL) {
    return false;
  }
  if (target.IsRole() && !IsMonsterOrShadow(target)) return false;
  const int profession = self.GetRoleBaseProf();
  return profession != GameEnum::ROLE_PROF_3 && profession != GameEnum::ROLE_PROF_4 &&
         !LogicSeams::Instance().charge_vetoes.Any();
}

void QueueAttack(SceneObj& target, int skill_index) {
  FightCtrl::Instance().DoAtkOperate({.skill_index = skill_index,
                                      .tile = target.GetLogicPos(),
                                      .target_obj = target,
                                      .is_auto = true});
}

int PickRange(const SceneObj& drop) {
  return HandleGameMapHandler().GetIsBlockZone(drop.GetLogicPos()) ? kBlockedPickRange : kPickRange;
}

// An imp that picks has the first choice, and gets them all while it has not chosen.
SceneObj* ChooseDrop() {
  int taken = COMMON_CONSTS::INVALID_OBJID;
  const auto* imp = static_cast<const XiaoGuiObj*>(Self().GetXiaoGuiObj());
  if (imp && imp->GetCanPickFallItem()) {
    taken = imp->GetTargetObjId();
    if (taken == COMMON_CONSTS::INVALID_OBJID) return nullptr;
  }
  return Scene::Instance().Drops().GetHasOwnLatelyFallItem(Self().GetLogicPos(), taken);
}

}  // namespace

bool IsMonsterOrShadow(const SceneObj& object) {
  return object.GetType() == SceneObjType::Monster ||
         (object.GetType() == SceneObjType::Role &&
          static_cast<const Role&>(object).GetVo().is_shadow == 1);
}

void AutoBattle::SetMode(GUAI_JI_TYPE mode) {
  if (mode != GUAI_JI_TYPE::NOT && Self().GetIsFlying()) return;
  if (!std::exchange(is_first_, false) && mode == guai_ji_type_) return;

  UiInstanceMgr& badges = UiInstanceMgr::Instance();
  const bool hunts = mode == GUAI_JI_TYPE::MONSTER;
  badges.ShowGuaiJiUi(hunts);
  if (!hunts || badges.exp_per_minute() <= 0) badges.SetGuaJiEfficiencyVisible(false);

  const GUAI_JI_TYPE old_mode = std::exchange(guai_ji_type_, mode);
  guai_ji_begin_pos_ = Self().GetLogicPos();
  HudLink::Instance().auto_battle_changed();
  GlobalEventSystem::Fire(SceneEventType::GUAI_JI_CHANGE, old_mode, mode);
  if (logic_.GetSceneType() == SceneType::Common && Self().GetVo().is_in_hot_spring) {
    LogicSeams::Instance().dismount_wanted.Emit();
  }
}

void AutoBattle::Update(double now, double elapsed) {
  if (now < guai_ji_next_time_) return;
  guai_ji_next_time_ = now + kStepSeconds;
  can_add_guaji_time_ = true;

  if (guai_ji_type_ == GUAI_JI_TYPE::NOT) return CheckOpenGuajiForChongfeng();
  if (guai_ji_type_ == GUAI_JI_TYPE::ROLE) return logic_.GuaiJiRoleUpdate(now, elapsed);
  if (!Self().IsMove() && !LogicSeams::Instance().is_npc_dialog_open() &&
      !IsTargetOfType(SceneObjType::GatherObj)) {
    logic_.GuaiJiMonsterUpdate(now, elapsed);
  }
}

void AutoBattle::PutOff() {
  if (std::exchange(can_add_guaji_time_, false)) guai_ji_next_time_ += kPutOffSeconds;
}

// A role on its way to a kind of monster starts to fight once one of them is near.
void AutoBattle::CheckOpenGuajiForChongfeng() {
  const MoveToPosCache& cache = Scene::Instance().GetMoveToPosCache();
  if (cache.target_obj_type != SceneObjType::Monster) return;
  if (cache.cache_reason == CacheReason::kGeneralTask) return;
  const SceneObj* near = logic_.GetGuiJiMonsterEnemy(CHONGFENG_MAX_DIS * CHONGFENG_MAX_DIS);
  if (near && near->IsMonster() &&
      static_cast<const Monster*>(near)->GetMonsterId() == cache.target_cfg_id) {
    logic_.SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  }
}

// The learned skills hold no rage skill and the wheel has no anger button, so the choice never
// asks whether this scene lets automatic battle use one (`OwnDrops::GetIsGuajiNuqi`).
int AutoBattle::ChooseSkill() {
  SkillData& skills = SkillData::Instance();
  return Self().IsChenMo() ? skills.GetDefaultSkillIndex() : skills.RandSkill();
}

bool AutoBattle::MonsterStep(double now) {
  if (FightCtrl::Instance().HasAtkOperate() || !Self().CanDoAttack()) return true;
  if (logic_.RolePickUpFallItem()) return true;
  UiInstanceMgr::Instance().SetGuaJiEfficiencyVisible(true);

  const int skill_index = ChooseSkill();
  if (skill_index < 0 || IsTargetOfType(SceneObjType::FallItem)) return false;
  if (Self().GetIsSpecialMove()) return false;

  SceneObj* target = KeepOrChooseTarget();
  if (!target || !Scene::Instance().IsEnemy(*target)) return TakeWalkTurn(now) && Roam();
  Engage(*target, skill_index);
  return true;
}

SceneObj* AutoBattle::KeepOrChooseTarget() {
  SceneObj* target = HudLink::GetTargetObj();
  if (target && logic_.IsGuiJiMonsterEnemy(*target)) return target;
  target = logic_.GetGuiJiMonsterEnemy(SELECT_OBJ_DISTANCE * SELECT_OBJ_DISTANCE);
  HudLink::SetTargetObj(target);
  if (target) target->OnClick();
  return target;
}

void AutoBattle::Engage(SceneObj& target, int skill_index) {
  if (!ShouldCharge(target)) return QueueAttack(target, skill_index);
  FightCtrl::Instance().ClearOperateCache();
  Scene::Instance().ClearMovePosCache();
  const bool charges = Self().ReqChongfengToObj(target, [battle = Handle<AutoBattle>(this)] {
    Self().SendMoveReq();
    Self().DoStand();
    if (battle) battle->guai_ji_next_time_ = 0;
  });
  // The rule is to leave a declined charge at that, and let the next step decide again. With a
  // wall between the role and its target the role declines every charge, so it would stand still
  // asking for ever; it attacks instead, walking round as an attack does.
  if (!charges && !Self().IsChongfenging()) QueueAttack(target, skill_index);
}

bool AutoBattle::TakeWalkTurn(double now) {
  if (now < guai_ji_next_move_time_) return false;
  guai_ji_next_move_time_ = now + kWalkTurnSeconds;
  return true;
}

bool AutoBattle::Roam() {
  std::optional<TilePos> goal = logic_.GetGuiJiMonsterPos();
  if (!goal && logic_.IsNeedToOrigin() && Self().IsStand() &&
      !Scene::Instance().Drops().HasOwnFallItem() && Self().GetLogicPos() != guai_ji_begin_pos_) {
    goal = guai_ji_begin_pos_;
  }
  if (goal) WalkAutomatically(*goal);
  return goal.has_value();
}

void AutoBattle::RoleStep() {
  if (FightCtrl::Instance().HasAtkOperate() || logic_.RolePickUpFallItem()) return;
  if (!Self().CanDoAttack()) return;
  SceneObj* target = HudLink::GetTargetObj();
  if (!target || IsRestingOffline(*target)) return logic_.SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  if (!target->IsRole() || static_cast<Role*>(target)->IsRealDead() ||
      !logic_.IsEnemy(*target, Self())) {
    return logic_.SetGuaiJi(GUAI_JI_TYPE::NOT);
  }

  int skill_index = ChooseSkill();
  if (skill_index < 0) skill_index = SkillData::Instance().GetDefaultSkillIndex();
  if (skill_index < 0) return logic_.SetGuaiJi(GUAI_JI_TYPE::NOT);
  if (!SkillData::Instance().IsInSkillCD(skill_index)) QueueAttack(*target, skill_index);
}

bool AutoBattle::FetchDrop() {
  Scene& scene = Scene::Instance();
  if (!scene.Drops().HasOwnFallItem()) {
    return scene.GetSceneId() == KnownScene::kCapital &&
           LogicSeams::Instance().capital_errands.Any();
  }
  const bool is_chosen = IsTargetOfType(SceneObjType::FallItem);
  SceneObj* drop = is_chosen ? HudLink::GetTargetObj() : ChooseDrop();
  if (!drop) return false;
  if (!is_chosen) HudLink::SetTargetObj(drop);

  const MoveToPosCache& cache = scene.GetMoveToPosCache();
  const bool is_under_way =
      cache.target_obj.Get() == drop && cache.Tile() == drop->GetLogicPos() && Self().IsMove();
  // The rule is to walk on with the distance that the move cache holds. That is the distance of the
  // last walk, which may have been to a monster several tiles off: the role would stop short of the
  // drop, ask for it from there and have it taken from the scene after four such arrivals. The
  // pick range of a new approach is used instead.
  if (!is_under_way) logic_.MoveToObj(*drop, false, PickRange(*drop));
  return true;
}

// ---- The choices that a type of scene may make differently ----

bool BaseSceneLogic::IsGuiJiMonsterEnemy(const SceneObj& object) const {
  return IsMonsterOrShadow(object) && !static_cast<const Character&>(object).IsRealDead() &&
         Scene::Instance().IsEnemy(object) && !IsRestingOffline(object);
}

SceneObj* BaseSceneLogic::GetGuiJiMonsterEnemy(double squared_radius) const {
  const ObjList<Monster> monsters = Scene::Instance().GetMonsterList();
  const TilePos from = Self().GetLogicPos();
  SceneObj* boss = SelectBossObjHelper(monsters, from, squared_radius, SelectType::Enemy).object;
  return boss ? boss : SelectObjHelper(monsters, from, squared_radius, SelectType::Enemy).object;
}

std::optional<TilePos> BaseSceneLogic::GetGuiJiMonsterPos() const {
  std::optional<TilePos> nearest;
  double limit = kFarthestRecord * kFarthestRecord;
  for (const auto& [obj_id, record] : Scene::Instance().GetObjMoveInfoList()) {
    const double distance = DistanceSquared(Self().GetLogicPos(), record.GetTile());
    if (distance < limit && record.GetVo().obj_type == SceneObjType::Monster &&
        IsAttackMonster(record.GetVo().type_special_id)) {
      nearest = record.GetTile();
      limit = distance;
    }
  }
  return nearest;
}

}  // namespace corvanth
