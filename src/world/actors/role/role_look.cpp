/*
 * Builds a role's model layer by layer from its record, action and facing. Draw first settles
 * whether a special body replaces the plain one, then requests the mount, the gear and finally the
 * body, and each request passes through Play. The mount decides which action name the gear and
 * body use, so rider, weapon and wings agree. An empty path stands for a layer with nothing to
 * show.
 */
#include "world/actors/role/role_look.h"

#include "base/maths.h"
#include "framework/resources/res_path.h"
#include "world/actors/actor_services.h"
#include "world/actors/role.h"
#include "world/actors/role/role_res_ids.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using namespace InnerLayerType;

constexpr int kBathingResBase = 500;
// In the hot spring a pair holds one pose together, the leader standing and the other sitting
// before it; a role hit by a snowball or hot water sits dazed where it stands.
constexpr std::string_view kPairLeadPose = "pose";
constexpr std::string_view kPairFollowPose = "sit";
constexpr std::string_view kDazedPose = "sit";
constexpr Vec2 kFaBaoOffset{-44, 104};  // Behind the shoulder of a role that faces right.

// Whatever is neither a move nor one of the three attacks falls through to sitting still, a jump
// included.
std::string_view RidingAction(std::string_view action) {
  if (action == SceneObjState::Move) return "mrun";
  if (action == SceneObjState::Atk) return SceneObjState::QAtk;
  if (action == SceneObjState::Atk2) return SceneObjState::QAtk2;
  if (action == SceneObjState::Atk3) return SceneObjState::QAtk3;
  return "mstand";
}

}  // namespace

// Only a mount that faces the viewer has its head in front of the rider.
bool HasMountUpRes(int mount_id, int res_dir, std::string_view) {
  return mount_id > 0 && res_dir == GameMath::DirDown;
}

MountResInfo RoleLook::GetMountResInfo(std::string_view action, int mount_id, int res_dir) {
  MountResInfo info;
  info.rel_action_name = action;
  // Without a mount, or in death, both paths stay empty and the role keeps the action it was asked
  // for.
  if (mount_id <= 0 || action == SceneObjState::Dead) return info;

  // The mount has only two gaits here: for an attack it stands while the rider plays the mounted
  // attack, and for a move it plays Move while the rider plays mrun.
  const std::string_view gait = action == SceneObjState::Move ? action : SceneObjState::Stand;
  info.mount = ResPath::GetMountAnimPath(mount_id, gait, res_dir);
  if (HasMountUpRes(mount_id, res_dir, gait)) {
    info.mount_up = ResPath::GetMountUpAnimPath(mount_id, gait, res_dir);
  }
  info.rel_action_name = RidingAction(action);
  return info;
}

// The order is one of precedence: a special resource id beats the body_look service, and that
// beats the hot spring's bathing body. An empty result means the plain body, which is also what
// allows a mount and gear in Draw.
std::optional<BodyLook> RoleLook::SpecialBody(std::string_view action) const {
  const int res_dir = role_.GetResDirNumAndFlipFlag().dir_number;
  if (const int monster = role_.GetSpecialResId(); monster > 0) {
    return BodyLook{ResPath::GetMonsterAnimPath(monster, action, res_dir)};
  }
  if (auto look = ActorServices::Instance().body_look.First(role_, action, res_dir)) return look;
  if (Scene::Instance().GetSceneType() != SceneType::HotSpring) return std::nullopt;
  // A base profession of 2 gives body 502.
  return BodyLook{ResPath::GetRoleAnimPath(kBathingResBase + role_.GetRoleBaseProf(),
                                           BathingAction(action), res_dir)};
}

std::string_view RoleLook::BathingAction(std::string_view action) const {
  const RoleVo& vo = role_.GetVo();
  // Death and movement are tested first, so a dazed or paired bather still walks and dies as
  // usual; a daze in turn breaks the pair's pose.
  if (action == SceneObjState::Dead || action == SceneObjState::Move) return action;
  if (vo.is_in_snow || vo.is_in_hot_water) return kDazedPose;
  if (vo.shuangxiu_state == 1 && vo.shuangxiu_partner_obj >= 0) {
    return vo.shuangxiu_identity == 1 ? kPairLeadPose : kPairFollowPose;
  }
  return action;
}

BodyLook RoleLook::Body(std::string_view action) const {
  if (std::optional<BodyLook> special = SpecialBody(action)) return *special;
  const int res_id = ResIdsOf(role_.GetVo()).body;
  return {ResPath::GetRoleAnimPath(res_id, action, role_.GetResDirNumAndFlipFlag().dir_number)};
}

