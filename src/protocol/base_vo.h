#pragma once

#include <cstdint>
#include <string>

#include "base/geometry.h"

// What a record holds before the scene gives it an object.
namespace corvanth::COMMON_CONSTS {

inline constexpr int INVALID_OBJID = -1;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

// What the record of every scene object has.
struct BaseVo {
  int obj_id = COMMON_CONSTS::INVALID_OBJID;
  std::string name;
  int pos_x = 0;  // Logic tiles.
  int pos_y = 0;

  TilePos Tile() const { return {pos_x, pos_y}; }
};

// What the record of everything that walks and fights has.
struct CharacterVo : BaseVo {
  int level = 0;
  int64_t hp = 0;
  int64_t max_hp = 0;
  // Hundredths of a tile a second in messages; world pixels a second once in the scene.
  double move_speed = 0;
  // The move under way when it came into view: radians and tiles.
  double dir = 0;
  double distance = 0;
  uint32_t buff_mark_low = 0;
  uint32_t buff_mark_high = 0;
};

}  // namespace corvanth
