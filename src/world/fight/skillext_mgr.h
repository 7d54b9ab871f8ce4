#pragma once

#include "base/geometry.h"

namespace corvanth {
class SceneObj;
}

namespace corvanth::SkillextMgr {

// Calls out the name of the main role's skill at a world point. Basic attacks go unannounced.
// A target that stands close by is cleared too: a big monster's boards stand higher than the
// caster's.
void SetSkillDesc(int skill_id, Vec2 point, const SceneObj* target = nullptr);

}  // namespace corvanth::SkillextMgr
