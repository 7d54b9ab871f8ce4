/*
 * Declares a follower whose own record is replaced through SetShenJiangInfo, while its owner and
 * other shared fields stay as they were.
 */
#pragma once

#include "world/followers/follower.h"

namespace corvanth {

// A divine general.
class ShenJiangObj : public Follower {
 public:
  explicit ShenJiangObj(std::shared_ptr<ShenJiangObjVo> vo);

  ShenJiangObjVo& GetVo() const { return static_cast<ShenJiangObjVo&>(SceneObj::GetVo()); }
  void SetShenJiangInfo(const ShenJiangObjVo& info) { TakeInfo(info); }

 protected:
  void InitResId() override;
};

}  // namespace corvanth
