#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "framework/tables/table.h"

namespace corvanth {

// Where an effect is placed and how it moves.
enum class SKILL_EFFECT_TYPE {
  TARGET = 1,
  TRACE,
  INTERVAL,
  SELF,
  SYNC_TARGET,
  SYNC_SELF,
  TRACE_FROM_PERI,
  TARGET_IN_PERI,
  SYNC_SELF_AND_SCALE_DOWN,
  SYNC_SELF_AND_SCALE_UP,
  SOULBOY,
  SOULBOY_TRACE,
  FABAO,
  SELF_IN_TRACE,
  SELF_SET_POSITION,
  SELF_ROUND_ROBIN,
  TOWARDS_FRONT_SPRINT,
  DELAY_AMPLIFICATION,
  MODEL_ROTATE,
  TUTUTUTUTUTUT,
};

struct EffectRow {
  int effect_id = 0;
  int res_id = 0;
  SKILL_EFFECT_TYPE effect_type = SKILL_EFFECT_TYPE::TARGET;
  int effect_count = 0;
  float scale = 1;
  double delay = 0;           // Seconds before it starts.
  double delay_per_unit = 0;  // Seconds per frame.
  int layer = 1;              // 0 lies under the objects.
  int show_rule = 0;
  FIELDS(effect_id, res_id, effect_type, effect_count, scale, delay, delay_per_unit, layer,
         show_rule)
};

// How an effect's pieces are laid out.
struct EffectShowRule {
  struct Step {
    double delay = 0;  // Seconds after the previous piece.
    Vec2 offset;
    std::optional<float> rotation;
  };

  int count = 0;
  int is_reversal = 0;
  int is_reversal_copy = 0;
  int is_rotation = 1;
  float move_speed = 480;
  std::vector<double> delays;
  std::vector<float> xs;
  std::vector<float> ys;
  std::vector<std::optional<float>> rotations;
  FIELDS(count, is_reversal, is_reversal_copy, is_rotation, move_speed, delays, xs, ys, rotations)
  static constexpr ColumnName kColumns[] = {{"delays", "delay_%d", 1},
                                            {"xs", "x_%d", 1},
                                            {"ys", "y_%d", 1},
                                            {"rotations", "rotation_%d", 1}};

  // Steps count from 1. A column that the row lacks reads as 0, or as no rotation.
  Step StepAt(int number) const;
};

struct EffectConfigTable {
  static constexpr TableName kTable{"effect_config_auto"};
  std::map<int, EffectRow> effects;
  std::map<int, EffectShowRule> show_rule;
  FIELDS(effects, show_rule)
};

}  // namespace corvanth
