/*
 * Drives the player's character on top of Role, adding camera zoom, on-screen text, global events
 * and reports to the server to what Role does. Update passes the frame on to the camera, walker,
 * jumper and charge, which do the detailed work. The flag no_sync_jump_ ties several parts
 * together: leaving a scene and flying into one both set it, SendMoveReq then stays silent and
 * CanDoAttack refuses, and a landing or a failed fly-in clears it.
 */
#include "world/actors/main_role.h"

#include "base/timers.h"
#include "framework/constants/fun_name.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "framework/tables/fb_scene_config_table.h"
#include "player/role/role_events.h"
#include "player/unlock/fun_open.h"
#include "protocol/config.h"
#include "protocol/game_enum.h"
#include "protocol/role_vo.h"
#include "ui/notices/ui_instance_mgr.h"
#include "world/actors/actor_events.h"
#include "world/actors/actor_services.h"
#include "world/actors/boards/fight_text_mgr.h"
#include "world/actors/character/flight.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using namespace COMMON_CONSTS;

// Counted in frames, so it is a minute at 60 frames a second and two minutes at 30.
constexpr int kIdleFrames = 3600;
constexpr float kFlyInDistance = 1200;
constexpr int kFlyInSpread = 300;
constexpr float kFarZoom = 0.6F;
// Must stay above kFarZoom, or RestoreZoom would not notice a view left at 0.6.
constexpr float kFarthestRestingZoom = 0.7F;

}  // namespace

MainRole::MainRole(std::shared_ptr<RoleVo> vo) : Role(SceneObjType::MainRole, std::move(vo)) {}

void MainRole::LoadInfoFromVo() {
  Role::LoadInfoFromVo();
  // The flag sits in the map handler, not in the role, so a new role clears what a flight may have
  // left set.
  HandleGameMapHandler().SetIsInnoreBlock(false);
  GetScope() += RoleData::Instance().NotifyAttrChange([this](const RoleChange& change) {
    const auto* field = std::get_if<RoleField>(&change.key);
    // SetHp writes hp into the record itself and then calls Role::SetHp, so its own notice is
    // skipped here. Changes of hp from elsewhere still go through.
    if (field && !(is_showing_hp_ && change.Is(&RoleVo::hp))) OnVoValueChange(*field);
  });
  GetScope() += GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_ENTER,
                                        [this] { OnLeaveScene(); });
  GetScope() += GlobalEventSystem::Bind(RoleEventType::MAIN_ROLE_RECOVER,
                                        [this](int64_t amount) { FloatRecovery(amount); });
}

void MainRole::FloatRecovery(int64_t amount) const {
  // Just a number on the screen: neither the hit points nor the fight timers change. Nobody struck
  // the role, so both positions are its own.
  FightTextMgr::OnChangeHp({.target_type = SceneObjType::MainRole,
                            .deliverer_type = SceneObjType::Role,
                            .target_pos = GetRealPos(),
                            .deliverer_pos = GetRealPos(),
                            .value = amount});
}

// The record is about to describe the next scene, so this object must move and report no more.
void MainRole::OnLeaveScene() {
  // The end callback runs on a stop for whatever reason, so it is dropped before the path is
  // cleared and cannot act for the scene being left.
  walker_.ForgetEndCallback();
  ClearPathInfo();
  mover_.Halt();
  no_sync_jump_ = true;
  UiInstanceMgr::Instance().HideXunLuUi();
}

void MainRole::ResetViewCenter() {
  HandleGameMapHandler().ResetViewCenterPoint();
  // While the role rides on another's mount, the view centres on the owner of the mount.
  const Role* owner = GetMountOwnerRole();
  camera_.Recentre((owner ? owner->GetModel() : GetModel()).GetPos());
}

void MainRole::Update(double now, double elapsed) {
  Role::Update(now, elapsed);
  CheckIdleHunting();
  const Role* owner = GetMountOwnerRole();
  camera_.Follow((owner ? owner->GetModel() : GetModel()).GetPos(), GetFlyingHeight());
  walker_.Update(now, elapsed);
  jumper_.Update(now);
  charge_.Update(now);
  RestoreZoom();
}

