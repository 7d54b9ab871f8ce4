#pragma once

#include "framework/mirror.h"
#include "protocol/invest.h"

namespace corvanth::server_activity {

// The investment plans' record, to follow: UntilRelease() += InvestPlanInfo().Follow(*this);
const Mirror<SCTouzijihuaInfo>& InvestPlanInfo();

}  // namespace corvanth::server_activity
