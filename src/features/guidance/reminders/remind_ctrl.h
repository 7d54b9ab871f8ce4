#pragma once

#include "framework/base_controller.h"
#include "player/remind/remind.h"

namespace corvanth {

// Owns the red-dot service.
class RemindCtrl : public BaseController, public Singleton<RemindCtrl> {
 private:
  Remind remind_;
};

}  // namespace corvanth
