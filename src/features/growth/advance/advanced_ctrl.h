#pragma once

#include <optional>

#include "features/growth/advance/advanced_data.h"
#include "framework/base_controller.h"
#include "protocol/advance.h"

namespace corvanth {

// The upgrade lines (wings, treasures, weapons, spirit bows): their requests and their model.
class AdvancedCtrl : public BaseController, public Singleton<AdvancedCtrl> {
 public:
  AdvancedCtrl();

  // A parameter left out goes as -1.
  static void SendUpgradeReq(int opera_type, std::optional<int> param1 = {},
                             std::optional<int> param2 = {}, std::optional<int> param3 = {});

 private:
  AdvancedData data_;
};

REGISTER_CONTROLLER(AdvancedCtrl);

}  // namespace corvanth
