#include "engine/skin/painters.h"

#include "base/maths.h"
#include "engine/skin/textures.h"

namespace corvanth {
namespace {

struct NamedPainter {
  std::string_view name;
  SkinPainter paint;
};

Result<Bitmap> Mountains(const ContentRoot&, const Json& args, int width, int height) {
  return PaintMountains(width, height, static_cast<float>(args["peaks"].AsNumber(5)),
                        ClampToInt(args["seed"].AsInteger()));
}

constexpr NamedPainter kPainters[] = {
    {"mountains", Mountains},
};

}  // namespace

SkinPainter FindSkinPainter(std::string_view name) {
  const NamedPainter* painter = FindBy(kPainters, &NamedPainter::name, name);
  return painter ? painter->paint : nullptr;
}

}  // namespace corvanth
