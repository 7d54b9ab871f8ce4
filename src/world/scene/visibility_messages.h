#pragma once

#include "framework/base_controller.h"
#include "protocol/scene_view.h"

namespace corvanth {

class Role;
class Scene;

// Makes, changes and deletes objects as the server says that they enter and leave the view. An
// object that is announced again is rebuilt.
class VisibilityMessages : public BaseController {
 public:
  explicit VisibilityMessages(Scene& scene);

 private:
  void OnVisibleObjEnterRole(const SCVisibleObjEnterRole& message);
  void OnVisibleObjEnterRoleShadow(const SCVisibleObjEnterRoleShadow& message);
  void OnVisibleObjEnterMonster(const SCVisibleObjEnterMonster& message);
  void OnVisibleObjEnterFalling(const SCVisibleObjEnterFalling& message);
  void OnVisibleObjEnterGather(const SCVisibleObjEnterGather& message);
  void OnVisibleObjEnterWorldEventObj(const SCVisibleObjEnterWorldEventObj& message);
  void OnVisibleObjEnterEffect(const SCVisibleObjEnterEffect& message);
  void OnVisibleObjLeave(const SCVisibleObjLeave& message);
  void OnRoleVisibleChange(const SCRoleVisibleChange& change);
  void OnRoleSpecialAppearanceChange(const SCRoleSpecialAppearanceChange& change);
  void OnGatherChange(const SCGatherChange& change);

  // Frees the id, and copies the message's fields into a new record.
  template <typename Vo, typename Announcement>
  Vo Admit(const Announcement& message);
  Role* CreateRole(RoleVo vo);
  void TakePetTitle(RoleVo& vo) const;
  void PairRiders(Role& role) const;
  // Takes up the move that was under way, and says whether there was one.
  bool ResumeMove(const CharacterVo& vo) const;

  Scene& scene_;
};

}  // namespace corvanth
