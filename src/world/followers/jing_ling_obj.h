#pragma once

#include "world/followers/follower.h"

namespace corvanth {

// A spirit. It is an item, and goes by that item's name unless it was given another.
class JingLingObj : public Follower {
 public:
  explicit JingLingObj(std::shared_ptr<JingLingObjVo> vo);

  JingLingObjVo& GetVo() const { return static_cast<JingLingObjVo&>(SceneObj::GetVo()); }
  void SetJingLingInfo(const JingLingObjVo& info) { TakeInfo(info); }

 protected:
  void InitResId() override;
};

}  // namespace corvanth
