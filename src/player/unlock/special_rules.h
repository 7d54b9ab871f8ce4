#pragma once

#include <functional>
#include <string>

#include "base/seam.h"
#include "player/unlock/fun_open_row.h"
#include "player/unlock/fun_state.h"

namespace corvanth {

// The conditions that some functions have beyond their trigger: being in a guild, a running
// activity. Where a condition is a feature's to give, the function is locked until it has.
class SpecialRules {
 public:
  using Condition = std::function<FunState(const FunOpenRow&)>;

  SpecialRules();

  // `skip_live_checks` passes activities and the escort task whatever their state is now.
  FunState Check(const FunOpenRow& row, bool skip_live_checks) const;

  Registry<std::string, Condition> conditions{"conditions"};
  // An activity type that never locks its function, whatever the activity registry says of it.
  Hooks<bool(int activity_type)> activity_is_available{"activity_is_available"};

 private:
  bool IsActivityAvailable(int activity_type) const;

  Scope own_conditions_;
};

}  // namespace corvanth
