#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/base_vo.h"
#include "protocol/scene_obj_type.h"

// The records that scene objects are made from.

namespace corvanth {

namespace SPECIAL_GATHER_TYPE {
inline constexpr int NORMAL = 0;
inline constexpr int JINGHUA = 1;
inline constexpr int BUILDING = 2;
}  // namespace SPECIAL_GATHER_TYPE

struct MonsterVo : CharacterVo {
  int monster_id = 0;
  int is_has_owner = 0;
  int64_t lose_owner_time = 0;
  std::string gamer_name;
  int64_t hudun_hp = 0;  // The shield.
  int64_t hudun_max_hp = 0;
  FIELDS(obj_id, name, pos_x, pos_y, level, hp, max_hp, move_speed, dir, distance, buff_mark_low,
         buff_mark_high, monster_id, is_has_owner, lose_owner_time, gamer_name, hudun_hp,
         hudun_max_hp)
};

// A drop. Nobody owns it when its owner and its team are both below 0.
struct FallItemVo : BaseVo {
  int item_id = 0;
  int item_num = 0;
  int64_t coin = 0;
  int monster_id = 0;
  int obj_pos_x = 0;  // Where the monster fell.
  int obj_pos_y = 0;
  int64_t owner_role_id = -1;
  int team_index = -1;
  int64_t drop_time = 0;
  int64_t lose_owner_time = 0;
  double create_time = 0;  // Frame time of its arrival.
  int scene_id = 0;
  FIELDS(obj_id, name, pos_x, pos_y, item_id, item_num, coin, monster_id, obj_pos_x, obj_pos_y,
         owner_role_id, team_index, drop_time, lose_owner_time, create_time, scene_id)
};

// A character's record, because some gathers walk.
struct GatherVo : CharacterVo {
  int gather_id = 0;
  int special_gather_type = 0;
  int param = 0;
  int64_t param1 = 0;
  std::string param2;
  FIELDS(obj_id, name, pos_x, pos_y, level, hp, max_hp, move_speed, dir, distance, buff_mark_low,
         buff_mark_high, gather_id, special_gather_type, param, param1, param2)
};

struct EventVo : CharacterVo {
  int world_event_id = 0;
  std::vector<int> param_list;
  FIELDS(obj_id, name, pos_x, pos_y, level, hp, max_hp, move_speed, dir, distance, buff_mark_low,
         buff_mark_high, world_event_id, param_list)
};

namespace PRODUCT_METHOD {
inline constexpr int SKILL_READDING = 1;  // A warning, whose radius is `param2`.
}  // namespace PRODUCT_METHOD

struct ServerEffectVo : BaseVo {
  int product_method = 0;
  int product_id = 0;
  int64_t birth_time = 0;
  int64_t disappear_time = 0;
  int param1 = 0;
  int param2 = 0;
  FIELDS(obj_id, name, pos_x, pos_y, product_method, product_id, birth_time, disappear_time, param1,
         param2)
};

struct NpcVo : CharacterVo {
  int npc_id = 0;
  int scene_index = 0;
  FIELDS(obj_id, name, pos_x, pos_y, level, hp, max_hp, move_speed, dir, distance, buff_mark_low,
         buff_mark_high, npc_id, scene_index)
};

struct DecorationVo : BaseVo {
  int decoration_id = 0;
  int scene_index = 0;
  FIELDS(obj_id, name, pos_x, pos_y, decoration_id, scene_index)
};

struct DoorVo : BaseVo {
  int door_id = 0;
  int type = 0;
  int to_scene_id = 0;
  FIELDS(obj_id, name, pos_x, pos_y, door_id, type, to_scene_id)
};

// An object that may be out of view. Its speed stays in the server's unit.
struct MapMoveVo {
  int obj_id = 0;
  SceneObjType obj_type = SceneObjType::Unknown;
  int type_special_id = 0;  // A monster's id.
  int monster_key = 0;
  double pos_x = 0;
  double pos_y = 0;
  double move_speed = 0;
  double dir = 0;
  double distance = 0;
  FIELDS(obj_id, obj_type, type_special_id, monster_key, pos_x, pos_y, move_speed, dir, distance)
};

}  // namespace corvanth
