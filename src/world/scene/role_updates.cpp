/*
 * Applies the server's news about roles in view to their records, then refreshes what is drawn
 * from them. The look change arrives as a protocol registered here, the rest as role events bound
 * in the constructor. Each handler finds its object by id and drops the message if it is not in
 * the scene. Some handlers go through OtherRole and so leave the main role's record alone, while
 * others write to it as well. Where old and new values are compared, the comparison comes before
 * the write.
 */
#include "world/scene/role_updates.h"

#include "framework/audio/audio_manager.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/role/role_events.h"
#include "world/actors/role.h"
#include "world/scene/object_factory.h"
#include "world/scene/scene.h"

namespace corvanth {

namespace {

// The field of the role's record that each part of its look is kept in.
std::optional<RoleField> AppeField(ROLE_APPE_TYPE type) {
  using enum ROLE_APPE_TYPE;
  using V = RoleVo;
  // Six of these fields, those of the soul boy, the baby and the imp, are also among the ones that
  // RoleFollowers remakes followers from.
  switch (type) {
    case ROLE_APPE_TYPE_LINGCHONG:
      return &V::soulboy_lt_id;
    case ROLE_APPE_TYPE_MOUNT:
      return &V::mount_appeid;
    case ROLE_APPE_TYPE_WING:
      return &V::wing_appeid;
    case ROLE_APPE_TYPE_FABAO:
      return &V::fabao_appeid;
    case ROLE_APPE_TYPE_SHENBING:
      return &V::shenwu_appeid;
    case ROLE_APPE_TYPE_BABY:
      return &V::use_baby_id;
    case ROLE_APPE_TYPE_IMP:
      return &V::xiao_gui_id;
    case ROLE_APPE_TYPE_LINGGONG:
      return &V::soulboy_lg_id;
    case ROLE_APPE_TYPE_JINGJIE:
      return &V::jingjie_level;
    case ROLE_APPE_TYPE_FIGHT_MOUNT:
      return &V::fight_mount_used_image_id;
    case ROLE_APPE_TYPE_LINGQI:
      return &V::soulboy_ls_id;
    case ROLE_APPE_TYPE_LINGYI:
      return &V::lingtong_wing_id;
    case ROLE_APPE_TYPE_GODDEVIL:
      return &V::goddevil_using_id;
  }
  // A type that is not listed has no field, and OnRoleAppeChange then ignores the whole message.
  return std::nullopt;
}

}  // namespace

RoleUpdates::RoleUpdates(Scene& scene) : scene_(scene) {
  RegisterProtocol(&RoleUpdates::OnRoleAppeChange);
  scope_ += Bind(RoleEventType::OBJ_ATTRIBUTE_VALUE, &RoleUpdates::OnAttributeValue);
  scope_ += Bind(RoleEventType::OBJ_LEVEL_CHANGE, &RoleUpdates::OnLevelChange);
  scope_ += Bind(RoleEventType::OBJ_PROF_CHANGE, &RoleUpdates::OnProfChange);
  scope_ += Bind(RoleEventType::OBJ_NAME_COLOR_CHANGE, &RoleUpdates::OnNameColorChange);
  scope_ += Bind(RoleEventType::OBJ_NAME_CHANGE, &RoleUpdates::OnNameChange);
  scope_ += Bind(RoleEventType::OBJ_SPECIAL_PARAM_CHANGE, &RoleUpdates::OnSpecialParamChange);
}

// Null both for an id that is no role in the scene and for the main role, so callers need a single
// test.
Role* RoleUpdates::OtherRole(int obj_id) const {
  Role* role = scene_.GetRoleByObjId(obj_id);
  return role && !role->IsMainRole() ? role : nullptr;
}

// Reaches every kind of character, not roles alone. An attribute type without a field is skipped
// and the rest of the list still applies.
void RoleUpdates::OnAttributeValue(const SCRoleAttributeValue& values) {
  SceneObj* object = scene_.GetObjectByObjId(values.obj_id);
  if (!object || !object->IsCharacter()) return;
  auto& character = static_cast<Character&>(*object);
  for (const auto& [type, value] : values.attr_pair_list) {
    const std::optional<RoleField> field = RoleData::GetRoleAttrNameByType(type);
    if (!field) continue;
    // Must come before the write, which would make the two values equal. With hp at 800, a value
    // of 950 plays the effect and 700 does not. The main role gets the effect too, though its
    // record is not written here.
    if (field == &RoleVo::hp && value > character.GetVo().hp) character.PlayAddHpEffect();
    if (!character.IsMainRole()) character.SetRoleVoValue(field->Name(), value);
  }
}

void RoleUpdates::OnLevelChange(const SCLevelChange& change) {
  // Lets the main role through, since its level also counts for the reminder below; OtherRole then
  // keeps the writes to other roles.
  if (!scene_.GetRoleByObjId(change.obj_id)) return;
  if (Role* role = OtherRole(change.obj_id)) {
    role->SetRoleVoValue(&RoleVo::level, change.level);
    role->SetRoleVoValue(&RoleVo::exp, change.exp);
    role->SetRoleVoValue(&RoleVo::max_exp, change.max_exp);
  }
  // While the gold reversion runs, its dot is counted again on the level of any role in view.
  const std::optional<ActivityStatus> reversion =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::GOLD_REVERSION);
  // No known status counts as not open.
  if (reversion && reversion->status == ACTIVITY_STATUS::OPEN) {
    Remind::Instance().DoRemind(RemindId::gold_reversion);
  }
}

