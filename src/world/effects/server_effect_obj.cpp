#include "world/effects/server_effect_obj.h"

#include "base/maths.h"
#include "engine/actions/actions.h"
#include "engine/nodes/shapes.h"
#include "engine/nodes/sprite.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

constexpr float kPixelsPerRange = 20;
// The server's range is drawn as it comes, up to this: a wild number would fill the screen.
constexpr int kWidestRange = 100;
constexpr Vec2 kFillLift{0, 25};
constexpr float kFlattening = 0.5F;
constexpr Color kOutline{255, 0, 0};
constexpr float kStartScale = 0.1F;
constexpr double kFillSeconds = 1.55;

}  // namespace

ServerEffectObj::ServerEffectObj(std::shared_ptr<ServerEffectVo> vo)
    : SceneObj(SceneObjType::ServerEffectObj, std::move(vo)) {}

void ServerEffectObj::LoadInfoFromVo() {
  SetLogicPos(GetVo().Tile());
  if (GetVo().product_method != PRODUCT_METHOD::SKILL_READDING || GetVo().param2 <= 0) return;
  const float radius = static_cast<float>(std::min(GetVo().param2, kWidestRange)) * kPixelsPerRange;
  GetModel().SetCullRadius(radius);

  Sprite& fill = GetModel().AttachNode(std::make_unique<Sprite>(ResPath::GetScene("boss_skill")),
                                       kFillLift, GRQ_SHADOW);
  const auto full_scale = static_cast<float>(Ratio(2 * radius, fill.PictureSize().width));
  fill.SetName("skill_warning");
  // The first rule starts the picture at a scale of 0.1 and starts a doubling over 1.55 s anew at
  // every frame: it grows without end, past the circle and over the screen while the warning
  // lasts. Here it grows once, from a tenth of the circle to the circle, in the same 1.55 s.
  fill.SetScale(full_scale * kStartScale);
  fill.RunAction(actions::ScaleTo(kFillSeconds, full_scale));

  DrawNode& circle = GetModel().AttachNode(std::make_unique<DrawNode>(), {}, GRQ_SHADOW);
  circle.AddCircle({}, radius, kTransparent, 2, kOutline);
  circle.SetScale(Vec2{1, kFlattening});
}

}  // namespace corvanth
