#pragma once

#include "framework/base_controller.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/map_loading.h"

namespace corvanth {

class Scene;
struct SCEnterScene;

// Shows a scene's map, or none for 0, with the camera on the main role.
void LoadSceneMap(int scene_id);

// Takes the client from one scene to the next, on the server's word.
class SceneChanger : public BaseController {
 public:
  explicit SceneChanger(Scene& scene);

 private:
  struct Change {
    SceneType old_type = SceneType::Common;
    SceneType new_type = SceneType::Common;
    GUAI_JI_TYPE guai_ji_type = GUAI_JI_TYPE::NOT;
  };

  void OnEnterScene(const SCEnterScene& order);
  void ChangeScene(int scene_id);
  void Complete(const Change& change);
  void PlayEntrance(SceneType type);

  Scene& scene_;
  MapLoading loading_;
  bool first_enter_scene_ = true;
};

}  // namespace corvanth
