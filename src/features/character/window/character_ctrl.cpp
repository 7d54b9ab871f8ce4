#include "features/character/window/character_ctrl.h"

#include "features/character/window/role_view.h"
#include "framework/constants/guide_module_name.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {

CharacterCtrl::CharacterCtrl() : view_(std::make_unique<RoleView>()) {
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::RoleView, *view_);
  scope_ += Tour::Add(*view_);
}

CharacterCtrl::~CharacterCtrl() = default;

}  // namespace corvanth
