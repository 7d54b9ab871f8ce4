#pragma once

#include <memory>

#include "base/token.h"
#include "protocol/scene_obj_type.h"

namespace corvanth {

class Role;
class RoleField;
class Scene;
class SceneObj;
struct FollowerVo;

// Makes the followers that a role's record asks for and the scene's type allows. Each creation
// answers null when there is none to make.
class RoleFollowers {
 public:
  explicit RoleFollowers(Scene& scene);

  // Those that a role comes into the scene with.
  void CreateFor(Role& role);
  void DeleteRolFollower(Role& role);

  SceneObj* CreateTruckObjByRole(Role& role);
  SceneObj* CreatePetObjByRole(Role& role);
  // Generals no longer walk with their owners.
  SceneObj* CreateShenJiangObjByRole(Role&) { return nullptr; }
  SceneObj* CreateSoulBoyObjByRole(Role& role);
  SceneObj* CreateXiaoGuiObjByRole(Role& role);
  SceneObj* CreateSmallPetObjByRole(Role& role);
  SceneObj* CreateJingLingObjByRole(Role& role);

 private:
  SceneObj* Create(Role& owner, std::shared_ptr<FollowerVo> vo, SceneObjType type);
  void OnRoleVoChange(Role& role, RoleField field);

  Scene& scene_;
  Token vo_change_;
};

}  // namespace corvanth
