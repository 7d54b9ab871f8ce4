/*
 * Paints a map in layers: ground patches, shadows and lights, flat props and, for the whole map,
 * the standing props on top. Paint gets the plan and picks one block or everything; the other
 * methods pass a bitmap along, and an error ends the painting. The plan and prop pictures are
 * cached under one mutex, textures under a flag each, and the painting itself holds no lock. Plans
 * and pictures are handed out as shared pointers, so a thread can go on using them after another
 * has changed the map.
 */
#include "engine/map/painting/map_painter.h"

#include "base/content.h"
#include "base/maths.h"
#include "engine/graphics/compositing.h"
#include "engine/graphics/imaging.h"
#include "engine/map/map_reader.h"
#include "engine/map/painting/ground_painter.h"

namespace corvanth {
namespace {

constexpr Size kLightSize{300, 200};
// Scattered props differ a little in size, and share one picture.
constexpr float kSharpUpToScale = 1.2F;

// The sun stands at the upper left, and a building's shadow lies under all of it.
Rect ShadowOf(const PropKind& kind, const MapProp& prop) {
  const Size size = kind.shadow * prop.scale;
  // Height grows upward in the world, so the shadow is moved right and down from half a footprint
  // above the position. A shadow of 100 by 50 with a footprint 40 high is centred 10 to the right
  // and 14 up.
  const Vec2 middle =
      prop.position +
      Vec2(size.width * 0.1F, kind.footprint.height * prop.scale / 2 - size.height * 0.12F);
  return {middle - size.Center(), size};
}

}  // namespace

Result<Bitmap> MapPainter::Paint(const Json& args, int width, int height) {
  const Result<std::shared_ptr<const MapPlan>> plan = Plan(args["map"].AsString());
  if (!plan) return plan.GetError();
  if (!args.Find("column")) return PaintEverything(**plan, {{{}, (*plan)->size}, width, height});

  constexpr double kFarthestBlock = 64;
  const auto edge = [&](std::string_view name) {
    // Blocks may lie outside the map, but only so far: a column of 1000 becomes 64.
    return std::clamp(args[name].AsNumber(), -kFarthestBlock, kFarthestBlock) * kMapBlockSize;
  };
  const Rect block{edge("column"), edge("row"), kMapBlockSize, kMapBlockSize};
  return PaintGround(**plan, {block, width, height});
}

Result<Bitmap> MapPainter::PaintGround(const MapPlan& plan, const WorldWindow& window) {
  // Must return a reference. A copy would die at the end of the call and leave the painter with a
  // dangling one.
  const auto textures = [this](GroundPattern pattern) -> auto& { return Texture(pattern); };
  GroundPainter ground(window, textures, plan.ground_kinds[plan.base_ground]);
  for (const GroundPatch& patch : plan.patches) {
    ground.Lay(plan.ground_kinds[patch.kind], patch.shapes);
  }
  for (const MapProp& prop : plan.props) {
    const PropKind& kind = plan.prop_kinds[prop.kind];
    const Size lit = kLightSize * prop.scale;
    ground.AddShadow(ShadowOf(kind, prop));
    if (kind.glow.a > 0) ground.AddLight({prop.position - lit.Center(), lit}, kind.glow);
  }
  return AddProps(ground.Finish(), plan, window, true);
}

Result<Bitmap> MapPainter::PaintEverything(const MapPlan& plan, const WorldWindow& window) {
  Result<Bitmap> ground = PaintGround(plan, window);
  if (!ground) return ground;
  return AddProps(std::move(*ground), plan, window, false);
}

Result<Bitmap> MapPainter::AddProps(Bitmap bitmap, const MapPlan& plan, const WorldWindow& window,
                                    bool flat) {
  for (const MapProp& prop : plan.props) {
    const PropKind& kind = plan.prop_kinds[prop.kind];
    const Rect bounds = plan.BoundsOf(prop);
    if (kind.flat != flat || !bounds.Intersects(window.area)) continue;
    // Props up to a scale of 1.2 use the picture drawn for scale 1, stretched a little. At scale 2
    // and 4 world pixels per pixel, the density is 2 / 4 = 0.5.
    const float enlargement = prop.scale > kSharpUpToScale ? prop.scale : 1;
    const Result<BitmapPtr> picture = PropPicture(kind, enlargement / window.Step().x);
    if (!picture) return picture.GetError();
    const Rect to = window.ToPixels(bounds);
    // A negative width mirrors the picture around its left side, so a flipped one starts from the
    // right edge and still fills the same rectangle.
    Composite(bitmap, **picture,
              Transform{.a = (prop.flipped ? -to.width : to.width) / (*picture)->width,
                        .d = to.height / (*picture)->height,
                        .tx = prop.flipped ? to.Right() : to.x,
                        .ty = to.y});
  }
  return bitmap;
}

// Reading under the lock makes threads that want the same new map wait for one reading. If it
// fails, the former plan and its pictures stay.
Result<std::shared_ptr<const MapPlan>> MapPainter::Plan(const std::string& path) {
  const std::scoped_lock lock(mutex_);
  if (plan_ && path == plan_path_) return plan_;
  Result<MapPlan> plan = ReadMapPlan(content_, path);
  if (!plan) return plan.GetError();
  plan_path_ = path;
  plan_ = std::make_shared<const MapPlan>(std::move(*plan));
  prop_pictures_.clear();
  return plan_;
}

const GroundTexture& MapPainter::Texture(GroundPattern pattern) {
  LazyTexture& lazy = textures_[static_cast<size_t>(pattern)];
  // Threads that need the same pattern wait while one makes it, but different patterns can be made
  // at once.
  std::call_once(lazy.made, [&] { lazy.texture.emplace(pattern); });
  return *lazy.texture;
}

Result<MapPainter::BitmapPtr> MapPainter::PropPicture(const PropKind& kind, float density) {
  const auto pixels = [density](float length) {
    return std::clamp(CeilToInt(length * density), 1, kMaxImageSide);
  };
  const std::scoped_lock lock(mutex_);
  // Densities that round up to the same width share a picture. The new slot stays empty if reading
  // or drawing fails, so the next call tries again.
  BitmapPtr& picture = prop_pictures_[{kind.name, pixels(kind.size.width)}];
  if (picture) return picture;
  const std::string path = Format("skin/art/props/%s.svg", kind.name);
  const Result<std::string> svg = content_.Read(path);
  if (!svg) return svg.GetError();
  Result<Bitmap> drawn = RasterizeSvg(*svg, pixels(kind.size.width), pixels(kind.size.height));
  if (!drawn) return Fail("%s: %s", path, drawn.Message());
  picture = std::make_shared<const Bitmap>(std::move(*drawn));
  return picture;
}

}  // namespace corvanth
