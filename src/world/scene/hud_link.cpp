#include "world/scene/hud_link.h"

#include "world/actors/scene_obj.h"

namespace corvanth {

void HudLink::SetTargetObj(SceneObj* object) {
  SceneObj* const old_target = GetTargetObj();
  if (old_target && old_target != object) old_target->CancelSelect();
  Instance().target_ = object;
  GlobalEventSystem::Fire(ObjectEventType::TARGET_CHANGE, object);
}

SceneObj* HudLink::GetTargetObj() { return Instance().target_.Get(); }

}  // namespace corvanth
