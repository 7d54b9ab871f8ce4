/*
 * Keeps one entry per couple and draws its halo midway between the two. Entries come from the
 * server's message or from a role entering view, both through AddCoupleEffect; RefreshCoupleEffect
 * has to be called again for a halo to follow its players. An entry can exist without a sprite
 * while halos are hidden, and removal goes through RemoveIf so that sprite and entry go together.
 */
#include "world/scene/couple_halos.h"

#include "protocol/actor.h"
#include "protocol/scene.h"
#include "world/actors/main_role.h"
#include "world/scene/look_seams.h"
#include "world/scene/role_shielding.h"
#include "world/scene/scene.h"
#include "world/scene/scene_effects.h"

namespace corvanth {
namespace {

bool Flies(const Role& role) { return role.GetVo().move_mode == MOVE_MODE::MOVE_MODE_FLY; }

}  // namespace

CoupleHalos::CoupleHalos(Scene& scene) : scene_(scene) {
  RegisterProtocol(&CoupleHalos::OnQingyuanCoupleHaloTrigger);
}

void CoupleHalos::OnQingyuanCoupleHaloTrigger(const SCQingyuanCoupleHaloTrigger& trigger) {
  if (trigger.halo_type != 0) {
    Role* first = scene_.GetAnyRoleByRoleId(trigger.role1_uid);
    Role* second = scene_.GetAnyRoleByRoleId(trigger.role2_uid);
    if (first && second) AddCoupleEffect(*first, *second, trigger.halo_type);
    return;
  }
  // An ended halo goes at once, whether it was drawn or not, and a divorce takes the halo under
  // whatever key it is stored: keeping an undrawn one (while other roles are hidden) would light
  // it again for a couple whose halo had ended once they are shown.
  const Key couple = GetTwoObjUniqueKey(trigger.role1_uid, trigger.role2_uid);
  // A uid of 0 marks the divorce and sorts first: 0 and 42 give the key {0, 42}, which takes away
  // both {7, 42} and {42, 90}.
  const bool is_divorce = couple.first == 0;
  RemoveIf([&](const Key& key, const Halo&) {
    return is_divorce ? key.first == couple.second || key.second == couple.second : key == couple;
  });
}

void CoupleHalos::AddCoupleEffect(Role& first, Role& second, int halo_type) {
  if (halo_type == 0) return;
  const Key couple = GetTwoObjUniqueKey(first.GetRoleId(), second.GetRoleId());
  // Overwriting the entry alone would lose the handle and leave the old sprite in the scene.
  RemoveIf([&](const Key& key, const Halo&) { return key == couple; });
  Draw(couple_halo_map_[couple] = {first, second, halo_type});
}

void CoupleHalos::VisibleObjEnterRoleToAddCoupleEffect(Role& role) {
  const RoleVo& vo = role.GetVo();
  if (vo.halo_type == 0) return;
  // The main role is matched by its own lover_name, other roles by the one in the newcomer's
  // record.
  if (scene_.HasMainRole() && vo.name == scene_.GetMainRole().GetVo().lover_name) {
    return AddCoupleEffect(scene_.GetMainRole(), role, vo.halo_type);
  }
  for (Role& other : scene_.GetRoleList()) {
    if (other.GetVo().name == vo.lover_name) AddCoupleEffect(other, role, vo.halo_type);
  }
}

void CoupleHalos::RefreshCoupleEffect() {
  // Draw dereferences both players, so entries that have lost one must go first.
  RemoveIf([](const Key&, const Halo& halo) { return !halo.obj1 || !halo.obj2; });
  for (auto& [key, halo] : couple_halo_map_) Draw(halo);
}

void CoupleHalos::Draw(Halo& halo) const {
  const RoleShielding& shielding = scene_.Shielding();
  if (shielding.GetIsPingbiOtherRole() || shielding.GetIsPingbiFriendRole() || Flies(*halo.obj1) ||
      Flies(*halo.obj2)) {
    // Only the sprite goes; the entry stays, and a later refresh can light the halo again.
    if (halo.sprite) halo.sprite->RemoveFromParent();
    return;
  }
  const Vec2 between = Lerp(halo.obj1->GetRealPos(), halo.obj2->GetRealPos(), 0.5);
  // A halo type without an effect id draws nothing, and the next refresh asks again.
  if (halo.sprite) {
    halo.sprite->SetPosition(between);
  } else if (const std::optional<int> effect_id =
                 LookSeams::Instance().halo_effect_id(halo.halo_type)) {
    halo.sprite = &scene_.Effects().CreateLoopEffect(*effect_id, between, GRQ_SHADOW);
  }
}

void CoupleHalos::RemoveIf(const std::function<bool(const Key&, const Halo&)>& matches) {
  std::erase_if(couple_halo_map_, [&](const auto& entry) {
    const Halo& halo = entry.second;
    if (!matches(entry.first, halo)) return false;
    if (halo.sprite) halo.sprite->RemoveFromParent();
    return true;
  });
}

void CoupleHalos::Clear() {
  RemoveIf([](const Key&, const Halo&) { return true; });
}

}  // namespace corvanth
