#include "features/guidance/guide/overlays/guide_art.h"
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

}  // namespace corvanth
