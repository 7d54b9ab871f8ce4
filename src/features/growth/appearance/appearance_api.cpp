#include "features/growth/appearance/appearance_api.h"

#include "features/growth/appearance/appearance_ctrl.h"

namespace corvanth::appearance {

void SendOnOpenView(OPEN_VIEW_TYPE view_type) { AppearanceCtrl::SendOnOpenView(view_type); }

}  // namespace corvanth::appearance