// A player who has stood about for a minute is sent hunting.
void MainRole::CheckIdleHunting() {
  const bool is_idle = IsStand() && !ActorServices::Instance().idle_vetoes.Any();
  // In a scene of another type the function returns before the count is reset, so the cap keeps it
  // from growing without end. Moving or a single veto puts it back to 0.
  stand_time_ = is_idle ? std::min(stand_time_ + 1, kIdleFrames) : 0;
  Scene& scene = Scene::Instance();
  if (stand_time_ < kIdleFrames || scene.GetSceneType() != SceneType::Common) return;
  // The plain rule would leave the count full, asking for the hunt on every frame until the role
  // moved, so a flight that the scene refuses would be asked for each frame. It starts over
  // instead.
  stand_time_ = 0;
  const std::optional<HuntingGround> ground = ActorServices::Instance().idle_hunting_ground();
  // Without a ground nothing is sent, and the next attempt comes after another 3600 idle frames.
  if (!ground) return;
  MoveToPosCache& cache = scene.GetMoveToPosCache();
  cache.target_obj_type = SceneObjType::Monster;
  cache.x = ground->tile.x;
  cache.y = ground->tile.y;
  scene.GetSceneLogic().FlyToPos(ground->tile, ground->scene_id, SceneObjType::Monster, false);
}

void MainRole::RestoreZoom() const {
  // Brings back a far view that no flight or upward jump accounts for any more. Those two need the
  // low scale and are left alone.
  if (HandleGameMapHandler().GetCameraScale() < kFarthestRestingZoom && !GetIsFlying() &&
      jump_.jumping_process != JUMPING_PROCESS_TYPE::JUMPING_UP) {
    Scene::Instance().SetSceneCameraScaleTo(1, 0.5);
  }
}

void MainRole::OnLogicPosChange() {
  Role::OnLogicPosChange();
  CheckSafeArea();
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_POS_CHANGE, GetLogicPos());
}

void MainRole::CheckSafeArea() {
  // Acts just when the role crosses the border, so the text is not repeated on each tile. Below
  // the level the flag is left untouched; a role that reaches the level inside a safe area gets
  // the text on its next change of tile.
  if (GetVo().level < XIN_SHOU_LEVEL || IsInSafeArea() == is_in_safe_) return;
  is_in_safe_ = !is_in_safe_;
  is_in_safe_ ? scene_text_.EnterSafe() : scene_text_.LeaveSafe();
}

// ---- What it may do ----

bool MainRole::IsGuide() const { return ActorServices::Instance().is_new_player(); }

bool MainRole::IsEscorting() const { return GetVo().husong_color > 0 && GetVo().husong_taskid > 0; }

bool MainRole::CanDoMove() const {
  if (!GetParentScene() || IsRealDead() || IsDead() || IsAtk()) return false;
  if (IsXuanYun() || IsDingShen() || IsMultiMountPartner() || IsJumping()) return false;
  if (leap_.IsPlaying() || IsChongfenging() || IsGuide()) return false;
  // The scene's own ban on moving does not count during a fly-in, but the other checks and the
  // vetoes still do.
  if (!no_sync_jump_ && !GetParentScene()->GetSceneLogic().CanMove()) return false;
  return !ActorServices::Instance().move_vetoes.Any();
}

bool MainRole::CanDoAttack() const {
  return !IsDead() && !IsXuanYun() && !IsBianXingFool() && !GetIsFlying() && !IsJumping() &&
         !leap_.IsPlaying() && !no_sync_jump_;
}

// The first check that fails decides the answer, so their order chooses which reason the player
// reads. An empty verdict refuses without words, as does the last line for an escort.
MountVerdict MainRole::CanMount() const {
  const Scene& scene = Scene::Instance();
  if (GetSpecialResId() > 0) return {};
  if (scene.GetCurFbSceneCfg().pb_mount != 0) return {false, Lang("Mount", "NotMountScene")};
  if (!FunOpen::Instance().GetFunIsOpened(FunName::AutoOnMount) || GetIsFlying() ||
      ActorServices::Instance().mount_vetoes.Any()) {
    return {};
  }
  // In the open world, a peaceful player may ride away from monsters.
  const bool any_fight_counts =
      scene.GetSceneType() != SceneType::Common || GetVo().attack_mode == GameEnum::ATTACK_MODE_ALL;
  if (IsFightStateByRole() || (any_fight_counts && IsFightState())) {
    return {false, Lang("Mount", "FightUpMount")};
  }
  if (IsDead()) return {false, Lang("Mount", "DeadUpMount")};
  return {!IsEscorting()};
}

// ---- Paths ----

bool MainRole::DoMoveOperate(TilePos tile, int range, Callback end_func, bool is_auto,
                             std::optional<bool> is_auto_jump) {
  return walker_.Start({tile, range, std::move(end_func), is_auto, is_auto_jump});
}

