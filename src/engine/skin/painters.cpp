/*
 * Registers the painters that rules can call by name, adapting each to the common SkinPainter
 * signature.
 */
#include "engine/skin/painters.h"

#include "base/maths.h"
#include "engine/map/painting/map_painter.h"
#include "engine/skin/textures.h"

namespace corvanth {
namespace {

Result<Bitmap> Mountains(const Json& args, int width, int height) {
  return PaintMountains(width, height, static_cast<float>(args["peaks"].AsNumber(5)),
                        ClampToInt(args["seed"].AsInteger()));
}

}  // namespace

SkinPainters MakeSkinPainters(const ContentRoot& content) {
  SkinPainters painters;
  painters["mountains"] = Mountains;
  // Copies of this function share one MapPainter, which the bound pointer keeps alive.
  painters["map"] = std::bind_front(&MapPainter::Paint, std::make_shared<MapPainter>(content));
  return painters;
}

}  // namespace corvanth
