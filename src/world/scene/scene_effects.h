#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/handle.h"
#include "engine/stage/game_scene.h"

namespace corvanth {

class AnimateSprite;
class Role;
class Scene;

// The effects that belong to no object. Points are world pixels. All of them go with the scene.
class SceneEffects {
 public:
  struct EffectCount {
    int all = 0;
    int of_id = 0;
  };

  explicit SceneEffects(Scene& scene);
  ~SceneEffects() { Clear(); }

  // ---- The marks of a tap ----

  void ResetClickSceneEffect(Vec2 point);
  void CancelClickSceneEffect();
  void CreateClickBlockEffect(Vec2 point);

  // ---- Animations at a point ----

  // It removes itself, after running `on_stop`.
  AnimateSprite& CreateOnceEffect(int effect_id, Vec2 point, int group = GRQ_SCENE_OBJ,
                                  std::function<void()> on_stop = {});
  AnimateSprite& CreateLoopEffect(int effect_id, Vec2 point, int group = GRQ_SCENE_OBJ);
  // The rage skill no longer draws anything of the scene's own.
  void PlayNuSkillEffect() {}
  void CreateFootPrint(const Role& role, int effect_id);

  // Of the skill effects that are playing.
  EffectCount GetEffectCount(int effect_id) const;

  // ---- The main role, and the sky ----

  void FadeInMainRole();
  // Plays the scene's particle effect, if it has one and flowers are not shielded.
  void CheckSceneEffect();
  // Clouds show only while somebody calls this each frame.
  void UpdateClouds();
  void RemoveAllClouds();

  void Update(double now, double elapsed);
  void Clear();

 private:
  struct JumpGhost {
    double time = 0;
    Handle<Node> ghost;
  };

  AnimateSprite& Play(int effect_id, Vec2 point, int group, double frame_interval, int loops);
  AnimateSprite& PlayOnce(int effect_id, Vec2 point, int group, double frame_interval,
                          std::function<void()> on_stop);
  void OnMainRoleMoveStart();
  void UpdateFadeInMainRole(double elapsed);
  void UpdateJumpGhost(double now);

  Scene& scene_;
  std::vector<Handle<Node>> sprites_;
  Handle<Node> click_scene_effect_;
  Handle<Node> cloud_root_node_;
  std::vector<JumpGhost> jump_ghost_list_;
  std::optional<double> fade_in_opacity_;
  int fade_in_end_opacity_ = 255;
  Token scene_effect_;
  Scope scope_;
};

}  // namespace corvanth
