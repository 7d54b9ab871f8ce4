/*
 * Supplies the guide overlays with a tapping hand, with window settings that put a screen at the
 * guide's level, and with the closing outline's shape at a given frame.
 */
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

Rect GuideArt::ClosingOutline(Size screen, const Rect& hole, int frame) {
  const auto toward = [frame](float from, float to) {
    return from + (to - from) * static_cast<float>(frame) / kOutlineFrames;
  };
  const Size size{toward(screen.width, hole.width), toward(screen.height, hole.height)};
  // On a screen 1280 wide with a hole at x 100, 100 wide, frame 3 gives a width of 1280 - 1180 * 3
  // / 15 = 1044 and an x of 100 + (100 - 1044) / 2 = -372.
  return {hole.x + (hole.width - size.width) / 2, hole.y + (hole.height - size.height) / 2,
          size.width, size.height};
}

}  // namespace corvanth
