#pragma once

#include "world/followers/follower.h"

namespace corvanth {

// An imp guard. The main role's fetches its drops, if it is of a kind that picks.
class XiaoGuiObj : public Follower {
 public:
  explicit XiaoGuiObj(std::shared_ptr<XiaoGuiObjVo> vo);

  XiaoGuiObjVo& GetVo() const { return static_cast<XiaoGuiObjVo&>(SceneObj::GetVo()); }
  void SetXiaoGuiInfo(const XiaoGuiObjVo& info) { TakeInfo(info); }
  bool GetCanPickFallItem() const { return is_auto_pick_; }
  // The drop that it is after, for as long as that lies there.
  SceneObj* GetTargetObj() const { return target_obj_.Get(); }
  // The id of the drop it last chose. It outlives the drop until the imp itself next looks and
  // finds it gone, so that the main role's pick-up goes on skipping it meanwhile.
  int GetTargetObjId() const { return target_obj_id_; }

 protected:
  void InitResId() override;
  void Think() override;
  void OnMoveDirEnd() override;
  bool MoveEnd() override {
    CancelWander();
    return true;
  }

 private:
  // True when it set off for a drop.
  bool PickAllFallItem();

  bool is_auto_pick_ = false;
  double fetch_speed_factor_ = 0;
  Handle<SceneObj> target_obj_;
  int target_obj_id_ = COMMON_CONSTS::INVALID_OBJID;
  // From setting off for a drop until reaching the end of that walk: a walk stopped on the way
  // (the stop clears what was left of it) keeps this set.
  bool fetch_unfinished_ = false;
};

}  // namespace corvanth
