#pragma once

#include <optional>

#include "base/singleton.h"

namespace corvanth {

// The upgrade lines' model: for now, the body looks that every profession draws of a fashion.
class AdvancedData : public Singleton<AdvancedData> {
 public:
  // A fashion look's body for a profession, or for the main role's when none is given.
  static int GetFashionBodyResId(int res_id, std::optional<int> prof = {});
};

}  // namespace corvanth
