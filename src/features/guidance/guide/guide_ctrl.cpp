/*
 * Creates the guidance members only when this object is the registered singleton.
 */
#include "features/guidance/guide/guide_ctrl.h"

namespace corvanth {

GuideCtrl::GuideCtrl() {
  if (TryInstance() == this) members_ = std::make_unique<Members>();
}

GuideCtrl::~GuideCtrl() = default;

REGISTER_CONTROLLER(GuideCtrl);

}  // namespace corvanth
