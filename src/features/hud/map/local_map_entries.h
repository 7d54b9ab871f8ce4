#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "protocol/scene_obj_type.h"

namespace corvanth {

struct SceneConfig;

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

  static LocalMapEntries Of(const SceneConfig& scene);
};

}  // namespace corvanth
