/*
 * Draws a tower build spot, tests whether a tap hits it and switches the range effect around it.
 * The position and name are set from the spot's record and the height by the animation setup; the
 * tap test depends on both position and height. No field tells whether the range is shown: the
 * model's layer is asked, so showing, hiding and asking must name the same group and layer.
 */
#include "features/dungeons/tower_defence/defense_obj.h"

#include <cmath>

#include "engine/stage/game_scene.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "world/objects/object_pieces.h"

namespace corvanth {
namespace {

constexpr int kPadEffect = 1607;
constexpr int kRangeEffect = 1608;
constexpr float kRangeLift = 50;

}  // namespace

DefenseObj::DefenseObj(std::shared_ptr<DefenseVo> vo)
    : Character(SceneObjType::DefenseObj, std::move(vo)) {}

void DefenseObj::LoadInfoFromVo() {
  SetLogicPos(GetVo().Tile());
  name_ = Lang("DefenseFb", "DefenseObjName");
}

void DefenseObj::InitAnimation() {
  AttachEffect(GetModel(), {.effect_id = kPadEffect,
                            .layer = InnerLayerType::Main + 1,
                            .frame_interval = FrameTime::ModuleEffect});
  SetHeight(kDrawnHeight);
}

// The box is `width_half_` wide in all, and as high as the pad is drawn, about its centre.
bool DefenseObj::IsClick(Vec2 world) const {
  // Distances count both ways from the centre: with a width of 120 and a height of 90, a tap 60 to
  // the side or 45 up still hits, and 61 to the side misses.
  const Vec2 offset = world - GetRealPos();
  return std::abs(offset.x) <= width_half_ / 2 && std::abs(offset.y) <= GetHeight() / 2;
}

void DefenseObj::OnClick() { ShowSelectRing(ResPath::SelectBlue); }

void DefenseObj::ShowAttackRangeRadius() {
  if (IsShowingAttackRange()) return;
  GetModel().ChangeLayerResFrameAnim(
      GRQ_SHADOW, InnerLayerType::FaZhen, ResPath::GetEffectAnimPath(kRangeEffect),
      {.frame_interval = FrameTime::ModuleEffect, .position = Vec2{0, kRangeLift}});
}

void DefenseObj::HideAttackRangeRadius() {
  if (!IsShowingAttackRange()) return;
  GetModel().ChangeLayerResFrameAnim(GRQ_SHADOW, InnerLayerType::FaZhen, {});
}

bool DefenseObj::IsShowingAttackRange() const {
  return GetModel().GetLayerNode(GRQ_SHADOW, InnerLayerType::FaZhen) != nullptr;
}

}  // namespace corvanth
