/*
 * Turns the fields of a role's record into client-side objects that follow it, and keeps the two
 * in step. CreateFor makes them when a role comes into the scene, OnRoleVoChange remakes one kind
 * when a field it is made from changes, and DeleteRolFollower removes them all. Each kind has a
 * creator that first tests the record and the scene's configuration, then fills a vo and hands it
 * to Create, which places the object and links it with its owner. The link is the object id that
 * the owner keeps for each kind, so a role has at most one follower of a kind.
 */
#include "world/scene/role_followers.h"

#include "base/maths.h"
#include "framework/tables/fb_scene_config_table.h"
#include "world/actors/actor_events.h"
#include "world/actors/role.h"
#include "world/followers/follower_vo.h"
#include "world/followers/pet_obj.h"
#include "world/scene/object_factory.h"
#include "world/scene/role_shielding.h"
#include "world/scene/scene.h"
#include "world/scene/stage_seams.h"

namespace corvanth {
namespace {

constexpr int kTilesBesideOwner = 2;

// Wider than FollowerSources: ShenJiangObj and MultiMountObj have no entry there, so no field
// change remakes them, yet they still have to be removed with their owner.
constexpr SceneObjType kFollowerKinds[] = {SceneObjType::TruckObj,      SceneObjType::PetObj,
                                           SceneObjType::SmallPetObj,   SceneObjType::ShenJiangObj,
                                           SceneObjType::SoulBoyObj,    SceneObjType::JingLingObj,
                                           SceneObjType::MultiMountObj, SceneObjType::XiaoGuiObj};

// A kind of follower, and the fields of its owner's record that it is made from.
struct FollowerSource {
  SceneObjType kind;
  // A pointer to the creator lets OnRoleVoChange remake whichever kind it finds without a switch
  // over the kinds.
  SceneObj* (RoleFollowers::*create)(Role&);
  // A change to one of these remakes the follower. No field stands under two kinds, so one change
  // touches at most one follower.
  std::vector<RoleField> fields;
};

const std::vector<FollowerSource>& FollowerSources() {
  using Vo = RoleVo;
  static const std::vector<FollowerSource> kSources = {
      {SceneObjType::TruckObj,
       &RoleFollowers::CreateTruckObjByRole,
       {&Vo::husong_color, &Vo::husong_taskid, &Vo::fight_mount_used_old_image_id}},
      {SceneObjType::SoulBoyObj,
       &RoleFollowers::CreateSoulBoyObjByRole,
       {&Vo::soulboy_lt_id, &Vo::soulboy_lg_id, &Vo::soulboy_ls_id, &Vo::lingtong_wing_id,
        &Vo::use_baby_id}},
      {SceneObjType::XiaoGuiObj, &RoleFollowers::CreateXiaoGuiObjByRole, {&Vo::xiao_gui_id}},
      {SceneObjType::SmallPetObj,
       &RoleFollowers::CreateSmallPetObjByRole,
       {&Vo::smallpet_using_id, &Vo::smallpet_name}},
      {SceneObjType::PetObj,
       &RoleFollowers::CreatePetObjByRole,
       {&Vo::pet_id, &Vo::pet_name, &Vo::pet_zizhi_level, &Vo::pet_special_img, &Vo::use_halo_img,
        &Vo::use_fly_img, &Vo::use_fazhen_grade}},
      {SceneObjType::JingLingObj,
       &RoleFollowers::CreateJingLingObjByRole,
       {&Vo::jingling_id, &Vo::jingling_name, &Vo::use_jingling_imageid,
        &Vo::use_jingling_special_img, &Vo::use_jingling_halo_img}}};
  return kSources;
}

}  // namespace

RoleFollowers::RoleFollowers(Scene& scene)
    : scene_(scene),
      vo_change_(GlobalEventSystem::Bind(
          ObjectEventType::ROLE_VO_CHANGE,
          [this](Role* role, RoleField field) { OnRoleVoChange(*role, field); })) {}

// Remakes the follower instead of editing it. With xiao_gui_id going from 5 to 7, the old object
// is deleted and a new one stands in its place; going from 5 to 0, the old one is deleted and the
// creator answers null, so none is left.
void RoleFollowers::OnRoleVoChange(Role& role, RoleField field) {
  // The event is global, so the role must be the very object that this scene holds under its id.
  // Mirror images get no followers from record changes.
  if (scene_.GetObjectByObjId(role.GetObjId()) != &role || role.GetVo().is_shadow == 1) return;
  // The title is set on the living pet, without remaking it. The field belongs to no source, so
  // the search below then ends the call.
  if (field == &RoleVo::use_pet_titleid && role.GetPetObj()) {
    static_cast<PetObj*>(role.GetPetObj())->SetPetTitle(role.GetVo().use_pet_titleid);
  }
  const FollowerSource* source =
      FindIf(FollowerSources(), [&](const auto& it) { return Contains(it.fields, field); });
  if (!source) return;

  // Stays empty if there was no earlier follower; the new one then keeps the place that Create
  // gives it beside the owner.
  std::optional<Vec2> position;
  if (const SceneObj* earlier = role.GetFollower(source->kind)) {
    position = earlier->GetRealPos();
    // The creator sets the icon again only if there is still an escort, so the old one has to go
    // first.
    if (source->kind == SceneObjType::TruckObj) role.RemoveSpecialIcon();
    // Create would delete the earlier one too, but the creators return before reaching it when the
    // record no longer asks for a follower.
    scene_.DeleteClientObj(earlier->GetObjId());
  }
  SceneObj* follower = (this->*source->create)(role);
  if (!follower) return;
  if (position) follower->SetRealPos(*position);
  // The model is new, so hiding that was applied to the earlier one must be applied again. The
  // own-follower switches count for the main role alone.
  const bool is_switched_off = role.IsMainRole() && scene_.Shielding().IsOwnHidden(source->kind);
  // A hidden owner hides what follows it, all but the small pet, which shielding never hides.
  const bool hides_with_owner = source->kind != SceneObjType::SmallPetObj;
  if (is_switched_off || (hides_with_owner && !role.GetModel().IsVisible())) {
    follower->GetModel().SetAllVisible(false);
  }
}

// The pet and the spirit come with the rest at birth too: a role that enters the view with them out
// would otherwise walk alone until its record next changed.
void RoleFollowers::CreateFor(Role& role) {
  CreateTruckObjByRole(role);
  CreateSoulBoyObjByRole(role);
  // Robots get only the truck and the soul boy.
  if (role.GetType() == SceneObjType::Robert) return;
  CreateXiaoGuiObjByRole(role);
  CreateSmallPetObjByRole(role);
  CreatePetObjByRole(role);
  CreateJingLingObjByRole(role);
}

// Every kind goes with its owner, the small pet and the shared mount included: one left behind
// would stand in the scene with nobody to follow.
void RoleFollowers::DeleteRolFollower(Role& role) {
  for (const SceneObjType kind : kFollowerKinds) {
    if (const SceneObj* follower = role.GetFollower(kind))
      scene_.DeleteClientObj(follower->GetObjId());
  }
}

// Expects a vo with the fields of its kind filled in, and adds the place and the owner to it.
// Answers null if the factory makes nothing, and the owner's id for that kind is then not set.
SceneObj* RoleFollowers::Create(Role& owner, std::shared_ptr<FollowerVo> vo, SceneObjType type) {
  // Without this, a second creation would overwrite the id below and leave the earlier object with
  // no owner pointing to it.
  if (const SceneObj* earlier = owner.GetFollower(type))
    scene_.DeleteClientObj(earlier->GetObjId());
  // Added in 64 bits, since an x near the int's maximum would overflow before it could be clamped.
  vo->pos_x = ClampToInt(int64_t{owner.GetLogicPos().x} + kTilesBesideOwner);
  vo->pos_y = owner.GetLogicPos().y;
  vo->owner_role_id = owner.GetRoleId();
  vo->owner_obj_id = owner.GetObjId();
  SceneObj* follower = scene_.Factory().CreateClientObj(std::move(vo), type);
  if (follower) owner.SetFollowerObjId(type, follower->GetObjId());
  return follower;
}

SceneObj* RoleFollowers::CreateTruckObjByRole(Role& role) {
  const RoleVo& owner = role.GetVo();
  // An escort needs both a colour and a task; either one at zero means there is none.
  if (owner.husong_color <= 0 || owner.husong_taskid <= 0) return nullptr;
  // Colour 3 gives the icon hs_3.
  role.SetSpecialIcon(Format("hs_%d", owner.husong_color));
  if (role.IsMainRole()) StageSeams::Instance().open_escort_icon();
  const auto vo = std::make_shared<TruckObjVo>();
  vo->truck_color = owner.husong_color;
  return Create(role, vo, SceneObjType::TruckObj);
}

SceneObj* RoleFollowers::CreatePetObjByRole(Role& role) {
  const RoleVo& owner = role.GetVo();
  // A pet id of 0 is a real pet and only a negative one means none, unlike the imp, small pet and
  // spirit, where 0 means none too.
  if (scene_.GetCurFbSceneCfg().pb_jingling > 0 || owner.pet_id < 0) return nullptr;
  const auto vo = std::make_shared<PetObjVo>();
  vo->pet_id = owner.pet_id;
  vo->pet_name = owner.pet_name.empty() ? PetObj::GetPetNameById(owner.pet_id) : owner.pet_name;
  vo->pet_level = owner.pet_level;
  vo->pet_zizhi_level = owner.pet_zizhi_level;
  vo->pet_special_img = owner.pet_special_img;
  vo->use_pet_titleid = owner.use_pet_titleid;
  vo->use_halo_img = owner.use_halo_img;
  vo->use_fly_img = owner.use_fly_img;
  vo->use_fazhen_grade = owner.use_fazhen_grade;
  return Create(role, vo, SceneObjType::PetObj);
}

SceneObj* RoleFollowers::CreateSoulBoyObjByRole(Role& role) {
  const RoleVo& owner = role.GetVo();
  if (scene_.GetCurFbSceneCfg().pb_jingling > 0) return nullptr;
  // Either id is enough, and they differ at zero: soulboy_lt_id 0 with use_baby_id 0 makes a soul
  // boy, while 0 with -1 makes none.
  if (owner.soulboy_lt_id <= 0 && owner.use_baby_id < 0) return nullptr;
  const auto vo = std::make_shared<SoulBoyObjVo>();
  vo->soulboy_lt_id = owner.soulboy_lt_id;
  vo->soulboy_lg_id = owner.soulboy_lg_id;
  vo->soulboy_ls_id = owner.soulboy_ls_id;
  vo->lingtong_wing_id = owner.lingtong_wing_id;
  vo->soulboy_image = owner.use_baby_id;
  return Create(role, vo, SceneObjType::SoulBoyObj);
}

SceneObj* RoleFollowers::CreateXiaoGuiObjByRole(Role& role) {
  const RoleVo& owner = role.GetVo();
  if (scene_.GetCurFbSceneCfg().pb_shouhu > 0 || owner.xiao_gui_id <= 0) return nullptr;
  const auto vo = std::make_shared<XiaoGuiObjVo>();
  vo->xiao_gui_id = owner.xiao_gui_id;
  return Create(role, vo, SceneObjType::XiaoGuiObj);
}

SceneObj* RoleFollowers::CreateSmallPetObjByRole(Role& role) {
  const RoleVo& owner = role.GetVo();
  // Only the value 1 bars small pets, whereas the other scene flags bar at anything above 0.
  if (scene_.GetCurFbSceneCfg().pb_smallpet == 1 || owner.smallpet_using_id <= 0) return nullptr;
  const auto vo = std::make_shared<SmallPetObjVo>();
  vo->smallpet_name = owner.smallpet_name;
  vo->smallpet_using_id = owner.smallpet_using_id;
  return Create(role, vo, SceneObjType::SmallPetObj);
}

SceneObj* RoleFollowers::CreateJingLingObjByRole(Role& role) {
  const RoleVo& owner = role.GetVo();
  if (scene_.GetCurFbSceneCfg().pb_jingling > 0 || owner.jingling_id <= 0) return nullptr;
  const auto vo = std::make_shared<JingLingObjVo>();
  vo->jingling_id = owner.jingling_id;
  vo->jingling_name = owner.jingling_name;
  vo->use_jingling_imageid = owner.use_jingling_imageid;
  vo->use_jingling_special_img = owner.use_jingling_special_img;
  vo->use_jingling_halo_img = owner.use_jingling_halo_img;
  return Create(role, vo, SceneObjType::JingLingObj);
}

}  // namespace corvanth
