#pragma once

#include "base/geometry.h"

namespace corvanth::SkillextMgr {

// Calls out the name of the main role's skill at a world point. Basic attacks go unannounced.
void SetSkillDesc(int skill_id, Vec2 point);

}  // namespace corvanth::SkillextMgr
