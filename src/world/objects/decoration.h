/*
 * Declares a scene object that joins a DecorationVo to the table row and resource id it is drawn
 * from.
 */
#pragma once

#include "framework/tables/scene_object_tables.h"
#include "protocol/scene_vo.h"
#include "world/actors/scene_obj.h"

namespace corvanth {

// Scenery that moves: an animation or a particle system.
class Decoration : public SceneObj {
 public:
  explicit Decoration(std::shared_ptr<DecorationVo> vo);

  DecorationVo& GetVo() const { return static_cast<DecorationVo&>(SceneObj::GetVo()); }
  bool CanClick() const override { return false; }
  // The limit itself is still an animation: 10000 gives false, 10001 gives true.
  static bool IsParticleSystem(int res_id) { return res_id > 10000; }

 protected:
  void LoadInfoFromVo() override;
  void InitAnimation() override;

 private:
  DecorationRow row_;
  int res_id_ = 1;
};

}  // namespace corvanth