void RoleUpdates::OnProfChange(const SCRoleChangeProf& change) {
  Role* role = OtherRole(change.obj_id);
  if (!role) return;
  role->SetRoleVoValue(&RoleVo::prof, change.prof);
  role->SetRoleVoValue(&RoleVo::max_hp, change.max_hp);
}

// The record takes the colour before the name board and title are updated, so that they can show
// the new one.
void RoleUpdates::OnNameColorChange(const SCRoleNameColorChange& change) {
  Role* role = OtherRole(change.obj_id);
  if (!role) return;
  role->SetRoleVoValue(&RoleVo::name_color, change.name_color);
  role->UpdateNameBoard();
  role->UpdateTitle();
}

// Includes the main role, unlike the colour change. Both name fields take the same new name, so
// they cannot drift apart.
void RoleUpdates::OnNameChange(const SCRoleResetName& change) {
  Role* role = scene_.GetRoleByObjId(change.obj_id);
  if (!role) return;
  role->SetRoleVoValue(&RoleVo::name, change.game_name);
  role->SetRoleVoValue(&RoleVo::role_name, change.game_name);
  role->UpdateNameBoard();
}

void RoleUpdates::OnSpecialParamChange(const SCSpecialParamChange& change) {
  Role* role = scene_.GetRoleByObjId(change.obj_id);
  if (!role) return;
  role->SetRoleVoValue(&RoleVo::special_param, change.special_param1);
  role->SetRoleVoValue(&RoleVo::special_param2, change.special_param2);
  role->UpdateNameBoard();
  // Comes last, when both parameters are already in the record.
  scene_.Factory().SceneSpecialHandler(*role);
}

void RoleUpdates::OnRoleAppeChange(const SCRoleAppeChange& change) {
  Role* role = scene_.GetRoleByObjId(change.obj_id);
  const std::optional<RoleField> field = AppeField(change.appe_type);
  if (!role || !field) return;
  // Worked out before the record is written, as it needs the old mount. Going from 0 to 12 is
  // getting on; from 12 to 15 is a change of mount, and from 12 to 0 is getting off, and neither
  // plays the sound.
  const bool gets_on = change.appe_type == ROLE_APPE_TYPE::ROLE_APPE_TYPE_MOUNT &&
                       change.appe_image_id != 0 && role->GetVo().mount_appeid == 0;
  if (gets_on && role->IsMainRole())
    AudioManager::Instance().PlayOtherEffect(&AudioOtherRow::MountUp);
  // The main role's fight mount starts its mount change before the record takes the new image,
  // even when the mount it rides hides the fight mount: its riding requests wait for that change.
  if (change.appe_type == ROLE_APPE_TYPE::ROLE_APPE_TYPE_FIGHT_MOUNT && role->IsMainRole()) {
    role->MountAppeChange();
  }
  role->SetRoleVoValue(field->Name(), change.appe_image_id);
  // Of the parts handled here, only this level calls for a new name board, and it must be in the
  // record first.
  if (field == RoleField(&RoleVo::jingjie_level)) role->UpdateNameBoard();
}

}  // namespace corvanth
