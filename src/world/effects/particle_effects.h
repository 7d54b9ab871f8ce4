#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "framework/tables/table.h"

namespace corvanth {

// Names a definition in the particle table.
struct ParticleEffect {
  std::string_view name;
};

inline constexpr ParticleEffect Effect_One_Flower{"one_flower"};
inline constexpr ParticleEffect Effect_Red_Flower{"red_flower"};
inline constexpr ParticleEffect Effect_Blue_Flower{"blue_flower"};
inline constexpr ParticleEffect Scene_Effect_11{"scene_effect_11"};  // Behind the login.
inline constexpr ParticleEffect Scene_Effect_12{"scene_effect_12"};  // Rising lanterns,
inline constexpr ParticleEffect Scene_Effect_13{"scene_effect_13"};  // flowers
inline constexpr ParticleEffect Scene_Effect_14{"scene_effect_14"};  // and grass.
inline constexpr ParticleEffect NuSkillEffectCfg{"nu_skill"};        // Whirls round the main role.
inline constexpr ParticleEffect Effect_Test{"test"};

// One look that a particle may get.
struct ParticleSeed {
  std::string seed_type = "texture";  // Or "animation", or "animation_mount".
  std::string seed_path;
  std::string seed_name;
  int seed_id = 0;
  std::string action_name;
  int dir = 0;
  int loops = 1;  // 10 or more is endless.
  bool is_flip_x = false;
  double keep_max_time = 10;  // Seconds that an animation lives; a texture has no limit.
  int power = 1;              // Its weight in the draw.
  float scale = 1;
  std::optional<float> max_scale;  // If given, the scale is drawn once, when the table is read.
  int opacity = 255;
  FIELDS(seed_type, seed_path, seed_name, seed_id, action_name, dir, loops, is_flip_x,
         keep_max_time, power, scale, max_scale, opacity)
};

// sinx_line: the sway, and the divisor of y in its sine.
// slant_line: the lowest and highest angle, and the lowest share of the speed.
// tornado: the turn and the growth of the radius, and the x and y shift of the centre.
struct ParticleMoveParam {
  std::optional<double> param1;
  std::optional<double> param2;
  std::optional<double> param3;
  std::optional<double> param4;
  FIELDS(param1, param2, param3, param4)
};

// A change between `param1` and `param2`, at most every `param3` seconds. A record short of any
// of the three, or whose change is always the same, leaves a particle's fading as it was.
struct ParticleOpacitySpeed {
  std::optional<int> param1;
  std::optional<int> param2;
  std::optional<double> param3;
  bool IsWhole() const { return param1 && param2 && param3 && *param1 != *param2; }
  FIELDS(param1, param2, param3)
};

// Times are seconds; speeds are pixels or degrees a frame.
struct ParticleEmitterDef {
  double emit_start_time = 0;
  double emit_frequency = 0;
  double emit_keep_time = 0;              // 0 emits until it is stopped.
  std::array<int, 3> emit_num_dynamic{};  // A count, and the lowest and highest percentage of it.
  int max_num_in_rect = 0;
  // x, y from the top, width and height: expressions in screen_w and screen_h, or "" for none.
  std::optional<std::array<std::string, 4>> emit_offest_area;
  bool emit_to_scene = false;
  double emit_rotation = 0;
  std::string p_move_type;  // "sinx_line", "liney", "slant_line" or "tornado"; else it stays.
  std::optional<ParticleMoveParam> p_move_param;
  std::optional<Rect> p_move_area;  // Its width and height are the right and top edges.
  double p_move_speed = 0;
  double p_rotation_speed = 0;
  std::optional<ParticleOpacitySpeed> p_opacity_speed;
  std::vector<std::string> p_act_list;
  std::vector<ParticleSeed> seed_list;
  FIELDS(emit_start_time, emit_frequency, emit_keep_time, emit_num_dynamic, max_num_in_rect,
         emit_offest_area, emit_to_scene, emit_rotation, p_move_type, p_move_param, p_move_area,
         p_move_speed, p_rotation_speed, p_opacity_speed, p_act_list, seed_list)
};

struct ParticleEffectDef {
  int pingbi = 0;  // 1 when the flower setting shields it.
  std::vector<ParticleEmitterDef> emit_list;
  FIELDS(pingbi, emit_list)
};

struct ParticleEffectTable {
  static constexpr TableName kTable{"particle_effect_auto"};
  std::map<std::string, ParticleEffectDef, std::less<>> effects;
  FIELDS(effects)
};

}  // namespace corvanth
