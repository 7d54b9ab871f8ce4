// Paints a map, or a screenful of it, into a PNG, for whoever edits map files.

#include <CLI/CLI.hpp>
#include <iostream>

#include "base/content.h"
#include "base/maths.h"
#include "engine/graphics/imaging.h"
#include "engine/map/map_reader.h"
#include "engine/map/painting/map_painter.h"
#include "engine/map/tile_map.h"

namespace corvanth {
namespace {

// The part of the world shown with --at. At the default width of 1334 one pixel covers one world
// unit.
constexpr Size kScreen{1334, 768};

struct Request {
  int map_id = 0;
  std::string output;
  // Either empty, for the whole map, or a tile's x and y.
  std::vector<int> centre;
  int width = 1334;
  bool zones = false;
};

// The first match decides, so a code that is both jump and safe gets the jump colour. Transparent
// means that the pixel is left alone.
Color ZoneTint(int zone) {
  if (zone == ZONE_TYPE_BLOCK) return Color::Rgb(0xff0000);
  if (IsJumpPathCode(zone)) return Color::Rgb(0xff00ff);
  if (IsJumpNodeCode(zone)) return Color::Rgb(0xffff00);
  return IsSafeCode(zone) ? Color::Rgb(0x00a0ff) : kTransparent;
}

void TintZones(Bitmap& bitmap, const TileMap& map, const WorldWindow& window) {
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      // Needs the same window the bitmap was painted with, or the tints shift against the picture.
      // Rounding down puts -0.5 in tile -1, where truncation would give tile 0.
      const Vec2 tile = window.ToWorld(x, y) / kMapTileSize;
      const Color tint = ZoneTint(map.getZoneInfo(FloorToInt(tile.x), FloorToInt(tile.y)));
      if (tint.a > 0) bitmap.At(x, y) = Lerp(bitmap.At(x, y), tint, 0.35);
    }
  }
}

Result<> Run(const Request& request) {
  const ContentRoot content;
  const Result<MapPlan> plan = ReadMapPlan(content, Format("config/map/%d.xml", request.map_id));
  if (!plan) return plan.GetError();
  Rect area{{}, plan->size};
  if (!request.centre.empty()) {
    // Half a screen, 667 by 384, is taken off the tile's corner to get the origin of the area.
    area = {Vec2(request.centre[0], request.centre[1]) * kMapTileSize - kScreen.Center(), kScreen};
  }
  // The height keeps the area's proportions and is rounded up: a screenful at width 1000 gives
  // 575.7, so 576 rows.
  const WorldWindow window{area, request.width,
                           CeilToInt(request.width * area.height / area.width)};
  Result<Bitmap> bitmap = MapPainter(content).PaintEverything(*plan, window);
  if (!bitmap) return bitmap.GetError();
  if (request.zones) TintZones(*bitmap, TileMap(*plan), window);
  return SavePng(*bitmap, request.output);
}

}  // namespace
}  // namespace corvanth

int main(int argc, char** argv) {
  corvanth::Request request;
  CLI::App app("Paints a map into a PNG.");
  app.add_option("map", request.map_id, "The scene's id")->required();
  app.add_option("output", request.output, "The PNG to write")->required();
  // Exactly two numbers are taken, which lets Run index both once the list is not empty.
  app.add_option("--at", request.centre, "Only a screenful around this tile")->expected(2);
  app.add_option("--width", request.width, "In pixels")->check(CLI::Range(64, 4096));
  app.add_flag("--zones", request.zones, "Tint blocked, safe and jump tiles");
  // Returns from main on bad arguments or --help, so Run is not reached then.
  CLI11_PARSE(app, argc, argv);
  const corvanth::Result<> done = corvanth::Run(request);
  if (!done) std::cerr << done.Message() << '\n';
  return done ? 0 : 1;
}
