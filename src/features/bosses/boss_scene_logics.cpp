#include "features/bosses/boss_scene_logics.h"

#include <limits>

#include "features/bosses/boss_ctrl.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_data.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/society/society_ctrl.h"
#include "player/society/society_data.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/view_manager.h"
#include "world/actors/main_role.h"
#include "world/actors/monster.h"
#include "world/logic/auto_battle.h"
#include "world/logic/cross_server_logics.h"
#include "world/logic/logic_consts.h"
#include "world/logic/scene_logic.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

// Monsters out of view are walked to only when nearer than this many tiles.
constexpr int kUnseenReach = 20;
// Players are fought first within this many tiles; the searches compare squared distances.
constexpr double kPlayerReach = COMMON_CONSTS::SELECT_OBJ_DISTANCE;
// How often the objects out of view are asked for.
constexpr double kMoveObjSeconds = 3;
// Automatic battle walks towards unseen monsters without its usual pause: the next walk is due.
constexpr double kWalkAtOnce = 3;
// How often the sacred grounds look at the time the role must leave.
constexpr double kLeaveCheckSeconds = 1;

BossCtrl& Ctrl() { return BossCtrl::Instance(); }
BossData& Model() { return BossCtrl::Instance().Data(); }

// Whether the object is a monster whose row makes it a boss.
bool IsBossMonster(const SceneObj* object) {
  const auto* monster = dynamic_cast<const Monster*>(object);
  const MonsterRow* row = monster ? BossData::GetMonsterInfo(monster->GetMonsterId()) : nullptr;
  return row && row->IsBoss();
}

// A target stays while it is there, alive and an enemy, whatever it is: players included.
bool KeepsLiveEnemy(const SceneObj& object) {
  if (const auto* character = dynamic_cast<const Character*>(&object)) {
    if (character->IsRealDead()) return false;
  }
  return static_cast<bool>(Scene::Instance().IsEnemy(object));
}

// With nothing targeted, the nearest enemy player in reach is fought before any monster.
void TargetEnemyPlayerInReach(const BaseSceneLogic& logic) {
  if (MainuiData::GetTargetObj()) return;
  Scene& scene = Scene::Instance();
  const MainRole& self = scene.GetMainRole();
  const Selection nearest =
      SelectObjHelper(scene.Objects().OfKind(SceneObjType::Role), self.GetLogicPos(),
                      kPlayerReach * kPlayerReach, SelectType::Enemy);
  const auto* role = dynamic_cast<const Role*>(nearest.object);
  if (role && logic.IsRoleEnemy(*role, self)) hud::SetTargetObj(nearest.object);
}

// Lets go of a boss target with a word once the day's allowance is used up; true when it did.
bool DropTiredBossTarget(const SceneObj* target, bool tired) {
  if (!tired || !IsBossMonster(target)) return false;
  SysMsgCtrl::ErrorRemind(Lang("Boss", "OutTire"));
  Scene::Instance().ClearAllOperate();
  hud::SetTargetObj(nullptr);
  return true;
}

// Anger still full on leaving means the server put the role out.
void SayWhyIfDrivenOut(SceneType type) {
  if (Model().GetDabaoBossAngryValue().first >= BossData::kFullAnger) Ctrl().OpenDriveView(type);
}

}  // namespace

// ---- Shared by the kinds that fight over bosses ----

bool ContestedGroundLogic::IsGuiJiMonsterEnemy(const SceneObj& object) const {
  return KeepsLiveEnemy(object);
}

// The nearest monster out of view that may be attacked, within reach; none leaves the role be.
std::optional<TilePos> BossGroundLogic::GetGuiJiMonsterPos() const {
  Scene& scene = Scene::Instance();
  const TilePos self = scene.GetMainRole().GetLogicPos();
  std::optional<TilePos> nearest;
  int64_t best = int64_t{kUnseenReach} * kUnseenReach;
  for (const auto& [obj_id, record] : scene.GetObjMoveInfoList()) {
    const MapMoveVo& vo = record.GetVo();
    if (vo.obj_type != SceneObjType::Monster || !IsAttackMonster(vo.type_special_id)) continue;
    const TilePos tile = record.GetTile();
    const int64_t dx = tile.x - self.x;
    const int64_t dy = tile.y - self.y;
    const int64_t distance = dx * dx + dy * dy;
    if (distance < best) {
      best = distance;
      nearest = tile;
    }
  }
  return nearest;
}

