#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "base/handle.h"
#include "base/token.h"
#include "world/scene/scene_constants.h"

namespace corvanth {

class Node;
class Scene;

// What lies under the map of a scene in the sky or on water, and the swaying of such a scene.
class SceneBackdrop {
 public:
  explicit SceneBackdrop(Scene& scene);
  ~SceneBackdrop() { Clear(); }

  // Each does nothing for a scene that the scene constants give no such background.
  void SafeCreateBackgroundScene(int scene_id);
  void SafeCheckRollScene(int scene_id);
  void UpdateSceneColor(double now);

  void UpdateMapUpDownMove();
  void RemoveMapUpDownMove();
  void Clear();

 private:
  // The cycle holds each colour for a while, then cross-fades to the next in small steps.
  struct ColorCycle {
    std::array<ColorRatio, 3> colors;
    size_t index = 0;
    double last_change_time = 0;
    double last_step_time = 0;
    bool fading = false;
  };

  void UpdateBackgroupMapPos(float camera_scale);
  void CheckRollScene(int scene_id);
  // Two pictures that follow each other along a unit vector, for ever.
  void Roll(int background_id, Vec2 axis);
  void UpdateRollSceneColor(const ColorRatio& ratio);
  // A picture not yet in memory is read away from the frame; `build` runs once it is there.
  void WhenLoaded(int background_id, std::function<void()> build);

  Scene& scene_;
  Handle<Node> scene_backgroup_image_;
  Handle<Node> roll_images_;
  std::optional<ColorCycle> color_cycle_;
  std::vector<Handle<Node>> scene_layer_;
  Token view_center_;
  Token load_;
};

}  // namespace corvanth
