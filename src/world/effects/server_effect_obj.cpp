#include "world/effects/server_effect_obj.h"

#include "base/maths.h"
#include "engine/actions/actions.h"
#include "engine/nodes/shapes.h"
#include "engine/nodes/sprite.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

constexpr float kPixelsPerRange = 20;
constexpr int kWidestRange = 100;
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
                                       {}, GRQ_SHADOW);
  const auto full_scale = static_cast<float>(Ratio(2 * radius, fill.PictureSize().width));
  fill.SetName("skill_warning");
  fill.SetScale(full_scale * kStartScale);
  fill.RunAction(actions::ScaleTo(kFillSeconds, full_scale));

  DrawNode& circle = GetModel().AttachNode(std::make_unique<DrawNode>(), {}, GRQ_SHADOW);
  circle.AddCircle({}, radius, kTransparent, 2, kOutline);
  circle.SetScale(Vec2{1, kFlattening});
}

}  // namespace corvanth
