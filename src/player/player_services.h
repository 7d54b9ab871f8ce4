#pragma once

#include "player/activity/operator_events.h"
#include "player/guide/guide_targets.h"
#include "player/shop/operate_results.h"
#include "player/society/lookup_seams.h"

namespace corvanth {

// The registries that features plug into. They exist before any controller, so that a controller
// can reach them wherever it stands in the order.
class PlayerServices {
 private:
  GuideTargets guide_targets_;
  OperateResults operate_results_;
  QuickBuy quick_buy_;
  OperatorEvents operator_events_;
  LookupSeams lookups_;
};

}  // namespace corvanth