void MainRole::ClearPathInfo() {
  walker_.Clear();
  // The leg under way is kept by the mover, apart from the walker's path, so both must be cleared.
  mover_.segment.Clear();
}

Vec2 MainRole::GetMoveEndRealPos() const {
  return GetPathPosList().empty() ? Vec2{} : GetPathPosList().back().pos;
}

void MainRole::SendMoveReq(std::optional<double> distance, std::optional<double> height) const {
  if (no_sync_jump_) return;
  const MoveSegment& leg = GetMoveSegment();
  // The leg's length is in world units and is divided by the tile width to give tiles. An explicit
  // 0 is not the same as no value: it is sent as 0, while a missing distance means the whole leg.
  Scene::SendMoveReq(leg.Dir().Angle(), GetLogicPos(),
                     distance.value_or(leg.Total() / Config::SCENE_TILE_WIDTH),
                     height.value_or(jump_.jumping_height));
}

void MainRole::QuitStateMove() {
  // A distance of 0 reports that the walk has ended here. Jumps and special moves are left out,
  // since their end is not a walk's.
  if (!GetIsSpecialMove() && !IsJumping()) SendMoveReq(0);
}

// ---- Fighting ----

bool MainRole::DoAttack(const Attack& attack) {
  // Role::DoAttack stands last because it starts the attack: the refusals before it must come
  // first, and the event below follows an attack that was really made.
  if (IsMove() || IsJumping() || GetIsSpecialMove() || !Role::DoAttack(attack)) return false;
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_USE_SKILL, attack.skill_id);
  return true;
}

void MainRole::QuitStateAttack() {
  Role::QuitStateAttack();
  // A move asked for during the attack was kept, and sets off now. This may run while StateMachine
  // is still quitting the attack; a state change made here then stands, and the one in progress is
  // not entered.
  walker_.Replay(walker_.move_cache_on_atk_end);
}

void MainRole::SetHp(int64_t hp) {
  // The flag must cover the write to the record and no more, or the handler bound in
  // LoadInfoFromVo would miss later changes of hp.
  is_showing_hp_ = true;
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::hp, hp);
  is_showing_hp_ = false;
  Role::SetHp(hp);
}

void MainRole::EnterFightState() {
  scene_text_.EnterFight();
  Role::EnterFightState();
}

void MainRole::LeaveFightState() {
  scene_text_.LeaveFight();
  Role::LeaveFightState();
}

void MainRole::EnterStateDead() {
  Role::EnterStateDead();
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_DEAD, this);
}

void MainRole::ReAlive() { GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_REALIVE, this); }

bool MainRole::ReqChongfengToObj(const SceneObj& target, Callback callback) {
  return charge_.Request(target, std::move(callback));
}

// ---- Jumps ----

void MainRole::JumpToPoint(Vec2 world, bool may_hop, bool clear_path) {
  jumper_.JumpToPoint(world, may_hop, clear_path);
}

void MainRole::StartJumpUp(int action, double extra_height, bool is_hop) {
  // A new player's jump starts from the height already flown and leaves the zoom alone;
  // StartJumpDown makes the same exception, so zooming out and back stay paired.
  if (IsGuide()) return Role::StartJumpUp(action, extra_height + GetFlyingHeight(), is_hop);
  Role::StartJumpUp(action, extra_height, is_hop);
  Scene::Instance().SetSceneCameraScaleTo(kFarZoom, 1);
}

void MainRole::StartJumpDown() {
  Role::StartJumpDown();
  if (!IsGuide()) Scene::Instance().SetSceneCameraScaleTo(1, 0.5);
}

void MainRole::OnJumpingDownEnd() {
  Role::OnJumpingDownEnd();
  jumper_.ReportLanding();
  jumper_.ForgetDirection();
  // The fly-in's silence ends before the walk goes on, not after: a move kept from the air would
  // otherwise set off unreported, and the server would hold the role where it landed.
  no_sync_jump_ = false;
  walker_.OnLanded();
}

void MainRole::MountAppeChange() {
  Role::MountAppeChange();
  // In mid-air a hop would be a second jump, and would lose the first one's way over the gap.
  if (!IsJumping()) JumpToPoint(GetRealPos(), true, false);
}

// ---- Flight ----

