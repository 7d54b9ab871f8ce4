#include "features/character/window/character_ctrl.h"

#include "features/character/window/role_view.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {

CharacterCtrl::CharacterCtrl() : view_(std::make_unique<RoleView>()) {
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::RoleView, *view_);
  scope_ += Hud::AddIcon({.name = MainuiIconName::Role,
                          .order = 0,
                          .route = GuideModuleName::RoleView,
                          .remind_group = RemindGroupId::Role});
  scope_ += Tour::Add(*view_);
}

CharacterCtrl::~CharacterCtrl() = default;

}  // namespace corvanth
