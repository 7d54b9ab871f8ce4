/*
 * Draws a mount for two as two models set apart in depth and brings its partner along.
 * UpdateModelPos places the models and RefreshAnimation shifts their layers back by the same
 * kDepth, so the two must change together.
 */
#include "world/followers/multi_mount_obj.h"

#include "world/actors/role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The body stands this far behind its true place and the head as far before it; both are drawn
// shifted back.
constexpr Vec2 kDepth{0, 100};

}  // namespace

MultiMountObj::MultiMountObj(std::shared_ptr<MultiMountObjVo> vo)
    : Character(SceneObjType::MultiMountObj, std::move(vo)) {}

void MultiMountObj::InitAnimation() {
  SetDirNumber(GameMath::Radian2DirNumber(GetVo().dir));
  DoStand();
}

void MultiMountObj::RefreshAnimation() {
  // Before the first action there is no sheet to choose.
  if (anim_.action_name.empty()) return;
  const MountResInfo info = Role::GetMountResInfo(anim_.action_name, GetVo().mount_res_id,
                                                  GetResDirNumAndFlipFlag().dir_number);
  LayerAnimOptions options = CurrentAnimOptions();
  options.position = -kDepth;
  GetModel().SetHeightOffset(info.height_offset);
  GetModel().ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Mount, info.mount, options);
  options.position = kDepth;
  head_model_.SetHeightOffset(info.height_offset);
  head_model_.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::MountHead, info.mount_up,
                                      options);

  // The partner is redrawn only when its direction differs, which spares it a restart on other
  // refreshes.
  if (Role* partner = Partner(); partner && partner->GetDirNumber() != GetDirNumber()) {
    partner->SetDirNumber(GetDirNumber());
    partner->RefreshAnimation();
  }
}

void MultiMountObj::UpdateModelPos() {
  // At (500, 300) the body stands at (500, 400) and the head at (500, 200), yet both are drawn at
  // 300.
  GetModel().SetPos(GetRealPos() + kDepth);
  head_model_.SetPos(GetRealPos() - kDepth);
  if (Role* partner = Partner()) partner->SetRealPos(GetRealPos());
}

Role* MultiMountObj::Partner() const {
  Role* role =
      GetParentScene() ? GetParentScene()->GetRoleByObjId(GetVo().partner_obj_id) : nullptr;
  // The role id is checked too, so an object id that now belongs to another role gives null.
  return role && role->GetRoleId() == GetVo().partner_role_id ? role : nullptr;
}

}  // namespace corvanth