void MainRole::StartFlyingUp() {
  if (GetFlyingProcess() == FLYING_PROCESS_TYPE::FLYING_UP) return;
  Role::StartFlyingUp();
  Scene& scene = Scene::Instance();
  // Lasts as long as the rest of the climb, so the zoom and the rise end together: from half the
  // full height it takes half the time. The way down is timed likewise from the height left.
  scene.SetSceneCameraScaleTo(FLYING_CAMCERA_SCALE,
                              (FLYING_MAX_HEIGHT - GetFlyingHeight()) / Flight::kRiseSpeed);
  HandleGameMapHandler().SetIsInnoreBlock(true);
  scene.GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::NOT);
}

void MainRole::OnFlyingUpEnd() {
  if (GetFlyingProcess() == FLYING_PROCESS_TYPE::FLYING_IN_MAX_HEIGHT) return;
  Role::OnFlyingUpEnd();
  // Settles the view at the flight's scale within 0.1 seconds, however far the longer zoom had
  // come.
  Scene::Instance().SetSceneCameraScaleTo(FLYING_CAMCERA_SCALE, 0.1);
  HandleGameMapHandler().SetIsInnoreBlock(true);
}

void MainRole::StartFlyingDown() {
  if (GetFlyingProcess() == FLYING_PROCESS_TYPE::FLYING_DOWN) return;
  Role::StartFlyingDown();
  Scene::Instance().SetSceneCameraScaleTo(1, GetFlyingHeight() / Flight::kLandingSpeed);
  HandleGameMapHandler().SetIsInnoreBlock(false);
}

void MainRole::OnFlyingDownEnd() {
  if (!GetIsFlying()) return;
  Role::OnFlyingDownEnd();
  // StartFlyingDown has cleared this already; clearing it again covers a flight that ends without
  // a descent.
  HandleGameMapHandler().SetIsInnoreBlock(false);
}

// ---- Entrances and exits ----

void MainRole::JumpUpSceneChange(Callback callback, std::optional<int> target_scene_id) {
  // Just the presence of a target scene is passed on, not its number.
  leap_.Leave(SceneLeap::Style::kPlain, std::move(callback), target_scene_id.has_value());
}

void MainRole::JumpUpToFuBenSceneChange(Callback callback, std::optional<int> target) {
  leap_.Leave(SceneLeap::Style::kDungeon, std::move(callback), target.has_value());
}

void MainRole::JumpDownSceneChange(Callback callback, bool fly_in) {
  Arrive(SceneLeap::Style::kPlain, std::move(callback), fly_in);
}

void MainRole::JumpDownToFuBenSceneChange(Callback callback, bool fly_in) {
  Arrive(SceneLeap::Style::kDungeon, std::move(callback), fly_in);
}

void MainRole::Arrive(SceneLeap::Style style, Callback callback, bool fly_in) {
  // Checked before the fly-in as well, which would otherwise shift the role in the middle of a
  // leap.
  if (leap_.IsPlaying()) return;
  if (!fly_in) return leap_.Arrive(style, std::move(callback));

  // Read before the role is shifted, as the way back is not kept elsewhere. From a home at (5000,
  // 800) it starts at x 3800, with y between 500 and 1100.
  const Vec2 home = GetRealPos();
  no_sync_jump_ = true;
  SetRealPos(home + Vec2{-kFlyInDistance, GameMath::Rand(-kFlyInSpread, kFlyInSpread)});
  // The jump belongs to this role: a role made for the next scene in the meantime would otherwise
  // leap to a spot of the map that it left.
  GetScope() += GlobalTimerQuest::AddDelayTimer([this, home] { FlyIn(home); }, 0.1);
}

void MainRole::FlyIn(Vec2 home) {
  JumpToPoint(home, true, true);
  // JumpToPoint returns nothing, so this is how a refusal shows. If the jump began,
  // OnJumpingDownEnd clears no_sync_jump_ on landing.
  if (IsJumping()) return;
  // It could not jump, and must not be left out there, cut off from the server.
  SetRealPos(home);
  no_sync_jump_ = false;
}

void MainRole::InitMainRoleBirth() { HandleGameMapHandler().SetCameraScale(kFarZoom); }

void MainRole::StartMainRoleBirth(Callback callback) {
  Scene::Instance().SetSceneCameraScaleTo(1, 2);
  // Comes half a second after the 2 seconds asked for the zoom. The timer is held in the role's
  // scope, like the one for the fly-in, and so belongs to this role.
  if (callback) GetScope() += GlobalTimerQuest::AddDelayTimer(std::move(callback), 2.5);
}

}  // namespace corvanth
