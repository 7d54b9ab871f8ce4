#include "features/guidance/guide/overlays/guide_art.h"

#include <algorithm>

#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

constexpr float kHandScale = 1.5;

}  // namespace

AnimateSprite& GuideArt::AddHand(Node& parent, int loops) {
  AnimateSprite& hand = RenderUnit::CreateEffect(kHandEffect, parent,
                                                 {.frame_interval = kFrameSeconds, .loops = loops});
  hand.SetName("guide_hand");
  hand.SetPauseOnLastFrame(true);
  hand.SetScale(kHandScale);
  return hand;
}

ViewSettings GuideArt::OverlaySettings(ViewSettings settings) {
  settings.texture_path_list = {kAtlas};
  settings.zodaer = COMMON_CONSTS::ZORDER_GUIDE;
  return settings;
}

Rect GuideArt::ClosingOutline(Size screen, const Rect& hole, double progress) {
  const Rect whole{Vec2{}, screen};
  const Rect target = hole.Intersects(whole) ? hole.Intersection(whole) : whole;
  const double t = std::clamp(progress, 0.0, 1.0);
  const Vec2 low = Lerp(whole.Corner(), target.Corner(), t);
  const Vec2 high = Lerp(Vec2{whole.Right(), whole.Top()}, Vec2{target.Right(), target.Top()}, t);
  return {low, Size{high.x - low.x, high.y - low.y}};
}

}  // namespace corvanth
