#pragma once

#include "base/signal.h"
#include "framework/mirror.h"
#include "protocol/combine_server.h"
#include "protocol/cornucopia.h"
#include "protocol/invest.h"

namespace corvanth::server_activity {

// The investment plans' record, to follow: UntilRelease() += InvestPlanInfo().Follow(*this);
const Mirror<SCTouzijihuaInfo>& InvestPlanInfo();
// The cornucopia's record, followed the same way.
const Mirror<SCRACornucopiaInfo>& CornucopiaInfo();
// The winning cell of the role's last draw, from 1, as the server named it.
Signal<int>& CornucopiaRolled();
// The merged server's celebration: its server-wide record and the role's own.
const Mirror<SCCSAActivityInfo>& CombineActivityInfo();
const Mirror<SCCSARoleInfo>& CombineRoleInfo();

}  // namespace corvanth::server_activity