double BossGroundLogic::GetMoveObjAllInfoFrequency() const { return kMoveObjSeconds; }

bool ContestedGroundLogic::GuaiJiMonsterUpdate(double now, double elapsed) {
  Battle().SetNextWalkTime(now - kWalkAtOnce);
  if (RolePickUpFallItem()) return true;
  TargetEnemyPlayerInReach(*this);
  return KindStep(now, elapsed);
}

// ---- World bosses ----

void WorldBossSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  boss::SendWorldBossReq(BossReqType::ALLINFO);
  BossGroundLogic::Enter(old_type, new_type);
  ViewManager::Instance().CloseAllView();
  Ctrl().EnterSceneCallback();
}

void WorldBossSceneLogic::Out(SceneType old_type, SceneType new_type) {
  BossGroundLogic::Out(old_type, new_type);
  boss::SendWorldBossReq(BossReqType::ALLINFO);
  Ctrl().OutSceneCallback();
}

// Once the day's world bosses are fought, a boss target is let go with a word; anything else is
// fought as usual.
bool WorldBossSceneLogic::KindStep(double now, double elapsed) {
  const auto [tire, day_max] = Model().GetWorldBossTire();
  const bool tired = tire && day_max <= *tire;
  const bool dropped = DropTiredBossTarget(MainuiData::GetTargetObj(), tired);
  SceneObj* target = MainuiData::GetTargetObj();
  if (!tired || (!target && !dropped) || (target && !IsBossMonster(target))) {
    return ContestedGroundLogic::KindStep(now, elapsed);
  }
  return false;
}

// ---- Dabao bosses ----

void DabaoBossSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  boss::SendDongKuBossReq(BossReqType::SINGLELAYERINFO, Model().GetCurSelectBossID().layer);
  Ctrl().OpenAngryView();
  BossGroundLogic::Enter(old_type, new_type);
  ViewManager::Instance().CloseAllView();
  Ctrl().EnterSceneCallback();
}

void DabaoBossSceneLogic::Out(SceneType old_type, SceneType new_type) {
  BossGroundLogic::Out(old_type, new_type);
  Ctrl().OutSceneCallback();
  boss::SendDongKuBossReq(BossReqType::ALLINFO);
  Ctrl().CloseAngryView();
  SayWhyIfDrivenOut(SceneType::DABAO_BOSS);
}

// ---- VIP bosses ----

void VipBossSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  boss::SendVipBossReq(BossReqType::SINGLELAYERINFO, Model().GetCurSelectBossID().layer);
  BossGroundLogic::Enter(old_type, new_type);
  ViewManager::Instance().CloseAllView();
  Ctrl().EnterSceneCallback();
}

void VipBossSceneLogic::Out(SceneType old_type, SceneType new_type) {
  BossGroundLogic::Out(old_type, new_type);
  Ctrl().OutSceneCallback();
  boss::SendVipAllReq();
}

// ---- ShangGu bosses ----

void SgBossSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  BossGroundLogic::Enter(old_type, new_type);
  ViewManager::Instance().CloseAllView();
  Ctrl().OpenAngryView();
  Ctrl().OpenBossEliteView();
  Ctrl().EnterSceneCallback();
}

void SgBossSceneLogic::Out(SceneType old_type, SceneType new_type) {
  BossGroundLogic::Out(old_type, new_type);
  Ctrl().OutSceneCallback();
  UiInstanceMgr::Instance().CloseRewardAction();
  Ctrl().CloseAngryView();
  Ctrl().CloseBossEliteView();
  SayWhyIfDrivenOut(SceneType::SG_BOSS);
}

