#pragma once

#include "world/logic/base_scene_logic.h"
#include "world/scene/obj_list.h"

// Searches among the objects of the current scene. Each answers null when it finds nothing.

namespace corvanth {

class Monster;

inline constexpr int kDefaultSearchRange = 50;  // Tiles.

// What a search has found, and the squared distance in tiles that a later search has to beat.
struct Selection {
  SceneObj* object = nullptr;
  double limit = 0;
};

// The nearest object that may be chosen. One that stands in a block counts only as a last resort.
Selection SelectObjHelper(ObjList<SceneObj> list, TilePos from, double limit, SelectType type);
Selection SelectBossObjHelper(ObjList<SceneObj> list, TilePos from, double limit, SelectType type);

// The nearest to the main role.
Monster* SelectMinDisMonster(int monster_id, int range = kDefaultSearchRange);
SceneObj* SelectMinDisGather(int gather_id, int range = kDefaultSearchRange);

// The topmost object at a world point.
SceneObj* GetClickObj(Vec2 point);

// The player that automatic battle should strike back: the one that was hit longest ago.
Role* GetGuaJiRoleTarget(const Role& self, int attack_mode);

}  // namespace corvanth
