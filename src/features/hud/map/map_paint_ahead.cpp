/*
 * Loads the map pictures early and has them painted at the size the window will show. PaintScene
 * keeps one slot and PaintWorld one for each half, and both go through Paint, which skips a path
 * its slot already holds.
 */
#include "features/hud/map/map_paint_ahead.h"

#include "engine/graphics/picture.h"
#include "engine/stage/stage.h"
#include "features/hud/map/map_picture_panel.h"
#include "features/hud/map/world_map_page.h"

namespace corvanth {

void MapPaintAhead::PaintScene(int scene_id) {
  Paint(MapPicturePanel::PicturePathOf(scene_id), scene_,
        [](Size picture) { return MapPicturePanel::FittedSize(picture).width; });
}

void MapPaintAhead::PaintWorld() {
  const std::array<std::string, 2> halves = WorldMapPage::PaintingPaths();
  for (size_t half = 0; half < halves.size(); ++half) {
    Paint(halves[half], world_[half], [](Size) { return WorldMapPage::kPaintingWidth; });
  }
}

void MapPaintAhead::Paint(std::string path, Held& held, std::function<float(Size)> shown_width) {
  if (path == held.path) return;
  // The path is set before the load starts, so a repeated call for it returns above even while
  // loading. The slot's former picture is let go here.
  held = {.path = std::move(path)};
  held.load = ResourceMgr::Instance().AsyncGetPicture(
      held.path, [&held, shown_width = std::move(shown_width)](ResourceMgr::PicturePtr picture) {
        held.picture = picture;
        if (!picture || picture->size.width <= 0) return;
        // A picture 1320 wide and shown at 660 gives 0.5, which the stage's density then
        // multiplies.
        const float scale = shown_width(picture->size) / picture->size.width;
        // One this large is painted in the background.
        ResourceMgr::Instance().PicturePainting(*picture, Stage::Instance().Density() * scale);
      });
}

}  // namespace corvanth