void RoleLook::Draw(std::string_view action, LayerAnimOptions options) {
  const bool is_plain = !SpecialBody(action);
  // A rider jumps in the saddle, and its mount with it; flight leaves the mount behind.
  const bool can_ride = is_plain && !role_.GetIsFlying();
  const bool is_passenger = role_.IsMultiMountPartner();
  // ResIdsOf gives a passenger no mount, so the shared id is taken from the record; without it the
  // passenger would be given a standing action instead of a seated one.
  const int mount_id = is_passenger ? role_.GetVo().multi_mount_res_id : role_.GetMountResId();
  MountResInfo info =
      GetMountResInfo(action, can_ride ? mount_id : 0, role_.GetResDirNumAndFlipFlag().dir_number);
  // Emptied only after the riding action has been worked out: the passenger sits, but the carrier
  // alone draws the mount.
  if (is_passenger) info.mount = info.mount_up = {};
  DrawMount(info, action, options.flip_x);

  const bool has_gear = is_plain && action != SceneObjState::Dead;
  // An empty action is the signal on which DrawWeapon and DrawWings clear their layers, for a
  // special body as for a dead one.
  const std::string_view gear_action = has_gear ? info.rel_action_name : std::string_view();
  DrawWeapon(gear_action, options);
  DrawWings(gear_action, options);
  DrawFaBao(has_gear);
  DrawHalo(has_gear);

  // The body comes last: any later request would cancel a hidden body's report of its end.
  const BodyLook body = Body(info.rel_action_name);
  // Replaced only now, after mount and gear have been requested, so a body's own flip applies to
  // the body alone.
  options.flip_x = body.flip_x.value_or(options.flip_x);
  Play(Main, body.path, options);
}

void RoleLook::DrawMount(const MountResInfo& info, std::string_view action, bool flip_x) {
  // Both halves of the mount get the same options, which keeps the head in time and in place with
  // the rest.
  const LayerAnimOptions options{
      .flip_x = flip_x,
      .frame_interval = action == SceneObjState::Move ? FrameTime::Move : FrameTime::MountStand,
      .position = Vec2{0, info.mount_offset_y}};
  Play(Mount, info.mount, options);
  Play(MountHead, info.mount_up, options);
}

void RoleLook::DrawWeapon(std::string_view action, const LayerAnimOptions& options) {
  const int res_dir = role_.GetResDirNumAndFlipFlag().dir_number;
  const int res_id = ResIdsOf(role_.GetVo()).weapon;
  const bool is_behind = res_dir == GameMath::DirUp;
  // The layer on the other side is cleared first; otherwise a role that turns to or from DirUp
  // would show the weapon both before and behind its body.
  Play(is_behind ? WuqiUp : WuqiDown, {});
  Play(is_behind ? WuqiDown : WuqiUp,
       action.empty() ? AnimPath{} : ResPath::GetWuqiAnimPath(res_id, action, res_dir), options);
}

void RoleLook::DrawWings(std::string_view action, const LayerAnimOptions& options) {
  const int res_dir = role_.GetResDirNumAndFlipFlag().dir_number;
  const int res_id = ResIdsOf(role_.GetVo()).wing;
  const bool has_wings = res_id > 0 && !action.empty();
  // Set only where there are wings to fold, so a role without wings, or one whose gear is hidden,
  // does not report folded ones.
  are_wings_folded_ = has_wings && role_.AreWingsAway();
  // The reverse of the weapon: wings lie over the body when the role faces DirUp and under it
  // otherwise.
  const bool is_in_front = res_dir == GameMath::DirUp;
  Play(is_in_front ? ChibangDown : ChibangUp, {});
  Play(is_in_front ? ChibangUp : ChibangDown,
       has_wings && !are_wings_folded_ ? ResPath::GetChibangAnimPath(res_id, action, res_dir)
                                       : AnimPath{},
       options);
}

Vec2 RoleLook::FaBaoOffset() const {
  // A flipped role has its shoulder on the other side, so x goes from -44 to 44 while y stays 104.
  return {role_.GetResDirNumAndFlipFlag().flip_x ? -kFaBaoOffset.x : kFaBaoOffset.x,
          kFaBaoOffset.y};
}

void RoleLook::DrawFaBao(bool shown) {
  const int res_id = ResIdsOf(role_.GetVo()).fabao;
  if (!shown || res_id <= 0) return Play(FaBao, {});
  // The sheet is the standing one for DirDown whatever the role does; only the offset follows its
  // facing.
  Play(FaBao, ResPath::GetFaBaoAnimPath(res_id, SceneObjState::Stand, GameMath::DirDown),
       {.position = FaBaoOffset()});
}

void RoleLook::DrawHalo(bool shown) {
  const int res_id = ResIdsOf(role_.GetVo()).halo;
  Play(Guanghuan, shown && res_id > 0 ? ResPath::GetEffectAnimPath(res_id) : AnimPath{},
       {.frame_interval = FrameTime::RoleGuanghuan});
}

void RoleLook::Play(int layer, const AnimPath& path, const LayerAnimOptions& options) {
  role_.GetModel().ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, layer, path, options);
}

}  // namespace corvanth
