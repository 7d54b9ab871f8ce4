#include "features/guidance/guide/guide_ctrl.h"

namespace corvanth {

REGISTER_CONTROLLER(GuideCtrl);

}  // namespace corvanth
