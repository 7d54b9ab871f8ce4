#pragma once

#include "world/followers/follower.h"

namespace corvanth {

// A small pet: a figure and a name.
class SmallPetObj : public Follower {
 public:
  explicit SmallPetObj(std::shared_ptr<SmallPetObjVo> vo);

  SmallPetObjVo& GetVo() const { return static_cast<SmallPetObjVo&>(SceneObj::GetVo()); }
  void SetSmallPetInfo(const SmallPetObjVo& info) { TakeInfo(info); }

 protected:
  void InitResId() override;
};

}  // namespace corvanth
