#pragma once

#include "world/followers/follower.h"

namespace corvanth {

// The cargo of an escort, on the back of a pack animal. It never flies and never wanders.
class TruckObj : public Follower {
 public:
  explicit TruckObj(std::shared_ptr<TruckObjVo> vo);

  TruckObjVo& GetVo() const { return static_cast<TruckObjVo&>(SceneObj::GetVo()); }
  // Chooses the animal again, from the owner's record.
  void UpdateMountResId();
  void RefreshAnimation() override;

 protected:
  void InitResId() override;
  void InitAnimation() override { DoStand(); }
};

}  // namespace corvanth