double SgBossSceneLogic::GetMoveObjAllInfoFrequency() const {
  return CommonFbLogic::GetMoveObjAllInfoFrequency();
}

void SgBossSceneLogic::OpenFbSceneCd() { CommonFbLogic::OpenFbSceneCd(); }

bool SgBossSceneLogic::KindStep(double now, double elapsed) {
  if (!MainuiData::GetTargetObj()) {
    Monster* chosen = SelectMinDisMonster(Model().GetCurSelectBossID().boss_id);
    if (chosen) hud::SetTargetObj(chosen);
  }
  return ContestedGroundLogic::KindStep(now, elapsed);
}

// ---- Sacred bosses ----

void ShengyuBossSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  BossData& model = Model();
  // The plain rule asks for the layer the lobby chose. A role that came in another way (a
  // teleport, a return after a relog) has none chosen, and the request would name no layer, so
  // the ground's own layer stands in for the choice.
  if (!model.GetShengyuBossBossLayer()) {
    if (const SacredBossLayerRow* row =
            model.GetSacredBossLayerOfScene(Scene::Instance().GetSceneId())) {
      model.SetShengyuBossBossLayer(row->layer);
    }
  }
  // The plain rule would send the chosen layer as it stands; with no layer known at all (a scene
  // that no layer row names) the first is asked for, since the request has no word for none.
  boss::SendSacredBossReq(SACRED_BOSS_OPERA_TYPE::SACRED_BOSS_OPERA_TYPE_PLAYER_INFO,
                          model.GetShengyuBossBossLayer().value_or(1));
  ViewManager::Instance().CloseAllView();
  Ctrl().CreateBossAscription();
  Ctrl().ShengyuAscriptionUpdate();
}

void ShengyuBossSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  Ctrl().OutSceneCallback();
  Ctrl().OutShengyuSceneCallback();
  // The plain rule would call any leave time not after now a drive-out, a zero one too; but the
  // server sends zero while the role has no leave time, and an ordinary walk out is no drive-out.
  const std::optional<int64_t> leave = Model().GetShengyuBossBossLeaveTimestamp();
  if (leave && *leave > 0 && TimeCtrl::GetServerTime() >= static_cast<double>(*leave)) {
    Ctrl().OpenDriveView(SceneType::SHENGYU_BOSS);
  }
}

// Once a second, the leave icon is set to count down to the time the role must go.
void ShengyuBossSceneLogic::Update(double now, double elapsed) {
  CommonFbLogic::Update(now, elapsed);
  if (now - last_check_time_ <= kLeaveCheckSeconds) return;
  last_check_time_ = now;
  const std::optional<int64_t> leave = Model().GetShengyuBossBossLeaveTimestamp();
  if (leave && static_cast<double>(*leave) > TimeCtrl::GetServerTime()) {
    HudLink::Instance().set_dungeon_end_time(static_cast<double>(*leave));
  }
}

bool ShengyuBossSceneLogic::IsGuiJiMonsterEnemy(const SceneObj& object) const {
  return KeepsLiveEnemy(object);
}

// ---- Cross-server bosses ----

void KfBossSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CrossServerSceneLogic::Enter(old_type, new_type);
  ViewManager::Instance().CloseAllView();
  Ctrl().EnterSceneCallback();
}

// Leaving is a dungeon's leave, so the role gets its peace back; a team made for the ground is
// left with it.
void KfBossSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CrossServerSceneLogic::Out(old_type, new_type);
  CommonFbLogic::LeaveDungeon(new_type);
  Ctrl().OutSceneCallback();
  UiInstanceMgr::Instance().CloseRewardAction();
  if (SocietyData::Instance().GetIsInTeam()) SocietyCtrl::SendExitTeam();
}

