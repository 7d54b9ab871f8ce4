#pragma once

#include "world/actors/scene_obj.h"

namespace corvanth {

class Label;

struct BossStoneVo : BaseVo {
  int boss_id = 0;
  std::string boss_name;
  int boss_level = 0;
  int64_t live_time = 0;  // Server time at which the boss comes back.
};

// The tombstone of a boss. It counts down to the boss's return, and then hides.
class BossStoneObj : public SceneObj {
 public:
  explicit BossStoneObj(std::shared_ptr<BossStoneVo> vo);

  BossStoneVo& GetVo() const { return static_cast<BossStoneVo&>(SceneObj::GetVo()); }
  void SetBossStoneInfo(int64_t live_time) { GetVo().live_time = live_time; }
  void Update(double now, double elapsed) override;
  bool CanClick() const override { return false; }

 protected:
  void LoadInfoFromVo() override;
  void InitAnimation() override;

 private:
  double next_refresh_time_ = 0;
  Handle<Label> boss_live_time_;
};

}  // namespace corvanth
