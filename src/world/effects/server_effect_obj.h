#pragma once

#include "protocol/scene_vo.h"
#include "world/actors/scene_obj.h"

namespace corvanth {

// A mark that the server puts on the ground. The one kind that shows is the circle that warns of a
// skill: it fills up while the skill is being readied.
class ServerEffectObj : public SceneObj {
 public:
  explicit ServerEffectObj(std::shared_ptr<ServerEffectVo> vo);

  ServerEffectVo& GetVo() const { return static_cast<ServerEffectVo&>(SceneObj::GetVo()); }
  bool CanClick() const override { return false; }

 protected:
  void LoadInfoFromVo() override;
};

}  // namespace corvanth
