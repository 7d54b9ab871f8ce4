/*
 * Follows three server messages: the start opens the bar and remembers the gathered object's id,
 * the timer sets the duration, and the stop puts everything back. The object is looked up by that
 * id at each use, so no pointer to it is held between messages.
 */
#include "world/scene/scene_gathering.h"

#include "ui/windows/tour.h"
#include "world/actors/main_role.h"
#include "world/objects/gather.h"
#include "world/scene/scene.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

constexpr double kMillisecondsPerSecond = 1000;

}  // namespace

SceneGathering::SceneGathering(Scene& scene) : scene_(scene) {
  RegisterProtocol(&SceneGathering::OnStartGather);
  RegisterProtocol(&SceneGathering::OnStartGatherTimer);
  RegisterProtocol(&SceneGathering::OnStopGather);
  scope_ += Tour::Add(bar_, [this] {
    bar_.Open();
    bar_.SetGatherTime(1);
  });
}

bool SceneGathering::IsMainRole(int obj_id) const {
  return scene_.HasMainRole() && scene_.GetMainRole().GetObjId() == obj_id;
}

void SceneGathering::OnStartGather(const SCStartGather& start) {
  if (!IsMainRole(start.role_obj_id)) return;
  scene_.GetMainRole().SetIsGatherState(true);
  bar_.Open();
  gather_obj_id_ = start.gather_obj_id;
  Fire(ObjectEventType::START_GATHER);
}

void SceneGathering::OnStartGatherTimer(const SCStartGatherTimer& timer) {
  // A negative time counts as 0, and 1500 becomes 1.5 seconds.
  const double seconds = std::max(0, timer.gather_time) / kMillisecondsPerSecond;
  bar_.SetGatherTime(seconds);
  if (Gather* gather = RememberedGather()) gather->SetGatherBodySprite(seconds);
}

void SceneGathering::OnStopGather(const SCStopGather& stop) {
  if (!IsMainRole(stop.role_obj_id)) return;
  scene_.GetMainRole().SetIsGatherState(false);
  Clear();
  // Fired last, so that listeners find the role's state reset and the bar closed.
  Fire(ObjectEventType::STOP_GATHER);
}

Gather* SceneGathering::RememberedGather() const {
  if (!gather_obj_id_) return nullptr;
  SceneObj* object = scene_.GetObjectByObjId(*gather_obj_id_);
  // The type is checked because the cast is unchecked, and the id might now belong to an object of
  // another type.
  return object && object->GetType() == SceneObjType::GatherObj ? static_cast<Gather*>(object)
                                                                : nullptr;
}

void SceneGathering::Clear() {
  // This must come before the id is reset, because RememberedGather reads it.
  if (Gather* gather = RememberedGather()) gather->InitGatherBodySprite();
  gather_obj_id_.reset();
  if (bar_.IsOpen()) bar_.Close();
}

}  // namespace corvanth
