#pragma once

#include "protocol/base_vo.h"

namespace corvanth {

// Its position is the caster's tile.
struct EffectObjVo : BaseVo {
  int effect_id = 0;
  int deliverer_obj_id = COMMON_CONSTS::INVALID_OBJID;
  int target_obj_id = COMMON_CONSTS::INVALID_OBJID;  // Invalid when it aims at a tile.
  int target_pos_x = 0;
  int target_pos_y = 0;

  TilePos TargetTile() const { return {target_pos_x, target_pos_y}; }
};

}  // namespace corvanth
