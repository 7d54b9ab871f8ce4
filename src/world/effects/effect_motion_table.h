#pragma once

#include <map>
#include <vector>

#include "base/geometry.h"
#include "framework/tables/table.h"

namespace corvanth {

// How the units of an effect move. Each type of effect reads its own columns.
struct EffectMotionRow {
  double delay_time = 0;
  // A sprint.
  double move_time = 0;
  float distance_x = 0;
  float distance_y = 0;
  // A growth.
  double scale_time = 0;
  float scale = 1;
  // An orbit: its half-axes, and the degrees of a step.
  float center_px = 0;
  float center_py = 0;
  double off_angle = 0;
  // Rapid fire: how far a shot may stray.
  int off_start_x = 0;
  int off_start_y = 0;
  int rotation = 0;
  FIELDS(delay_time, move_time, distance_x, distance_y, scale_time, scale, center_px, center_py,
         off_angle, off_start_x, off_start_y, rotation)
};

// Points for the slots of an effect's show rule, in their order.
struct EffectPointsRow {
  std::map<int, std::vector<Vec2>> by_direction;  // Where they stand, by the caster's facing.
  std::vector<Vec2> moves;                        // How far they go out before they return.
  double delay_time = 0;
  double move_time = 0;
  FIELDS(by_direction, moves, delay_time, move_time)
};

// Both by effect id.
struct EffectMotionTable {
  static constexpr TableName kTable{"effect_motion_auto"};
  std::map<int, EffectMotionRow> EffectObjCfg;
  std::map<int, EffectPointsRow> FightEffCfg;
  FIELDS(EffectObjCfg, FightEffCfg)
};

}  // namespace corvanth
