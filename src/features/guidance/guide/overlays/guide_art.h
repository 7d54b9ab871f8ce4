#pragma once

#include "ui/render_unit.h"
#include "ui/windows/screen_view.h"

namespace corvanth {

namespace GuideArt {
inline constexpr const char* kAtlas = "res/xui/guide.png";
inline constexpr const char* kLayouts = "guide_ui_cfg";
inline constexpr int kRippleEffect = 3009;
inline constexpr int kHandEffect = 3018;
inline constexpr int kSwipeEffect = 3023;
inline constexpr double kFrameSeconds = 0.17;
inline constexpr int kShadeOpacity = 170;
// From the point that the hand touches to the hand's centre.
inline constexpr Vec2 kHandOffset{27, -40};

// A hand that taps that many times, and then stays.
AnimateSprite& AddHand(Node& parent, int loops);
// For a window that lies above all the ordinary ones.
ViewSettings OverlaySettings(ViewSettings settings);
inline constexpr int kOutlineFrames = 15;

// The outline that closes in on a tutorial's hole, that many frames after it began as the whole
// screen. Each frame takes it a fifteenth of the way from the screen's size to the hole's, and it
// stays centred on the hole, so round a hole near an edge it reaches past the screen's far side.
Rect ClosingOutline(Size screen, const Rect& hole, int frame);
}  // namespace GuideArt

}  // namespace corvanth
