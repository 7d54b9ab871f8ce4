#pragma once

#include "framework/base_controller.h"

namespace corvanth {

// Tells the scene and the HUD who is in the role's team.
class TeamCtrl : public BaseController {
 public:
  TeamCtrl();
};

}  // namespace corvanth
