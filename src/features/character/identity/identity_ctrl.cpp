/*
 * Owns the rename, guild rename, seek and head windows and opens them on request, the first three
 * by sub-view name. Each is also added to the tour as it is built. Apart from the windows, an
 * event carrying a sought player's place sends the main role flying there.
 */
#include "features/character/identity/identity_ctrl.h"

#include "features/character/identity/change_head_view.h"
#include "features/character/identity/name_view.h"
#include "features/common/role_rename.h"
#include "player/role/role_events.h"
#include "player/unlock/route.h"
#include "ui/windows/tour.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Does nothing while the scene has no main role, since there would be no one to fly.
void FlyToSoughtRole(const SCSeekRoleInfo& place) {
  if (!Scene::Instance().HasMainRole()) return;
  Scene::Instance().GetSceneLogic().FlyToPos({place.pos_x, place.pos_y}, place.scene_id,
                                             SceneObjType::Common, false);
}

}  // namespace

IdentityCtrl::IdentityCtrl()
    : rename_view_(std::make_unique<RoleRename>()),
      rename_guild_view_(std::make_unique<RoleRenameGuildView>()),
      trace_view_(std::make_unique<RoleTrace>()),
      change_head_view_(std::make_unique<ChangeHeadView>()) {
  scope_ += GlobalEventSystem::Bind(RoleEventType::FLY_TO_SOUGHT_ROLE, &FlyToSoughtRole);
  // Lists pointers to the owners because a unique_ptr cannot be copied into the list; the double
  // dereference reaches the window itself.
  for (const auto* view : {&rename_view_, &rename_guild_view_, &trace_view_, &change_head_view_}) {
    scope_ += Tour::Add(**view);
  }
}

IdentityCtrl::~IdentityCtrl() = default;

// The constructor fills all the members, so a null view here only means that no name matched.
bool IdentityCtrl::OpenNameWindow(std::string_view sub_view_name) {
  XuiBaseView* view = nullptr;
  if (sub_view_name == SubViewName::ReName) view = rename_view_.get();
  if (sub_view_name == SubViewName::ReNameGuild) view = rename_guild_view_.get();
  if (sub_view_name == SubViewName::RoleTrace) view = trace_view_.get();
  if (view) view->Open();
  return view != nullptr;
}

void IdentityCtrl::OpenChangeHead() { change_head_view_->Open(); }

void IdentityCtrl::CloseChangeHead() { change_head_view_->Close(); }

REGISTER_CONTROLLER(IdentityCtrl);

}  // namespace corvanth
