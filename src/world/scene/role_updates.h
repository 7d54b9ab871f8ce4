#pragma once

#include "framework/base_controller.h"
#include "protocol/role.h"
#include "protocol/scene_view.h"

namespace corvanth {

class Role;
class Scene;

// Shows on the objects in view what the role controller hears about them. The main role follows
// its record by itself.
class RoleUpdates : public BaseController {
 public:
  explicit RoleUpdates(Scene& scene);

 private:
  void OnAttributeValue(const SCRoleAttributeValue& values);
  void OnLevelChange(const SCLevelChange& change);
  void OnProfChange(const SCRoleChangeProf& change);
  void OnNameColorChange(const SCRoleNameColorChange& change);
  void OnNameChange(const SCRoleResetName& change);
  void OnSpecialParamChange(const SCSpecialParamChange& change);
  void OnRoleAppeChange(const SCRoleAppeChange& change);
  Role* OtherRole(int obj_id) const;

  Scene& scene_;
};

}  // namespace corvanth
