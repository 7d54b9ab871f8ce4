#pragma once

#include <optional>

#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

class Role;

// What features add to the way roles look. The scene owns it.
struct LookSeams : Singleton<LookSeams> {
  // Whether a title is of the kind that a pet wears.
  Seam<bool(int title_id)> is_lingpo_title{"is_lingpo_title"};
  Seam<std::optional<int>(int halo_type)> halo_effect_id{"halo_effect_id"};
  // Runs before a role gets the marks of the scene's type; it may bring the record up to date.
  Hooks<void(Role&)> before_role_marks{"before_role_marks"};
};

}  // namespace corvanth
