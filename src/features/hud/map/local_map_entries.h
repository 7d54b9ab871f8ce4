#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "protocol/scene_obj_type.h"

namespace corvanth {

struct SceneConfig;

// The scene that monsters invade.
inline constexpr int kMonsterInvadeScene = 103;

// Something that the local map marks and lists.
struct MapEntry {
  SceneObjType type = SceneObjType::Unknown;
  int id = 0;
  std::string name = {};
  TilePos tile = {};
  std::optional<int> level = {};
  bool is_in_task = false;
};

// What is unlocked of a scene, each list by id. A kind of monster or gather is there once.
struct LocalMapEntries {
  std::vector<MapEntry> npcs;
  std::vector<MapEntry> monsters;
  std::vector<MapEntry> doors;
  std::vector<MapEntry> gathers;
  // Where monsters come in while the invasion runs in its scene.
  std::vector<TilePos> invasion_points;

  static LocalMapEntries Of(const SceneConfig& scene);
};

}  // namespace corvanth
