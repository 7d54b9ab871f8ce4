#pragma once

#include "protocol/scene_vo.h"
#include "world/actors/scene_obj.h"

namespace corvanth {

// Somebody to talk to, marked by the state of the task that they give or take back.
class Npc : public SceneObj {
 public:
  explicit Npc(std::shared_ptr<NpcVo> vo);

  NpcVo& GetVo() const { return static_cast<NpcVo&>(SceneObj::GetVo()); }
  int GetNpcId() const { return GetVo().npc_id; }
  void SetHeight(float height) override;
  void OnClick() override;

  // Opens its window, or else its dialogue. Does nothing while the main role is far away.
  void Talk();
  // A TASK_STATUS of GameEnum.
  void SetTaskState(int status);
  // For the sword in the stone, when the role is about to draw it.
  void PlaySwardToLight();

 protected:
  void LoadInfoFromVo() override;
  void InitAnimation() override;

 private:
  bool OpenOwnWindow(const std::string& fun) const;
  void DrawTaskMark();

  int res_id_ = 0;
  int task_state_ = 0;
};

}  // namespace corvanth
