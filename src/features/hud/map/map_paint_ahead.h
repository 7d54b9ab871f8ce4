#pragma once

#include <array>
#include <functional>
#include <string>

#include "base/token.h"
#include "engine/resources/resource_mgr.h"

namespace corvanth {

// Paints the maps' pictures before the map window asks for them, so that it shows them as it
// opens: the scene's small map on arriving, the world's two halves once the HUD is up. What is
// painted stays so while it is held here: the scene's picture until the next scene.
class MapPaintAhead {
 public:
  void PaintScene(int scene_id);
  void PaintWorld();

 private:
  struct Held {
    std::string path;
    Token load;
    ResourceMgr::PicturePtr picture;
  };

  // `shown_width` gives the width at which the window shows the picture, from its own size.
  static void Paint(std::string path, Held& held, std::function<float(Size)> shown_width);

  Held scene_;
  std::array<Held, 2> world_;
};

}  // namespace corvanth
