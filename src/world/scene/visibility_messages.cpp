/*
 * Turns the server's announcements about the view into objects of the scene. Each handler for an
 * entering object passes its message through Admit, which clears the id and yields a record, then
 * completes the record where needed and hands it to the factory. Characters that were announced in
 * mid-move are set going again by ResumeMove once they exist. Handlers for changes look the object
 * up by its id and do nothing if it is not there. Events go out after the scene has been updated,
 * so listeners find the new state.
 */
#include "world/scene/visibility_messages.h"

#include "base/status.h"
#include "protocol/base_vo.h"
#include "protocol/copy_fields.h"
#include "protocol/game_enum.h"
#include "ui/notices/avatar_manager.h"
#include "world/actors/main_role.h"
#include "world/scene/couple_halos.h"
#include "world/scene/look_seams.h"
#include "world/scene/move_sync.h"
#include "world/scene/object_factory.h"
#include "world/scene/scene.h"
#include "world/scene/world_events.h"

namespace corvanth {

VisibilityMessages::VisibilityMessages(Scene& scene) : scene_(scene) {
  RegisterProtocol(&VisibilityMessages::OnVisibleObjEnterRole);
  RegisterProtocol(&VisibilityMessages::OnVisibleObjEnterRoleShadow);
  RegisterProtocol(&VisibilityMessages::OnVisibleObjEnterMonster);
  RegisterProtocol(&VisibilityMessages::OnVisibleObjEnterFalling);
  RegisterProtocol(&VisibilityMessages::OnVisibleObjEnterGather);
  RegisterProtocol(&VisibilityMessages::OnVisibleObjEnterWorldEventObj);
  RegisterProtocol(&VisibilityMessages::OnVisibleObjEnterEffect);
  RegisterProtocol<SCVisibleObjEnterBattleFieldShenShi>([] {});  // Nothing stands for these.
  RegisterProtocol(&VisibilityMessages::OnVisibleObjLeave);
  RegisterProtocol(&VisibilityMessages::OnRoleVisibleChange);
  RegisterProtocol(&VisibilityMessages::OnRoleSpecialAppearanceChange);
  RegisterProtocol(&VisibilityMessages::OnGatherChange);
}

// The old holder of the id has to go before the new object is made, or two would answer to one id.
// The factory is told as well, since a drop may still be waiting there under that id and not yet
// be in the scene.
template <typename Vo, typename Announcement>
Vo VisibilityMessages::Admit(const Announcement& message) {
  scene_.DeleteObj(message.obj_id);
  scene_.Factory().DeleteNotCreatedFallObj(message.obj_id);
  Vo vo = WithFieldsOf<Vo>(message);
  // Only character records have their speed converted from the server's unit; the check is made at
  // compile time, so records without that base never touch the field.
  if constexpr (std::derived_from<Vo, CharacterVo>) {
    vo.move_speed = Scene::ServerSpeedToClient(vo.move_speed);
  }
  return vo;
}

// The object must already exist, because the move is addressed to it by id. A distance of exactly
// kLeastDistance counts as standing still.
bool VisibilityMessages::ResumeMove(const CharacterVo& vo) const {
  if (vo.distance <= MoveSync::kLeastDistance) return false;
  scene_.Moves().DoObjMove(vo.Tile(), vo.obj_id, vo.dir, vo.distance);
  return true;
}

// The record is taken by value, so the name set here reaches the factory but not the caller's
// copy. The avatar keys are stored before the role is made.
Role* VisibilityMessages::CreateRole(RoleVo vo) {
  vo.name = vo.role_name;
  AvatarManager::Instance().SetAvatarKey(vo.role_id, vo.avatar_key_big, vo.avatar_key_small);
  return scene_.Factory().CreateRole(vo);
}

void VisibilityMessages::OnVisibleObjEnterRole(const SCVisibleObjEnterRole& message) {
  auto vo = Admit<RoleVo>(message);
  // These three fields have other names in the message than in the record, so they are carried
  // over by hand.
  vo.use_jingling_imageid = message.jingling_use_imageid;
  vo.use_jingling_special_img = message.jingling_phantom_img;
  vo.use_jingling_halo_img = message.jingling_halo_img;
  // This has to come before CreateRole, which works on its own copy of the record.
  TakePetTitle(vo);
  Role* role = CreateRole(vo);
  if (!role) return;

  PairRiders(*role);
  // The jump is worked out only for a role whose move was taken up again.
  if (ResumeMove(vo)) role->CalcJumpProcessOnEnter();
  scene_.Halos().VisibleObjEnterRoleToAddCoupleEffect(*role);
  Fire(SceneEventType::ROLE_ENTERED_VIEW, role);
}

// Moves the first matching title out of the list into its own field. The list keeps its length: if
// 8 is the pet title, 5, 8, 3 becomes 5, 3, 0. Further matches stay where they are.
void VisibilityMessages::TakePetTitle(RoleVo& vo) const {
  auto& titles = vo.used_title_list;
  const auto found = std::find_if(titles.begin(), titles.end(), [&](int title_id) {
    return LookSeams::Instance().is_lingpo_title(title_id);
  });
  if (found == titles.end()) return;
  vo.use_pet_titleid = std::exchange(*found, 0);
  std::rotate(found, found + 1, titles.end());
}

// The two riders come into view one after the other, so the first may find no partner yet. The
// link is then made when the second is announced, and it is set on both sides at once for that
// reason.
void VisibilityMessages::PairRiders(Role& role) const {
  const RoleVo& vo = role.GetVo();
  role.SetMultiMountIdAndOnwerFlag(vo.multi_mount_res_id, vo.multi_mount_is_owner,
                                   vo.multi_mount_other_uid);
  if (vo.multi_mount_other_uid <= 0) return;
  Role* partner = scene_.GetAnyRoleByRoleId(vo.multi_mount_other_uid);
  if (!partner || partner == &role) return;
  role.SetMountOtherObjId(partner->GetObjId());
  partner->SetMountOtherObjId(role.GetObjId());
}

// A shadow is built from a role's record, but it is not paired with a rider, given a couple effect
// or announced by ROLE_ENTERED_VIEW.
void VisibilityMessages::OnVisibleObjEnterRoleShadow(const SCVisibleObjEnterRoleShadow& message) {
  auto vo = Admit<RoleVo>(message);
  vo.fight_mount_used_image_id = message.sword_charge_id;
  vo.is_shadow = 1;
  vo.attack_mode = GameEnum::ATTACK_MODE_GUILD;
  if (CreateRole(vo)) ResumeMove(vo);
}

void VisibilityMessages::OnVisibleObjEnterMonster(const SCVisibleObjEnterMonster& message) {
  const auto vo = Admit<MonsterVo>(message);
  if (scene_.Factory().CreateMonster(vo)) ResumeMove(vo);
  // This is sent even if the factory made no monster, which is why it carries the record and not
  // an object.
  Fire(ObjectEventType::VISIBLE_OBJ_ENTER_MONSTER, vo);
}

void VisibilityMessages::OnVisibleObjEnterFalling(const SCVisibleObjEnterFalling& message) {
  auto vo = Admit<FallItemVo>(message);
  const SceneType type = scene_.GetSceneType();
  const bool are_drops_private =
      type == SceneType::TEAM_EQUIP_FB || type == SceneType::HIGH_TEAM_EQUIP_FB;
  // In these two scene types a drop that belongs to another role is not created. Admit has run by
  // now, so whatever held the id before is gone all the same.
  if (are_drops_private && vo.owner_role_id != scene_.GetMainRole().GetRoleId()) return;
  vo.create_time = Status::NowTime();
  vo.scene_id = scene_.GetSceneId();
  scene_.Factory().CreateFallItem(vo);
}

void VisibilityMessages::OnVisibleObjEnterGather(const SCVisibleObjEnterGather& message) {
  scene_.Factory().CreateGather(Admit<GatherVo>(message));
}

void VisibilityMessages::OnVisibleObjEnterWorldEventObj(
    const SCVisibleObjEnterWorldEventObj& message) {
  const auto vo = Admit<EventVo>(message);
  if (scene_.Factory().CreateEventObj(vo)) ResumeMove(vo);
}

void VisibilityMessages::OnVisibleObjEnterEffect(const SCVisibleObjEnterEffect& message) {
  scene_.Factory().CreateServerEffect(Admit<ServerEffectVo>(message));
}

void VisibilityMessages::OnVisibleObjLeave(const SCVisibleObjLeave& message) {
  // The role is looked up before the deletion below, as its record names the other rider whose
  // link must be cleared.
  const Role* role = scene_.GetRoleByObjId(message.obj_id);
  if (role && !role->IsMainRole() && role->IsMultiMountPartner()) {
    // The other rider may be the main role too, and its link is cleared as well, not only another
    // role's: left standing, it would name an object id that the server hands out again, and the
    // next figure to get that id would pass for the main role's passenger.
    Role* owner = scene_.GetAnyRoleByRoleId(role->GetVo().multi_mount_other_uid);
    if (owner) owner->SetMountOtherObjId(COMMON_CONSTS::INVALID_OBJID);
  }
  scene_.DeleteObj(message.obj_id);
  scene_.Factory().DeleteNotCreatedFallObj(message.obj_id);
}

void VisibilityMessages::OnRoleVisibleChange(const SCRoleVisibleChange& change) {
  Role* role = scene_.GetRoleByObjId(change.obj_id);
  if (!role) return;
  role->SetAppearance(change.appearance);
  if (role->IsMainRole()) Fire(ObjectEventType::MAIN_ROLE_APPERANCE_CHANGE);
}

void VisibilityMessages::OnRoleSpecialAppearanceChange(
    const SCRoleSpecialAppearanceChange& change) {
  Role* role = scene_.GetRoleByObjId(change.obj_id);
  if (!role) return;
  // The fields are written straight into the live record, and must be there before the two calls
  // below, which are given no values of their own.
  CopySharedFields(change, role->GetVo());
  role->UpdateSpecialAppearance();
  role->RefreshAnimation();
}

void VisibilityMessages::OnGatherChange(const SCGatherChange& change) {
  SceneObj* gather = scene_.GetObjectByObjId(change.obj_id);
  // The type check guards the cast that follows: an id that now belongs to another kind of object
  // is ignored.
  if (!gather || gather->GetType() != SceneObjType::GatherObj) return;
  auto& vo = static_cast<GatherVo&>(gather->GetVo());
  vo.param = change.param;
  vo.param1 = change.param1;
  vo.param2 = change.param2;
  vo.special_gather_type = change.special_gather_type;
  Fire(SceneEventType::GATHER_CHANGED, gather);
}

}  // namespace corvanth
