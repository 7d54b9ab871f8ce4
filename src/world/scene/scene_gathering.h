#pragma once

#include <optional>

#include "framework/base_controller.h"
#include "protocol/scene.h"
#include "world/scene/gather_bar.h"

namespace corvanth {

class Gather;
class Scene;

// Shows the main role's gathering, from the server's start to its stop.
class SceneGathering : public BaseController {
 public:
  explicit SceneGathering(Scene& scene);

  void Clear();

 private:
  void OnStartGather(const SCStartGather& start);
  void OnStartGatherTimer(const SCStartGatherTimer& timer);
  void OnStopGather(const SCStopGather& stop);
  bool IsMainRole(int obj_id) const;
  // The gather as it is registered now: it may have left view, or come back, since the start.
  Gather* RememberedGather() const;

  Scene& scene_;
  GatherBar bar_;
  std::optional<int> gather_obj_id_;
};

}  // namespace corvanth
