#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "protocol/scene_type.h"

namespace corvanth {

// A picture on the local map, perhaps with words above it.
struct MapMarker {
  TilePos tile;
  std::string picture;
  std::string label = {};
  Color color = kWhite;
  bool name_plate = false;    // The label stands on a dark plate, as a person's name does.
  bool label_beside = false;  // To the right of the picture rather than above it.
  float rise = 0;             // How far above the place the picture stands, in map pixels.

  // A boss, named with its level past the first.
  static MapMarker Boss(TilePos tile, std::string_view name, int level);
};

// What a place on the world map does instead of sending the role there.
struct MapDestination {
  std::function<void()> go;
  // True to go only after the usual checks and the portrait's journey; false to go at the tap.
  bool after_travel = false;
  // Hands over what is to run when the window that `go` opened closes, if it opens one.
  std::function<void(std::function<void()> on_close)> when_closed = {};
};

// Where features plug into the maps. It exists before any controller.
class MapSeams : public Singleton<MapSeams> {
 public:
  // Each appends its own for that scene: bosses, invasion points. After a change, emit `changed`.
  Hooks<void(int scene_id, std::vector<MapMarker>&)> markers{"markers"};
  Signal<> changed;
  // By scene id.
  Registry<int, MapDestination> destinations{"destinations"};
  // Whether the role is held to its line in scenes of that type, so that the local page offers
  // no other. The dungeon runtime knows which they are; no list here asks the map a yes or no.
  Seam<bool(SceneType)> keeps_line{"keeps_line"};
};

}  // namespace corvanth
