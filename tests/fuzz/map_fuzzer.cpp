#include "engine/map/map_reader.h"
#include "engine/map/tile_map.h"
#include "fuzz_target.h"

namespace corvanth {

void Fuzz(std::string_view input) {
  const Result<MapPlan> plan = ParseMapPlan(Content::Instance(), "fuzz.xml", input);
  if (plan) TileMap{*plan};
}

}  // namespace corvanth
