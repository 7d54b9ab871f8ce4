#pragma once

#include <functional>
#include <string_view>

#include "engine/nodes/animate_sprite.h"

namespace corvanth {

class MainRole;

// The main role's leap out of a scene and its drop into the next, played by a stand-in sprite.
class SceneLeap {
 public:
  enum class Style { kPlain, kDungeon };

  explicit SceneLeap(MainRole& role) : role_(role) {}
  ~SceneLeap() { RemoveSprites(); }

  void Leave(Style style, std::function<void()> callback, bool has_target);
  void Arrive(Style style, std::function<void()> callback);
  bool IsPlaying() const { return is_jumpup_scene_change_; }

  int enter_fb_type = 0;

 private:
  // Returns the effect's index.
  int CreateJumpUpSceneEffect();
  AnimateSprite& CreateBody(Style style, std::string_view action);
  void JumpUpBornMount();
  void Begin();
  void Finish();
  void RemoveSprites();

  MainRole& role_;
  bool is_jumpup_scene_change_ = false;
  Handle<AnimateSprite> role_jumpup_obj_;
  Handle<AnimateSprite> jumpup_obj_effect_;
  Handle<AnimateSprite> mount_jumpup_obj_;
};

}  // namespace corvanth
