#pragma once

#include "protocol/scene_vo.h"
#include "world/actors/scene_obj.h"

namespace corvanth {

// A portal on the ground. The scene acts when the main role walks into it.
class Door : public SceneObj {
 public:
  explicit Door(std::shared_ptr<DoorVo> vo);

  DoorVo& GetVo() const { return static_cast<DoorVo&>(SceneObj::GetVo()); }
  int GetDoorId() const { return GetVo().door_id; }
  int GetToSceneId() const { return GetVo().to_scene_id; }
  int GetDoorType() const { return GetVo().type; }
  bool CanClick() const override { return false; }

 protected:
  void LoadInfoFromVo() override;
  void CreateBoard() override;
  void InitAnimation() override;
};

}  // namespace corvanth
