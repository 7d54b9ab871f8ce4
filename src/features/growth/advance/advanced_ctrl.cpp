#include "features/growth/advance/advanced_ctrl.h"

namespace corvanth {
namespace {

constexpr int kNotGiven = -1;

}  // namespace

AdvancedCtrl::AdvancedCtrl() { RegisterProtocol<CSUpgradeReq>(); }

void AdvancedCtrl::SendUpgradeReq(int opera_type, std::optional<int> param1,
                                  std::optional<int> param2, std::optional<int> param3) {
  Send(CSUpgradeReq{.opera_type = opera_type,
                    .param1 = param1.value_or(kNotGiven),
                    .param2 = param2.value_or(kNotGiven),
                    .param3 = param3.value_or(kNotGiven)});
}

}  // namespace corvanth
