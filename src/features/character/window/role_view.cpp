#include "features/character/window/role_view.h"

#include "framework/constants/guide_module_name.h"
#include "framework/language.h"

namespace corvanth {

RoleView::RoleView()
    : TabbedView(
          {.view_name = std::string(GuideModuleName::RoleView), .title = Lang("RoleView", "Title")},
          {}) {}

}  // namespace corvanth