bool KfBossSceneLogic::GuaiJiMonsterUpdate(double now, double elapsed) {
  Battle().SetNextWalkTime(now - kWalkAtOnce);
  if (RolePickUpFallItem()) return true;
  TargetEnemyPlayerInReach(*this);
  SceneObj* before = MainuiData::GetTargetObj();
  if (!before || before->GetType() == SceneObjType::GatherObj) TargetCrystalLeftToGather();

  const std::optional<std::pair<int, int>> tire = Model().GetCrossBossTire();
  const bool tired = tire && tire->second <= tire->first;
  const bool dropped = DropTiredBossTarget(before, tired);
  SceneObj* target = MainuiData::GetTargetObj();
  const bool gathering = target && target->GetType() == SceneObjType::GatherObj;
  if (!tired || (target && !gathering) || (!target && !dropped)) {
    return CrossServerSceneLogic::GuaiJiMonsterUpdate(now, elapsed);
  }
  return gathering;
}

// Each crystal in reach that the role may still gather becomes the target in turn, so the last
// kind found is the one walked to.
void KfBossSceneLogic::TargetCrystalLeftToGather() {
  const std::optional<std::pair<int, int>> left = Model().GetTreasureGatherTimes();
  for (const int gather_id : TREASURECRYTAL) {
    SceneObj* crystal = SelectMinDisGather(gather_id);
    if (!crystal) continue;
    const bool ordinary = gather_id == TREASURECRYTAL[0];
    const int times = !left ? 0 : ordinary ? left->second : left->first;
    if (times <= 0) continue;
    hud::SetTargetObj(crystal);
    MoveToObj(*crystal);
  }
}

bool KfBossSceneLogic::IsGuiJiMonsterEnemy(const SceneObj& object) const {
  return KeepsLiveEnemy(object);
}

std::optional<TilePos> KfBossSceneLogic::GetGuiJiMonsterPos() const {
  return CrossServerRules::NearestMonsterRecord(kUnseenReach);
}

// ---- Cavern bosses ----

void CaveBossSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  ViewManager::Instance().CloseAllView();
}

// ---- Personal bosses ----

void PersonalBossSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  ViewManager::Instance().CloseAllView();
}

void PersonalBossSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  UiInstanceMgr::Instance().CloseSceneCountDown();
  if (!Model().GetKillBossSucc()) dungeon::OpenFuBenLoseView();
}

// ---- Guild and feixian bosses ----

// Only the players themselves are friends: the usual tests before this one (safe areas, newcomers,
// shadows) keep their own answers.
Verdict GuildBossSceneLogic::IsRoleEnemy(const Role&, const Role&) const {
  return FbRules::NoRoleIsEnemy(true);
}

// Anything there that is not a player may stay the target.
bool GuildBossSceneLogic::IsGuiJiMonsterEnemy(const SceneObj& object) const {
  return object.GetType() != SceneObjType::Role;
}

void FeixianBossSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  dungeon::OpenTaskFollow();
  ViewManager::Instance().CloseAllView();
}

void FeixianBossSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  UiInstanceMgr::Instance().CloseSceneCountDown();
  dungeon::CloseTaskFollow();
}

void RegisterBossSceneLogics(Scope& scope) {
  scope += SceneLogic::Register<WorldBossSceneLogic>(SceneType::WorldBoss);
  scope += SceneLogic::Register<DabaoBossSceneLogic>(SceneType::DABAO_BOSS);
  scope += SceneLogic::Register<VipBossSceneLogic>(SceneType::VIP_BOSS);
  scope += SceneLogic::Register<PersonalBossSceneLogic>(SceneType::PERSON_BOSS);
  scope += SceneLogic::Register<KfBossSceneLogic>(SceneType::KF_BOSS);
  scope += SceneLogic::Register<SgBossSceneLogic>(SceneType::SG_BOSS);
  scope += SceneLogic::Register<ShengyuBossSceneLogic>(SceneType::SHENGYU_BOSS);
  scope += SceneLogic::Register<GuildBossSceneLogic>(SceneType::GuildBoss);
  scope += SceneLogic::Register<FeixianBossSceneLogic>(SceneType::FeixianBoss);
}

}  // namespace corvanth
